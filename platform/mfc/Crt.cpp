// Wide text-to-number conversions of the C runtime.
#include "mfc/Crt.h"

#include <climits>
#include <cwchar>
#include <cwctype>
#include <string>

namespace {

// Turns wide text into numbers in two ways. The integer functions share one digit loop and differ
// in the bounds they pass to it. The floating-point one first marks off the longest decimal number
// and hands only that piece to wcstod.
const wchar_t* skipSpace(const wchar_t* p) {
  while (*p && std::iswspace(static_cast<wint_t>(*p))) ++p;
  return p;
}

bool isDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// Reads [sign]digits and saturates at the given bounds.
long long readInteger(const wchar_t* text, long long lo, long long hi) {
  if (!text) return 0;
  const wchar_t* p = skipSpace(text);
  bool neg = false;
  if (*p == L'+' || *p == L'-') neg = *p++ == L'-';
  long long v = 0;
  for (; isDigit(*p); ++p) {
    const int d = *p - L'0';
    // Tested before the multiplication, so v never passes hi. With hi 2147483647, v 214748364 and
    // digit 8, (hi - 8) / 10 is 214748363, so hi is returned.
    if (!neg && v > (hi - d) / 10) return hi;
    if (neg && -v < (lo + d) / 10) return lo;
    v = v * 10 + d;
  }
  return neg ? -v : v;
}

}  // namespace

double _wtof(const wchar_t* text) {
  if (!text) return 0;
  const wchar_t* p = skipSpace(text);
  const wchar_t* start = p;
  if (*p == L'+' || *p == L'-') ++p;
  bool digits = false;
  while (isDigit(*p)) ++p, digits = true;
  if (*p == L'.') {
    ++p;
    while (isDigit(*p)) ++p, digits = true;
  }
  if (!digits) return 0;
  if (*p == L'e' || *p == L'E') {
    // The exponent counts only if a digit follows it: "1.5e+" is read as 1.5.
    const wchar_t* e = p + 1;
    if (*e == L'+' || *e == L'-') ++e;
    if (isDigit(*e)) {
      while (isDigit(*e)) ++e;
      p = e;
    }
  }
  // The copy ends where the scan stopped, so wcstod never sees the x of "0x10".
  const std::wstring number(start, p);
  return std::wcstod(number.c_str(), nullptr);
}

int _wtoi(const wchar_t* text) { return static_cast<int>(readInteger(text, INT_MIN, INT_MAX)); }

long _wtol(const wchar_t* text) { return static_cast<long>(readInteger(text, INT_MIN, INT_MAX)); }

long long _wtoi64(const wchar_t* text) { return readInteger(text, LLONG_MIN, LLONG_MAX); }
