// The toolkit's wide string and its printf-style formatter.
#include "mfc/CString.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>

#include "mfc/CException.h"
#include "script/Text.h"

namespace mfc::detail {

FormatArg toFormatArg(const CString& v) { return toFormatArg(v.GetString()); }
FormatArg toFormatArg(const std::wstring& v) { return toFormatArg(v.c_str()); }
FormatArg toFormatArg(const std::string& v) { return toFormatArg(v.c_str()); }

namespace {

long long asInt(const FormatArg& a) {
  switch (a.kind) {
    case FormatArg::Kind::Int: return a.i;
    case FormatArg::Kind::UInt: return static_cast<long long>(a.u);
    case FormatArg::Kind::Real: return static_cast<long long>(a.d);
    case FormatArg::Kind::Pointer: return static_cast<long long>(reinterpret_cast<std::uintptr_t>(a.p));
    default: return 0;
  }
}

unsigned long long asUInt(const FormatArg& a) {
  switch (a.kind) {
    case FormatArg::Kind::UInt: return a.u;
    case FormatArg::Kind::Int: return static_cast<unsigned long long>(a.i);
    case FormatArg::Kind::Real: return static_cast<unsigned long long>(static_cast<long long>(a.d));
    case FormatArg::Kind::Pointer: return reinterpret_cast<std::uintptr_t>(a.p);
    default: return 0;
  }
}

double asReal(const FormatArg& a) {
  switch (a.kind) {
    case FormatArg::Kind::Real: return a.d;
    case FormatArg::Kind::Int: return static_cast<double>(a.i);
    case FormatArg::Kind::UInt: return static_cast<double>(a.u);
    default: return 0;
  }
}

std::wstring asText(const FormatArg& a) {
  switch (a.kind) {
    case FormatArg::Kind::Wide: return a.ws ? std::wstring(a.ws) : std::wstring(L"(null)");
    case FormatArg::Kind::Narrow: return a.s ? script::fromUtf8(a.s) : std::wstring(L"(null)");
    case FormatArg::Kind::Pointer: return a.p ? std::wstring(L"?") : std::wstring(L"(null)");
    case FormatArg::Kind::Int: return std::to_wstring(a.i);
    case FormatArg::Kind::UInt: return std::to_wstring(a.u);
    case FormatArg::Kind::Real: return std::to_wstring(a.d);
  }
  return {};
}

template <class T>
std::wstring printOne(const std::wstring& pattern, T value) {
  std::wstring buf(64, L'\0');
  for (;;) {
    const int n = std::swprintf(buf.data(), buf.size(), pattern.c_str(), value);
    if (n >= 0 && static_cast<size_t>(n) < buf.size()) {
      buf.resize(static_cast<size_t>(n));
      return buf;
    }
    if (buf.size() > (1u << 20)) return {};
    buf.resize(buf.size() * 4);
  }
}

}  // namespace

std::wstring format(const wchar_t* fmt, const FormatArg* args, size_t count) {
  std::wstring out;
  if (!fmt) return out;
  size_t next = 0;
  auto take = [&]() -> const FormatArg* { return next < count ? &args[next++] : nullptr; };
  for (const wchar_t* p = fmt; *p; ++p) {
    if (*p != L'%') {
      out += *p;
      continue;
    }
    const wchar_t* start = p++;
    if (*p == L'%') {
      out += L'%';
      continue;
    }
    std::wstring flags;
    while (*p && std::wcschr(L"-+ 0#", *p)) flags += *p++;
    int width = -1, precision = -1;
    if (*p == L'*') {
      const FormatArg* a = take();
      width = a ? static_cast<int>(asInt(*a)) : 0;
      if (width < 0) flags += L'-', width = -width;
      ++p;
    } else {
      while (*p >= L'0' && *p <= L'9') width = (width < 0 ? 0 : width) * 10 + (*p++ - L'0');
    }
    if (*p == L'.') {
      ++p;
      precision = 0;
      if (*p == L'*') {
        const FormatArg* a = take();
        precision = a ? static_cast<int>(asInt(*a)) : 0;
        ++p;
      } else {
        while (*p >= L'0' && *p <= L'9') precision = precision * 10 + (*p++ - L'0');
      }
    }
    // Length prefixes: the argument's own type decides, so they are read and dropped.
    for (;;) {
      if (*p == L'h' || *p == L'l' || *p == L'L' || *p == L'z' || *p == L'j' || *p == L't' || *p == L'w') {
        ++p;
      } else if (*p == L'I') {
        ++p;
        if ((p[0] == L'6' && p[1] == L'4') || (p[0] == L'3' && p[1] == L'2')) p += 2;
      } else {
        break;
      }
    }
    const wchar_t conv = *p;
    if (!conv) {
      out.append(start, p);
      break;
    }
    std::wstring pattern = L"%" + flags;
    if (width >= 0) pattern += std::to_wstring(width);
    if (precision >= 0) pattern += L"." + std::to_wstring(precision);
    const FormatArg* a = nullptr;
    switch (conv) {
      case L'd':
      case L'i':
        if ((a = take())) out += printOne(pattern + L"lld", asInt(*a));
        break;
      case L'u':
      case L'o':
      case L'x':
      case L'X':
        if ((a = take())) out += printOne(pattern + L"ll" + conv, asUInt(*a));
        break;
      case L'f':
      case L'F':
      case L'e':
      case L'E':
      case L'g':
      case L'G':
      case L'a':
      case L'A':
        if ((a = take())) out += printOne(pattern + conv, asReal(*a));
        break;
      case L'c':
      case L'C':
        if ((a = take())) {
          std::wstring ch(1, static_cast<wchar_t>(asInt(*a)));
          if (width > static_cast<int>(ch.size()))
            ch = flags.find(L'-') != std::wstring::npos ? ch + std::wstring(static_cast<size_t>(width) - 1, L' ')
                                                         : std::wstring(static_cast<size_t>(width) - 1, L' ') + ch;
          out += ch;
        }
        break;
      case L's':
      case L'S':
        if ((a = take())) {
          std::wstring text = asText(*a);
          if (precision >= 0 && static_cast<int>(text.size()) > precision) text.resize(static_cast<size_t>(precision));
          if (width > static_cast<int>(text.size())) {
            const std::wstring pad(static_cast<size_t>(width) - text.size(), L' ');
            text = flags.find(L'-') != std::wstring::npos ? text + pad : pad + text;
          }
          out += text;
        }
        break;
      case L'p':
        if ((a = take())) out += printOne(std::wstring(L"%p"), a->kind == FormatArg::Kind::Pointer ? a->p : nullptr);
        break;
      case L'n':
        take();
        break;
      default:
        out.append(start, p + 1);
        break;
    }
  }
  return out;
}

}  // namespace mfc::detail

