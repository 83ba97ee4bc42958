// Handles as hexadecimal text: upper-case digits without leading zeros, "0" for the null handle.
#include "arx/db/Handle.h"

#include <cwchar>

namespace {

template <class Ch>
Adesk::UInt64 parseHex(const Ch* text) {
  if (!text) return 0;
  Adesk::UInt64 v = 0;
  int digits = 0;
  for (const Ch* p = text; *p; ++p, ++digits) {
    int d;
    Ch c = *p;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else return 0;
    // More than 64 bits, once leading zeros are discounted, is not a handle.
    if (v >> 60) return 0;
    v = (v << 4) | static_cast<Adesk::UInt64>(d);
  }
  return digits == 0 ? 0 : v;
}

}  // namespace

AcDbHandle::AcDbHandle(const ACHAR* hex) : value_(parseHex(hex)) {}
AcDbHandle::AcDbHandle(const char* hex) : value_(parseHex(hex)) {}

std::wstring AcDbHandle::text() const {
  static const wchar_t digits[] = L"0123456789ABCDEF";
  if (value_ == 0) return L"0";
  std::wstring out;
  for (Adesk::UInt64 v = value_; v; v >>= 4) out.insert(out.begin(), digits[v & 0xF]);
  return out;
}

void AcDbHandle::getIntoAsciiBuffer(ACHAR* buf, size_t size) const {
  if (!buf || size == 0) return;
  // text() written straight into the buffer (the digits of a 64-bit value fit in 16), cut to
  // what the buffer holds.
  static const wchar_t digits[] = L"0123456789ABCDEF";
  wchar_t t[16];
  size_t len = 0;
  if (value_ == 0) t[len++] = L'0';
  for (Adesk::UInt64 v = value_; v; v >>= 4) t[len++] = digits[v & 0xF];
  const size_t n = std::min(len, size - 1);
  for (size_t i = 0; i < n; ++i) buf[i] = t[len - 1 - i];
  buf[n] = 0;
}
