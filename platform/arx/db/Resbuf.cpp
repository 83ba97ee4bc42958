// Result-buffer chains on the C heap: creation, release, copying and the value kind of each
// type code.
#include "arx/db/Resbuf.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <cwchar>

// Builds, copies, compares and frees linked chains of typed values. The type code of an item
// decides which member of resval is in use, and this function is the one place that maps codes to
// value kinds; the others switch on its answer. Strings and binary data are separate heap blocks
// owned by their item, while other kinds lie inside it. A code moved to another kind here
// therefore changes which arguments acutBuildList reads and what acutRelRb frees.
ResbufValueKind acutValueKind(short t) {
  using K = ResbufValueKind;
  switch (t) {
    case RTSHORT: return K::Short;
    case RTREAL: case RTANG: case RTORINT: return K::Real;
    case RTPOINT: case RT3DPOINT: return K::Point;
    case RTSTR: case RTDXF0: return K::String;
    case RTENAME: case RTPICKS: return K::Name;
    case RTLONG: return K::Long;
    case RTNONE: case RTVOID: case RTLB: case RTLE: case RTDOTE: case RTNIL: case RTT: return K::None;
    default: break;
  }
  if (t == -4) return K::String;  // filter operators such as "<AND"
  if (t == -1 || t == -2) return K::Name;
  if (t >= 0 && t <= 9) return K::String;
  if (t >= 10 && t <= 19) return K::Point;
  if (t >= 20 && t <= 59) return K::Real;
  if (t >= 60 && t <= 79) return K::Short;
  if (t >= 90 && t <= 99) return K::Long;
  if (t >= 100 && t <= 109) return K::String;
  if (t >= 110 && t <= 119) return K::Point;
  if (t >= 140 && t <= 149) return K::Real;
  if (t >= 160 && t <= 169) return K::Int64;
  if (t >= 170 && t <= 179) return K::Short;
  if (t >= 210 && t <= 219) return K::Point;
  if (t >= 270 && t <= 299) return K::Short;
  if (t >= 300 && t <= 309) return K::String;
  if (t >= 310 && t <= 319) return K::Binary;
  if (t >= 320 && t <= 329) return K::String;
  if (t >= 330 && t <= 369) return K::Name;
  if (t >= 410 && t <= 419) return K::String;
  if (t >= 420 && t <= 429) return K::Long;
  if (t >= 430 && t <= 439) return K::String;
  if (t >= 440 && t <= 459) return K::Long;
  if (t >= 460 && t <= 469) return K::Real;
  if (t >= 470 && t <= 479) return K::String;
  if (t == 999) return K::String;
  // Must stand before the range 1000 to 1009, which would otherwise claim this code as a string.
  if (t == 1004) return K::Binary;
  if (t >= 1000 && t <= 1009) return K::String;
  if (t >= 1010 && t <= 1019) return K::Point;
  if (t >= 1020 && t <= 1059) return K::Real;
  if (t >= 1060 && t <= 1070) return K::Short;
  if (t == 1071) return K::Long;
  // Codes in the gaps, such as 80, carry no value: acutBuildList reads no argument for them and
  // acutRbChainsEqual compares their type codes only.
  return K::None;
}

resbuf* acutNewRb(int restype) {
  // Zeroed memory gives a null successor and null string and buffer pointers, so an item can be
  // linked or released before its value is filled in.
  auto* rb = static_cast<resbuf*>(std::calloc(1, sizeof(resbuf)));
  if (!rb) return nullptr;
  rb->restype = static_cast<short>(restype);
  return rb;
}

int acutNewString(const ACHAR* text, ACHAR*& out) {
  out = nullptr;
  if (!text) return RTERROR;
  size_t n = std::wcslen(text);
  // One extra character holds the terminator, which the copy below takes along. The block belongs
  // to the caller and must be released with std::free, as acutRelRb does.
  out = static_cast<ACHAR*>(std::malloc((n + 1) * sizeof(ACHAR)));
  if (!out) return RTERROR;
  std::wmemcpy(out, text, n + 1);
  return RTNORM;
}

// Releases the whole chain from the given item on; null is accepted. The type code chooses what is
// freed, so it must still match the stored value, and strings and buffers must come from the C
// heap, not from literals.
int acutRelRb(resbuf* rb) {
  while (rb) {
    // Read before the item is freed, as the link lies inside it.
    resbuf* next = rb->rbnext;
    switch (acutValueKind(rb->restype)) {
      case ResbufValueKind::String: std::free(rb->resval.rstring); break;
      case ResbufValueKind::Binary: std::free(rb->resval.rbinary.buf); break;
      default: break;
    }
    std::free(rb);
    rb = next;
  }
  return RTNORM;
}

namespace {

// Copies the value of one item into a fresh item (without its successor).
resbuf* dupItem(const resbuf* src) {
  resbuf* rb = acutNewRb(src->restype);
  if (!rb) return nullptr;
  // Strings and binary data get blocks of their own, so the copy and its source can be released
  // independently. The other kinds hold no heap data and are copied as a whole.
  switch (acutValueKind(src->restype)) {
    case ResbufValueKind::String:
      if (src->resval.rstring) acutNewString(src->resval.rstring, rb->resval.rstring);
      break;
    case ResbufValueKind::Binary: {
      short n = src->resval.rbinary.clen;
      rb->resval.rbinary.clen = n;
      if (n > 0 && src->resval.rbinary.buf) {
        rb->resval.rbinary.buf = static_cast<char*>(std::malloc(static_cast<size_t>(n)));
        std::memcpy(rb->resval.rbinary.buf, src->resval.rbinary.buf, static_cast<size_t>(n));
      }
      break;
    }
    default: rb->resval = src->resval; break;
  }
  return rb;
}

}  // namespace