namespace {

bool inSet(wchar_t c, const wchar_t* set) { return set && std::wcschr(set, c) != nullptr && c != 0; }
bool isSpace(wchar_t c) { return std::iswspace(static_cast<wint_t>(c)) != 0; }

int clampInt(int v, int lo, int hi) { return std::max(lo, std::min(v, hi)); }

}  // namespace

CString::CString(const wchar_t* text, int length) {
  if (text && length > 0) s_.assign(text, static_cast<size_t>(length));
}

CString::CString(const char* utf8) : s_(utf8 ? script::fromUtf8(utf8) : std::wstring()) {}

CString::CString(wchar_t ch, int repeat) : s_(static_cast<size_t>(std::max(0, repeat)), ch) {}

std::string CString::utf8() const { return script::toUtf8(s_); }

wchar_t CString::GetAt(int i) const {
  if (i < 0 || i >= GetLength()) AfxThrowInvalidArgException();
  return s_[static_cast<size_t>(i)];
}

void CString::SetAt(int i, wchar_t ch) {
  if (i < 0 || i >= GetLength()) AfxThrowInvalidArgException();
  s_[static_cast<size_t>(i)] = ch;
}

CString& CString::TrimLeft() {
  size_t i = 0;
  while (i < s_.size() && isSpace(s_[i])) ++i;
  s_.erase(0, i);
  return *this;
}

CString& CString::TrimRight() {
  size_t n = s_.size();
  while (n > 0 && isSpace(s_[n - 1])) --n;
  s_.resize(n);
  return *this;
}

CString& CString::TrimLeft(const wchar_t* set) {
  size_t i = 0;
  while (i < s_.size() && inSet(s_[i], set)) ++i;
  s_.erase(0, i);
  return *this;
}

CString& CString::TrimRight(const wchar_t* set) {
  size_t n = s_.size();
  while (n > 0 && inSet(s_[n - 1], set)) --n;
  s_.resize(n);
  return *this;
}

CString& CString::TrimLeft(wchar_t ch) {
  const wchar_t set[2] = {ch, 0};
  return TrimLeft(set);
}

