// The toolkit's wide string: texts of the module hold Chinese, so every character is a wchar_t.
// Narrow texts given to it are UTF-8. Indices count characters and are clamped the toolkit's way:
// Mid, Left, Right, Insert and Delete never read outside the string; Find past the end answers -1.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "mfc/WinDef.h"

class CString;

namespace mfc::detail {

// One argument of Format, taken by type so that a mismatch cannot read the wrong bytes:
// %d given a double prints its integer part, %f given an int prints it as a real, %s prints
// either width of text.
struct FormatArg {
  enum class Kind { Int, UInt, Real, Wide, Narrow, Pointer } kind = Kind::Int;
  long long i = 0;
  unsigned long long u = 0;
  double d = 0;
  const wchar_t* ws = nullptr;
  const char* s = nullptr;
  const void* p = nullptr;
};

FormatArg toFormatArg(const CString& v);
FormatArg toFormatArg(const std::wstring& v);
FormatArg toFormatArg(const std::string& v);
inline FormatArg toFormatArg(const wchar_t* v) { FormatArg a; a.kind = FormatArg::Kind::Wide; a.ws = v; return a; }
inline FormatArg toFormatArg(const char* v) { FormatArg a; a.kind = FormatArg::Kind::Narrow; a.s = v; return a; }
inline FormatArg toFormatArg(std::nullptr_t) { FormatArg a; a.kind = FormatArg::Kind::Pointer; return a; }
template <class T>
FormatArg toFormatArg(const T& v) {
  FormatArg a;
  if constexpr (std::is_floating_point_v<T>) {
    a.kind = FormatArg::Kind::Real;
    a.d = static_cast<double>(v);
  } else if constexpr (std::is_enum_v<T>) {
    a.kind = FormatArg::Kind::Int;
    a.i = static_cast<long long>(v);
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    a.kind = FormatArg::Kind::Int;
    a.i = static_cast<long long>(v);
  } else if constexpr (std::is_integral_v<T>) {
    a.kind = FormatArg::Kind::UInt;
    a.u = static_cast<unsigned long long>(v);
  } else if constexpr (std::is_array_v<T> || std::is_pointer_v<T>) {
    using E = std::remove_cv_t<std::remove_pointer_t<std::decay_t<T>>>;
    if constexpr (std::is_same_v<E, wchar_t>) {
      a.kind = FormatArg::Kind::Wide;
      a.ws = v;
    } else if constexpr (std::is_same_v<E, char>) {
      a.kind = FormatArg::Kind::Narrow;
      a.s = v;
    } else {
      a.kind = FormatArg::Kind::Pointer;
      a.p = static_cast<const void*>(v);
    }
  } else {
    static_assert(std::is_arithmetic_v<T>, "Format takes numbers, texts and pointers");
  }
  return a;
}

// printf-style formatting as the toolkit's wide build does it: %s and %ls take wide text, %hs and
// %S narrow (either is printed whatever it gets), %c a character code; flags, width, precision,
// '*' and the length prefixes h l ll L I I32 I64 z j t are understood. A conversion without an
// argument prints nothing.
std::wstring format(const wchar_t* fmt, const FormatArg* args, size_t count);

}  // namespace mfc::detail

class CString {
 public:
  using XCHAR = wchar_t;
  using PCXSTR = const wchar_t*;

  CString() = default;
  CString(const CString&) = default;
  CString(CString&&) noexcept = default;
  CString(const wchar_t* text) : s_(text ? text : L"") {}
  CString(const wchar_t* text, int length);
  CString(const char* utf8);
  CString(wchar_t ch, int repeat = 1);
  explicit CString(std::wstring text) : s_(std::move(text)) {}
  explicit CString(std::wstring_view text) : s_(text) {}
  explicit CString(const std::string& utf8) : CString(utf8.c_str()) {}
  CString& operator=(const CString&) = default;
  CString& operator=(CString&&) noexcept = default;
  CString& operator=(const wchar_t* text) { s_ = text ? text : L""; return *this; }
  CString& operator=(const char* utf8) { return *this = CString(utf8); }
  CString& operator=(wchar_t ch) { s_.assign(1, ch); return *this; }

  int GetLength() const { return static_cast<int>(s_.size()); }
  bool IsEmpty() const { return s_.empty(); }
  void Empty() { s_.clear(); }
  const wchar_t* GetString() const { return s_.c_str(); }
  operator const wchar_t*() const { return s_.c_str(); }
  const std::wstring& wstr() const { return s_; }
  std::string utf8() const;

  // GetAt and SetAt take an index in [0, length); outside it they throw through
  // AfxThrowInvalidArgException.
  wchar_t GetAt(int i) const;
  void SetAt(int i, wchar_t ch);
  wchar_t operator[](int i) const { return GetAt(i); }

  template <class... A>
  void Format(const wchar_t* fmt, const A&... args) {
    const mfc::detail::FormatArg list[] = {mfc::detail::toFormatArg(args)..., mfc::detail::FormatArg{}};
    s_ = mfc::detail::format(fmt, list, sizeof...(A));
  }
  template <class... A>
  void AppendFormat(const wchar_t* fmt, const A&... args) {
    const mfc::detail::FormatArg list[] = {mfc::detail::toFormatArg(args)..., mfc::detail::FormatArg{}};
    s_ += mfc::detail::format(fmt, list, sizeof...(A));
  }

