// Format and number checks on the texts of input boxes.
#include "KxRegInfoOpr/FrtChk.h"

#include <cwctype>
#include <regex>
#include <string>

#include "script/Text.h"

namespace {
// A whole decimal number: sign, digits, at most one point, at least one digit.
bool IsDecimal(const std::wstring& t) {
  size_t i = 0;
  if (i < t.size() && (t[i] == L'+' || t[i] == L'-')) ++i;
  bool digit = false, point = false;
  for (; i < t.size(); ++i) {
    if (std::iswdigit(t[i])) digit = true;
    else if (t[i] == L'.' && !point) point = true;
    else return false;
  }
  return digit;
}
}  // namespace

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

int FrtChk::IsLargeThan(const CString& text, double bound, const CString& name, CString& detail) {
  CString trimmed = text;
  trimmed.Trim();
  const std::wstring t = trimmed.GetString();
  const CString quoted = name + L"\"" + trimmed + L"\"";
  if (!IsDecimal(t)) {
    detail = quoted + L"不是有效的数字";
    return 0;
  }
  if (!(std::stod(t) > bound)) {
    detail = quoted + L"必须大于" + CString(script::fromUtf8(script::formatNumber(bound)).c_str());
    return 0;
  }
  return 1;
}
