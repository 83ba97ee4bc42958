// Wide printf-style formatting with the module's conversion conventions.
#include "arx/ed/Printf.h"

#include <cwchar>
#include <vector>

std::wstring acutPortableFormat(const wchar_t* fmt) {
  std::wstring out;
  if (!fmt) return out;
  const std::wstring f(fmt);
  size_t i = 0;
  while (i < f.size()) {
    wchar_t c = f[i];
    if (c != L'%') { out += c; ++i; continue; }
    if (i + 1 < f.size() && f[i + 1] == L'%') { out += L"%%"; i += 2; continue; }
    // % [flags] [width] [.precision] [length] conversion
    size_t j = i + 1;
    while (j < f.size() && std::wcschr(L"-+ #0", f[j])) ++j;
    while (j < f.size() && (f[j] == L'*' || (f[j] >= L'0' && f[j] <= L'9'))) ++j;
    if (j < f.size() && f[j] == L'.') {
      ++j;
      while (j < f.size() && (f[j] == L'*' || (f[j] >= L'0' && f[j] <= L'9'))) ++j;
    }
    std::wstring head = f.substr(i, j - i);
    std::wstring length;
    if (f.compare(j, 3, L"I64") == 0) { length = L"ll"; j += 3; }
    else if (f.compare(j, 3, L"I32") == 0) { j += 3; }
    else {
      while (j < f.size() && std::wcschr(L"hlLqjzt", f[j])) length += f[j++];
    }
    if (j >= f.size()) { out += f.substr(i); break; }
    wchar_t conv = f[j];
    if (conv == L's' || conv == L'c') {
      if (length.empty()) length = L"l";
      else if (length == L"h") length.clear();
    } else if (conv == L'S' || conv == L'C') {
      conv = conv == L'S' ? L's' : L'c';
      if (length != L"l") length.clear();  // %lS stays wide
    }
    out += head;
    out += length;
    out += conv;
    i = j + 1;
  }
  return out;
}

std::wstring acutFormatV(const wchar_t* fmt, va_list args) {
  if (!fmt) return {};
  const std::wstring portable = acutPortableFormat(fmt);
  std::vector<wchar_t> buf(256);
  // vswprintf answers -1 both for a short buffer and for a bad format, so the buffer grows up to
  // a bound and a format still failing then is shown as written.
  while (buf.size() <= (1u << 22)) {
    va_list copy;
    va_copy(copy, args);
    int n = std::vswprintf(buf.data(), buf.size(), portable.c_str(), copy);
    va_end(copy);
    if (n >= 0 && static_cast<size_t>(n) < buf.size()) return std::wstring(buf.data(), static_cast<size_t>(n));
    buf.resize(buf.size() * 4);
  }
  return fmt;
}

std::wstring acutFormat(const wchar_t* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::wstring s = acutFormatV(fmt, args);
  va_end(args);
  return s;
}
