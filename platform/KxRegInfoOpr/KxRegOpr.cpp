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

namespace {

// The regular expression of one sample: numbers, the grade letter and literal characters.
std::wstring samplePattern(const std::wstring& sample) {
  std::wstring out;
  for (size_t i = 0; i < sample.size();) {
    const wchar_t c = sample[i];
    if (c >= L'0' && c <= L'9') {
      bool decimal = false;
      while (i < sample.size() && ((sample[i] >= L'0' && sample[i] <= L'9') || sample[i] == L'.')) {
        decimal = decimal || sample[i] == L'.';
        ++i;
      }
      out += decimal ? L"\\d+(\\.\\d+)?" : L"\\d+";
      continue;
    }
    if (c == L'A') {
      out += L"[A-Z]";
    } else {
      if (std::wstring(L"\\^$.|?*+()[]{}").find(c) != std::wstring::npos) out += L'\\';
      out += c;
    }
    ++i;
  }
  return out;
}

}  // namespace

int CKxRegOpr::CheckValue_Face(const wchar_t* format, const wchar_t* text) {
  const std::wstring f = format ? format : L"";
  const std::wstring s = text ? text : L"";
  if (f.empty()) return 1;
  size_t start = 0;
  while (start <= f.size()) {
    size_t bar = f.find(L'|', start);
    if (bar == std::wstring::npos) bar = f.size();
    const std::wstring alt = f.substr(start, bar - start);
    start = bar + 1;
    if (alt == L"$zhengzs$") {
      static const std::wregex positive(L"0*[1-9]\\d*");
      if (std::regex_match(s, positive)) return 1;
      continue;
    }
    if (alt.size() < 4 || alt.compare(0, 2, L"($") != 0 || alt.compare(alt.size() - 2, 2, L"$)") != 0) continue;
    std::wstring sample = alt.substr(2, alt.size() - 4);
    const bool repeated = !sample.empty() && sample.back() == L'+';
    if (repeated) sample.pop_back();
    if (sample.empty()) continue;
    const std::wstring item = samplePattern(sample);
    const std::wstring pattern = repeated ? L"(" + item + L")(\\+(" + item + L"))*" : item;
    if (std::regex_match(s, std::wregex(pattern))) return 1;
  }
  return 0;
}
