// Fuzzy comparison and number texts of the common functions.
#include "KxBaseClass/KxCommon.h"

#include <chrono>
#include <algorithm>
#include <cmath>
#include <map>
#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <limits>
#include <string>
#include <utility>

namespace kxcommon {

// Values within the tolerance of each other need not be equal in a chain: 0 equals 0.0000008 and
// that equals 0.0000016, yet 0 and 0.0000016 differ. It is therefore no strict ordering for a
// sort.
int CompareDbl(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return 1;
  double d = a - b;
  if (std::fabs(d) <= kDblTol) return 0;
  return d < 0 ? -1 : 1;
}

CString SimpleStr(double value, int decimals) {
  if (decimals < 0) decimals = 0;
  if (decimals > 15) decimals = 15;
  if (!std::isfinite(value)) return CString(std::isnan(value) ? L"nan" : value < 0 ? L"-inf" : L"inf");
  // Round half away from zero in decimal, not in binary: 0.0005 is stored a hair below itself.
  double scale = std::pow(10.0, decimals);
  // The few epsilons of nudge lift a product that fell just under a half. 1.005 at two decimals
  // becomes 100.49999999999999 after scaling, which would round to 100; nudged it passes 100.5 and
  // gives 1.01.
  double rounded = std::round(value * scale * (1 + 4 * std::numeric_limits<double>::epsilon())) / scale;
  wchar_t buf[64];
  std::swprintf(buf, 64, L"%.*f", decimals, rounded);
  std::wstring s = buf;
  // Zeros are stripped only behind a decimal point; without this test "100" at zero decimals would
  // shrink to "1".
  if (s.find(L'.') != std::wstring::npos) {
    while (!s.empty() && s.back() == L'0') s.pop_back();
    if (!s.empty() && s.back() == L'.') s.pop_back();
  }
  // A small negative such as -0.0004 at three decimals prints as "-0.000" and is trimmed to "-0"
  // before it gets here.
  if (s == L"-0") s = L"0";
  return CString(s.c_str());
}

CString CStr(int value) { return CString(std::to_wstring(value).c_str()); }

CString CStr(double value) { return SimpleStr(value, 6); }

int IsNumeric(const wchar_t* text) {
  if (!text) return 0;
  const wchar_t* p = text;
  while (std::iswspace(*p)) ++p;
  if (*p == L'+' || *p == L'-') ++p;
  // Digits on both sides of the point share one count, so "5." and ".5" pass while "." and a lone
  // sign do not.
  int digits = 0;
  while (std::iswdigit(*p)) ++p, ++digits;
  if (*p == L'.') {
    ++p;
    while (std::iswdigit(*p)) ++p, ++digits;
  }
  if (digits == 0) return 0;
  if (*p == L'e' || *p == L'E') {
    ++p;
    if (*p == L'+' || *p == L'-') ++p;
    // An exponent mark must be followed by a digit, so "1e" and "1e+" are refused.
    if (!std::iswdigit(*p)) return 0;
    while (std::iswdigit(*p)) ++p;
  }
  while (std::iswspace(*p)) ++p;
  return *p == 0 ? 1 : 0;
}

void Split(const CString& text, const CString& separators, CStringArray& out) {
  out.RemoveAll();
  const std::wstring s = text.GetString();
  if (s.empty()) return;
  const std::wstring seps = separators.GetString();
  size_t start = 0;
  // The index runs one past the last character so that the end of the text closes the final piece.
  // "a;" thus gives "a" and an empty piece, and an empty separator set gives the whole text as one
  // piece.
  for (size_t i = 0; i <= s.size(); ++i) {
    if (i == s.size() || seps.find(s[i]) != std::wstring::npos) {
      out.Add(CString(s.substr(start, i - start).c_str()));
      start = i + 1;
    }
  }
}

int GetNear(double value) {
  // Written as a negated less-than so that NaN, which fails every comparison, also takes this exit
  // before the cast.
  if (!(std::fabs(value) < 2147483647.0)) return 0;
  return static_cast<int>(std::lround(value));
}

namespace {

struct StageClock {
  std::chrono::steady_clock::time_point started;
  bool running = false;
  double seconds = 0;
  int runs = 0;
};

std::map<int, StageClock>& clocks() {
  static std::map<int, StageClock> all;
  return all;
}

}  // namespace

// Starting a clock that is already running moves its start time, so the unfinished stretch is
// dropped; the total and the run count stay.
void BeginClock(int n) {
  StageClock& c = clocks()[n];
  c.started = std::chrono::steady_clock::now();
  c.running = true;
}

void EndClock(int n) {
  // Looks the clock up with find, since operator[] would create an entry for a number that was
  // never started.
  auto it = clocks().find(n);
  if (it == clocks().end() || !it->second.running) return;
  it->second.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - it->second.started).count();
  it->second.running = false;
  ++it->second.runs;
}