CString& CString::TrimRight(wchar_t ch) {
  const wchar_t set[2] = {ch, 0};
  return TrimRight(set);
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(wchar_t ch) { return TrimRight(ch).TrimLeft(ch); }
CString& CString::Trim(const wchar_t* set) { return TrimRight(set).TrimLeft(set); }

int CString::Replace(const wchar_t* oldText, const wchar_t* newText) {
  if (!oldText || !*oldText) return 0;
  const std::wstring from(oldText), to(newText ? newText : L"");
  int n = 0;
  std::wstring out;
  size_t pos = 0;
  for (size_t hit; (hit = s_.find(from, pos)) != std::wstring::npos; pos = hit + from.size(), ++n) {
    out.append(s_, pos, hit - pos);
    out += to;
  }
  if (n) {
    out.append(s_, pos, std::wstring::npos);
    s_ = std::move(out);
  }
  return n;
}

int CString::Replace(wchar_t oldCh, wchar_t newCh) {
  int n = 0;
  for (auto& c : s_)
    if (c == oldCh) c = newCh, ++n;
  return n;
}

int CString::Remove(wchar_t ch) {
  const size_t before = s_.size();
  s_.erase(std::remove(s_.begin(), s_.end(), ch), s_.end());
  return static_cast<int>(before - s_.size());
}

int CString::Insert(int index, wchar_t ch) {
  s_.insert(static_cast<size_t>(clampInt(index, 0, GetLength())), 1, ch);
  return GetLength();
}

int CString::Insert(int index, const wchar_t* text) {
  if (text) s_.insert(static_cast<size_t>(clampInt(index, 0, GetLength())), text);
  return GetLength();
}

int CString::Delete(int index, int count) {
  index = clampInt(index, 0, GetLength());
  if (count > 0) s_.erase(static_cast<size_t>(index), static_cast<size_t>(count));
  return GetLength();
}

int CString::Find(wchar_t ch, int start) const {
  if (start < 0 || start >= GetLength()) return -1;
  const size_t i = s_.find(ch, static_cast<size_t>(start));
  return i == std::wstring::npos ? -1 : static_cast<int>(i);
}

int CString::Find(const wchar_t* sub, int start) const {
  if (!sub || start < 0 || start > GetLength()) return -1;
  const size_t i = s_.find(sub, static_cast<size_t>(start));
  return i == std::wstring::npos ? -1 : static_cast<int>(i);
}

int CString::FindOneOf(const wchar_t* set) const {
  if (!set) return -1;
  const size_t i = s_.find_first_of(set);
  return i == std::wstring::npos ? -1 : static_cast<int>(i);
}

int CString::ReverseFind(wchar_t ch) const {
  const size_t i = s_.rfind(ch);
  return i == std::wstring::npos ? -1 : static_cast<int>(i);
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
  first = clampInt(first, 0, GetLength());
  count = clampInt(count, 0, GetLength() - first);
  return CString(s_.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::Left(int count) const { return Mid(0, count); }

CString CString::Right(int count) const {
  count = clampInt(count, 0, GetLength());
  return Mid(GetLength() - count, count);
}

CString CString::SpanIncluding(const wchar_t* set) const {
  size_t n = 0;
  while (n < s_.size() && inSet(s_[n], set)) ++n;
  return Left(static_cast<int>(n));
}

CString CString::SpanExcluding(const wchar_t* set) const {
  size_t n = 0;
  while (n < s_.size() && !inSet(s_[n], set)) ++n;
  return Left(static_cast<int>(n));
}

CString CString::Tokenize(const wchar_t* delimiters, int& start) const {
  if (start < 0) AfxThrowInvalidArgException();
  if (!delimiters || !*delimiters) {
    if (start < GetLength()) {
      CString rest = Mid(start);
      start = GetLength();
      return rest;
    }
  } else {
    int i = start;
    while (i < GetLength() && inSet(s_[static_cast<size_t>(i)], delimiters)) ++i;
    if (i < GetLength()) {
      int j = i;
      while (j < GetLength() && !inSet(s_[static_cast<size_t>(j)], delimiters)) ++j;
      start = j + 1;
      return Mid(i, j - i);
    }
  }
  start = -1;
  return CString();
}

CString& CString::MakeUpper() {
  for (auto& c : s_)
    if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
  return *this;
}

CString& CString::MakeLower() {
  for (auto& c : s_)
    if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
  return *this;
}

CString& CString::MakeReverse() {
  std::reverse(s_.begin(), s_.end());
  return *this;
}

int CString::Compare(const wchar_t* other) const {
  const int r = s_.compare(other ? other : L"");
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CString::CompareNoCase(const wchar_t* other) const {
  CString a(*this), b(other);
  a.MakeLower();
  b.MakeLower();
  return a.Compare(b);
}

wchar_t* CString::GetBuffer(int minLength) {
  if (minLength > GetLength()) s_.resize(static_cast<size_t>(minLength));
  return s_.data();
}

wchar_t* CString::GetBufferSetLength(int length) {
  s_.resize(static_cast<size_t>(std::max(0, length)));
  return s_.data();
}

void CString::ReleaseBuffer(int newLength) {
  if (newLength < 0) s_.resize(std::wcslen(s_.c_str()));
  else s_.resize(static_cast<size_t>(std::min(newLength, GetLength())));
}