resbuf* acutDupRbChain(const resbuf* rb) {
  resbuf* head = nullptr;
  // Points at the link to be filled next: first the head, then the successor field of the newest
  // item. The first item thus needs no special case, and an empty source gives null.
  resbuf** tail = &head;
  for (; rb; rb = rb->rbnext) {
    *tail = dupItem(rb);
    if (!*tail) break;
    tail = &(*tail)->rbnext;
  }
  return head;
}

resbuf* acutBuildList(int rtype, ...) {
  va_list args;
  va_start(args, rtype);
  resbuf* head = nullptr;
  resbuf** tail = &head;
  // The list ends at code 0 or RTNONE, so neither can be an item. RTSHORT, 5, RTSTR, L"abc", 0
  // gives two items. A code without a value, such as RTLB, is followed directly by the next code.
  for (int code = rtype; code != 0 && code != RTNONE; code = va_arg(args, int)) {
    resbuf* rb = acutNewRb(code);
    switch (acutValueKind(rb->restype)) {
      case ResbufValueKind::Real: rb->resval.rreal = va_arg(args, double); break;
      case ResbufValueKind::Point: {
        const double* p = va_arg(args, const double*);
        for (int i = 0; i < 3; ++i) rb->resval.rpoint[i] = p ? p[i] : 0.0;
        break;
      }
      // A short passed through variable arguments arrives as an int, so it has to be read as one
      // and narrowed afterwards.
      case ResbufValueKind::Short: rb->resval.rint = static_cast<short>(va_arg(args, int)); break;
      case ResbufValueKind::Long: rb->resval.rlong = static_cast<Adesk::Int32>(va_arg(args, int)); break;
      case ResbufValueKind::Int64: rb->resval.mnInt64 = static_cast<Adesk::Int64>(va_arg(args, long long)); break;
      case ResbufValueKind::String: {
        const ACHAR* s = va_arg(args, const ACHAR*);
        // A null string is stored as an allocated empty one.
        acutNewString(s ? s : L"", rb->resval.rstring);
        break;
      }
      case ResbufValueKind::Name: {
        const Adesk::Int64* n = va_arg(args, const Adesk::Int64*);
        rb->resval.rlname[0] = n ? n[0] : 0;
        rb->resval.rlname[1] = n ? n[1] : 0;
        break;
      }
      case ResbufValueKind::Binary: {
        // Binary data takes two arguments, the length and then the buffer. Both are read even when
        // nothing is stored, or the next code would be taken from the wrong place.
        int n = va_arg(args, int);
        const char* buf = va_arg(args, const char*);
        if (n > 0 && buf) {
          rb->resval.rbinary.clen = static_cast<short>(n);
          rb->resval.rbinary.buf = static_cast<char*>(std::malloc(static_cast<size_t>(n)));
          std::memcpy(rb->resval.rbinary.buf, buf, static_cast<size_t>(n));
        }
        break;
      }
      case ResbufValueKind::None: break;
    }
    *tail = rb;
    tail = &rb->rbnext;
  }
  va_end(args);
  return head;
}

bool acutRbChainsEqual(const resbuf* a, const resbuf* b) {
  for (; a && b; a = a->rbnext, b = b->rbnext) {
    if (a->restype != b->restype) return false;
    switch (acutValueKind(a->restype)) {
      // Reals and point coordinates are compared exactly, without tolerance: 0.1 + 0.2 does not
      // match 0.3.
      case ResbufValueKind::Real: if (a->resval.rreal != b->resval.rreal) return false; break;
      case ResbufValueKind::Point:
        for (int i = 0; i < 3; ++i)
          if (a->resval.rpoint[i] != b->resval.rpoint[i]) return false;
        break;
      case ResbufValueKind::Short: if (a->resval.rint != b->resval.rint) return false; break;
      case ResbufValueKind::Long: if (a->resval.rlong != b->resval.rlong) return false; break;
      case ResbufValueKind::Int64: if (a->resval.mnInt64 != b->resval.mnInt64) return false; break;
      case ResbufValueKind::Name: if (a->resval.rlname[0] != b->resval.rlname[0]) return false; break;
      case ResbufValueKind::String: {
        // A null string counts as empty, so an item whose text was not set equals one holding L"".
        const ACHAR* x = a->resval.rstring ? a->resval.rstring : L"";
        const ACHAR* y = b->resval.rstring ? b->resval.rstring : L"";
        if (std::wcscmp(x, y) != 0) return false;
        break;
      }
      case ResbufValueKind::Binary: {
        short n = a->resval.rbinary.clen;
        if (n != b->resval.rbinary.clen) return false;
        if (n > 0 && std::memcmp(a->resval.rbinary.buf, b->resval.rbinary.buf, static_cast<size_t>(n)) != 0) return false;
        break;
      }
      case ResbufValueKind::None: break;
    }
  }
  // The loop stops at the end of the shorter chain, so a chain that is only the beginning of the
  // other is caught here. Two null chains are equal.
  return a == nullptr && b == nullptr;
}
