// Value checks by data type.
#include "KxRegInfoOpr/KxRegOpr.h"

#include <regex>
#include <string>

int CKxRegOpr::CheckValue_Face(int dataType, const wchar_t* text) {
  static const std::wregex whole(L"\\s*\\+?\\d+\\s*");
  static const std::wregex decimal(L"\\s*\\+?(\\d+(\\.\\d*)?|\\.\\d+)\\s*");
  const std::wstring s = text ? text : L"";
  switch (dataType) {
    case 2: return std::regex_match(s, whole) ? 1 : 0;
    case 6: return std::regex_match(s, decimal) && std::wcstod(s.c_str(), nullptr) > 0 ? 1 : 0;
    case 7: return std::regex_match(s, decimal) ? 1 : 0;
    default: return 0;
  }
}