  void Append(const wchar_t* text) { if (text) s_ += text; }
  void Append(const CString& text) { s_ += text.s_; }
  void AppendChar(wchar_t ch) { s_ += ch; }
  void SetString(const wchar_t* text) { *this = text; }
  void SetString(const wchar_t* text, int length) { *this = CString(text, length); }

  // White space is what iswspace accepts.
  CString& Trim();
  CString& Trim(wchar_t ch);
  CString& Trim(const wchar_t* set);
  CString& TrimLeft();
  CString& TrimLeft(wchar_t ch);
  CString& TrimLeft(const wchar_t* set);
  CString& TrimRight();
  CString& TrimRight(wchar_t ch);
  CString& TrimRight(const wchar_t* set);

  // Number of replacements; an empty old text replaces nothing.
  int Replace(const wchar_t* oldText, const wchar_t* newText);
  int Replace(wchar_t oldCh, wchar_t newCh);
  // Number of characters removed.
  int Remove(wchar_t ch);
  // Both answer the new length; the index is clamped into [0, length].
  int Insert(int index, wchar_t ch);
  int Insert(int index, const wchar_t* text);
  int Delete(int index, int count = 1);

  // Index of the first match at or after start, or -1.
  int Find(wchar_t ch, int start = 0) const;
  int Find(const wchar_t* sub, int start = 0) const;
  int FindOneOf(const wchar_t* set) const;
  int ReverseFind(wchar_t ch) const;

  CString Mid(int first) const;
  CString Mid(int first, int count) const;
  CString Left(int count) const;
  CString Right(int count) const;
  CString SpanIncluding(const wchar_t* set) const;
  CString SpanExcluding(const wchar_t* set) const;
  // The next token after start, skipping leading delimiters; start moves past the token's
  // delimiter, and becomes -1 (with an empty answer) when no token is left.
  CString Tokenize(const wchar_t* delimiters, int& start) const;

  // Upper and lower case of the Latin letters; Chinese has no case.
  CString& MakeUpper();
  CString& MakeLower();
  CString& MakeReverse();

  // -1, 0 or 1, comparing characters by code.
  int Compare(const wchar_t* other) const;
  int CompareNoCase(const wchar_t* other) const;
  int Collate(const wchar_t* other) const { return Compare(other); }

  // A writable buffer of at least minLength characters (and the terminator). ReleaseBuffer with -1
  // takes the length up to the first terminator; another value is clamped to the buffer.
  wchar_t* GetBuffer(int minLength = 0);
  wchar_t* GetBufferSetLength(int length);
  void ReleaseBuffer(int newLength = -1);
  void ReleaseBufferSetLength(int newLength) { ReleaseBuffer(newLength); }
  void Preallocate(int length) { s_.reserve(static_cast<size_t>(length > 0 ? length : 0)); }

  CString& operator+=(const CString& other) { s_ += other.s_; return *this; }
  CString& operator+=(const wchar_t* other) { Append(other); return *this; }
  CString& operator+=(wchar_t ch) { s_ += ch; return *this; }
  CString& operator+=(const char* utf8) { s_ += CString(utf8).s_; return *this; }

  friend CString operator+(const CString& a, const CString& b) { return CString(a.s_ + b.s_); }
  friend CString operator+(const CString& a, const wchar_t* b) { return CString(a.s_ + (b ? b : L"")); }
  friend CString operator+(const wchar_t* a, const CString& b) { return CString((a ? a : L"") + b.s_); }
  friend CString operator+(const CString& a, wchar_t b) { return CString(a.s_ + b); }
  friend CString operator+(wchar_t a, const CString& b) { return CString(std::wstring(1, a) + b.s_); }

  friend bool operator==(const CString& a, const CString& b) { return a.s_ == b.s_; }
  friend bool operator==(const CString& a, const wchar_t* b) { return a.s_ == (b ? b : L""); }
  friend bool operator==(const wchar_t* a, const CString& b) { return b == a; }
  friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
  friend bool operator!=(const CString& a, const wchar_t* b) { return !(a == b); }
  friend bool operator!=(const wchar_t* a, const CString& b) { return !(b == a); }
  friend bool operator<(const CString& a, const CString& b) { return a.s_ < b.s_; }
  friend bool operator<(const CString& a, const wchar_t* b) { return a.s_ < std::wstring_view(b ? b : L""); }
  friend bool operator<(const wchar_t* a, const CString& b) { return std::wstring_view(a ? a : L"") < b.s_; }
  friend bool operator>(const CString& a, const CString& b) { return b < a; }
  friend bool operator<=(const CString& a, const CString& b) { return !(b < a); }
  friend bool operator>=(const CString& a, const CString& b) { return !(a < b); }

 private:
  std::wstring s_;
};

using CStringW = CString;

namespace std {
template <>
struct hash<CString> {
  size_t operator()(const CString& s) const noexcept { return std::hash<std::wstring>()(s.wstr()); }
};
}  // namespace std
