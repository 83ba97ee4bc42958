// Format checks by regular expression over the whole text.
#include "KxRegInfoOpr/FrtChk.h"

#include <regex>
#include <string>

int FrtChk::IsFormatOfNumeric(const wchar_t* text, const wchar_t* pattern, CString& err) {
  std::wstring s = text ? text : L"";
  const auto first = s.find_first_not_of(L" \t");
  const auto last = s.find_last_not_of(L" \t");
  s = first == std::wstring::npos ? std::wstring() : s.substr(first, last - first + 1);
  try {
    if (std::regex_match(s, std::wregex(pattern ? pattern : L""))) return 1;
  } catch (const std::regex_error&) {
  }
  err = CString(L"\"") + s.c_str() + L"\" 不符合格式 " + (pattern ? pattern : L"");
  return 0;
}
