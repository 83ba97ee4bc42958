// A 64-bit object handle: stable for the life of the object, persisted in the drawing file and
// written as upper-case hexadecimal text. The null handle is 0 and its text "0" reads back as null.
#pragma once
#include <functional>
#include <string>

#include "arx/Acad.h"

class AcDbHandle {
 public:
  AcDbHandle() = default;
  explicit AcDbHandle(Adesk::UInt64 v) : value_(v) {}
  // Parses hexadecimal text; text that is not hexadecimal gives the null handle.
  explicit AcDbHandle(const ACHAR* hex);
  explicit AcDbHandle(const char* hex);

  bool isNull() const { return value_ == 0; }
  void setNull() { value_ = 0; }
  Adesk::UInt64 value() const { return value_; }
  operator Adesk::UInt64() const { return value_; }
  // Writes the hexadecimal text into buf (at least 17 characters).
  void getIntoAsciiBuffer(ACHAR* buf, size_t size = 17) const;
  std::wstring text() const;
  AcDbHandle& operator++() { ++value_; return *this; }
  bool operator==(const AcDbHandle& o) const { return value_ == o.value_; }
  bool operator!=(const AcDbHandle& o) const { return value_ != o.value_; }
  bool operator<(const AcDbHandle& o) const { return value_ < o.value_; }

 private:
  Adesk::UInt64 value_ = 0;
};

template <>
struct std::hash<AcDbHandle> {
  size_t operator()(const AcDbHandle& h) const noexcept { return std::hash<Adesk::UInt64>()(h.value()); }
};