void ReleaseAllClock() { clocks().clear(); }

void ShowAllClock() {}

double ClockSeconds(int n) {
  auto it = clocks().find(n);
  return it == clocks().end() ? 0 : it->second.seconds;
}

int ClockRuns(int n) {
  auto it = clocks().find(n);
  return it == clocks().end() ? 0 : it->second.runs;
}

}  // namespace kxcommon

namespace kxcommon {

int IsRangeInsect(double lo1, double hi1, double lo2, double hi2, int mode, double tol) {
  if (lo1 > hi1) std::swap(lo1, hi1);
  if (lo2 > hi2) std::swap(lo2, hi2);
  // A negative gap is the length of the overlap: 0..10 and 8..20 give -2. Ranges that just touch,
  // 0..10 and 10..20, give 0, which meets under a non-zero mode but not under mode 0.
  const double gap = std::max(lo1, lo2) - std::min(hi1, hi2);
  return (mode ? gap <= tol : gap < -tol) ? 1 : 0;
}

int GetEquationResult(double a, double b, double c, CArray<double>& roots) {
  roots.RemoveAll();
  // The tolerance also keeps a tiny a out of the divisions by 2a below; such an equation is solved
  // as b*t + c = 0.
  if (CompareDbl(a, 0) == 0) {
    if (CompareDbl(b, 0) == 0) return 0;
    roots.Add(-c / b);
    return 1;
  }
  const double disc = b * b - 4 * a * c;
  if (disc < 0) return 0;
  if (disc == 0) {
    roots.Add(-b / (2 * a));
    return 1;
  }
  const double r = std::sqrt(disc);
  double t1 = (-b - r) / (2 * a), t2 = (-b + r) / (2 * a);
  // With a negative a the smaller root comes out second: -t^2 + 3t - 2 gives 2 and then 1, so the
  // swap restores ascending order.
  if (t1 > t2) std::swap(t1, t2);
  roots.Add(t1);
  roots.Add(t2);
  return 2;
}

namespace {

// Recursive descent over expr := term (('+'|'-') term)*, term := factor (('*'|'/') factor)*,
// factor := ('+'|'-') factor | number | '(' expr ')'.
class ExprParser {
 public:
  // Only the pointer is kept, so the text must outlive the parser.
  explicit ExprParser(const wchar_t* text) : p_(text) {}
  bool Parse(double& value) {
    if (!expr(value)) return false;
    skip();
    // Anything left after a complete expression makes the text invalid, as in "2 3" or "1e3",
    // where reading stops at the e.
    return *p_ == 0;
  }

 private:
  void skip() {
    while (std::iswspace(*p_)) ++p_;
  }
  // Folds each term into v as it is read, so equal operators group from the left: "8-3-2" is 3. On
  // failure v may hold a partial result, which Calc discards.
  bool expr(double& v) {
    if (!term(v)) return false;
    for (;;) {
      skip();
      const wchar_t op = *p_;
      if (op != L'+' && op != L'-') return true;
      ++p_;
      double r = 0;
      if (!term(r)) return false;
      v = op == L'+' ? v + r : v - r;
    }
  }
  bool term(double& v) {
    if (!factor(v)) return false;
    for (;;) {
      skip();
      const wchar_t op = *p_;
      if (op != L'*' && op != L'/') return true;
      ++p_;
      double r = 0;
      if (!factor(r)) return false;
      if (op == L'/' && r == 0) return false;
      v = op == L'*' ? v * r : v / r;
    }
  }
  bool factor(double& v) {
    skip();
    // The sign applies to another factor, so signs may repeat or follow an operator: "--2" is 2
    // and "2*-3" is -6.
    if (*p_ == L'+' || *p_ == L'-') {
      const bool neg = *p_ == L'-';
      ++p_;
      if (!factor(v)) return false;
      if (neg) v = -v;
      return true;
    }
    if (*p_ == L'(') {
      ++p_;
      if (!expr(v)) return false;
      skip();
      if (*p_ != L')') return false;
      ++p_;
      return true;
    }
    const wchar_t* start = p_;
    while (std::iswdigit(*p_) || *p_ == L'.') ++p_;
    if (p_ == start) return false;
    const std::wstring number(start, p_);
    // The scan above takes digits and points in one run, so "1.2.3" arrives whole and is refused
    // here for its second point.
    if (number.find(L'.') != number.rfind(L'.') || number == L".") return false;
    v = std::wcstod(number.c_str(), nullptr);
    return std::isfinite(v);
  }
  const wchar_t* p_;
};

}  // namespace

double Calc(const CString& expression, bool* ok) {
  double v = 0;
  const bool good = ExprParser(expression.GetString()).Parse(v);
  if (ok) *ok = good;
  return good ? v : 0;
}

}  // namespace kxcommon
