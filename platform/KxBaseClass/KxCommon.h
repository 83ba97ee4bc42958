// The application's common number and text functions: fuzzy comparison of numbers, number
// texts without needless zeros, number tests and splitting of texts.
#pragma once
#include "mfc/CArray.h"
#include "mfc/CString.h"

namespace kxcommon {

// The one tolerance of the fuzzy number comparison, absolute, in drawing units (mm): well below
// anything a drawing distinguishes, well above the noise of a few arithmetic steps on
// coordinates of a floor a few hundred metres across. The point and vector comparisons of the
// geometry library use it too.
constexpr double kDblTol = 1e-6;

// -1 when a < b, 1 when a > b, 0 when |a - b| <= kDblTol (the boundary counts as equal).
// A NaN on either side answers 1, so that it never passes for equal.
int CompareDbl(double a, double b);

// The number with at most `decimals` decimals (rounded half away from zero), without trailing
// zeros or a trailing point; a result that rounds to zero is "0", never "-0". Negative decimals
// count as 0.
CString SimpleStr(double value, int decimals = 3);
// Decimal texts: CStr(1) is "1"; a double as SimpleStr with six decimals.
CString CStr(int value);
CString CStr(double value);

// Whether two ranges meet. Reversed bounds are put right first. Mode non-zero: a gap of at most
// tol counts as meeting (touching counts); mode 0: they must overlap by more than tol.
int IsRangeInsect(double lo1, double hi1, double lo2, double hi2, int mode, double tol);

// Nonzero when the whole text is one decimal number: surrounding blanks allowed, an optional
// sign, digits with at most one decimal point (at least one digit), an optional exponent.
// Null and empty texts are not numbers.
int IsNumeric(const wchar_t* text);

// Splits text at each character of separators into out (cleared first). Empty pieces are kept,
// so "a;;b" gives three pieces; an empty text gives none.
void Split(const CString& text, const CString& separators, CStringArray& out);
// The real roots of a*t^2 + b*t + c = 0 into roots (cleared first), ascending; a double root
// counts once. With a = 0 (by CompareDbl) the linear equation; no equation (a = b = 0) has no
// root. Answers the number of roots.
int GetEquationResult(double a, double b, double c, CArray<double>& roots);
// The value of an arithmetic expression of decimal numbers, + - * /, unary signs and
// parentheses ("0.5*600", "-(1+2)/4"); blanks are allowed between the parts. A text that is no
// such expression, and a division by zero, answer 0 with *ok false.
double Calc(const CString& expression, bool* ok = nullptr);

// The nearest whole number, halves away from zero (a beam width of 299.6 is 300); values beyond
// the 32-bit range, and NaN, give 0.
int GetNear(double value);

// Numbered stage clocks: BeginClock starts clock n, EndClock adds the time since then to its
// total; ReleaseAllClock resets every clock and ShowAllClock reports them. They only measure:
// the report goes nowhere a user sees (no transcript entry), and an EndClock without its
// BeginClock adds nothing.
void BeginClock(int n);
void EndClock(int n);
void ReleaseAllClock();
void ShowAllClock();
// The total seconds of clock n and how many Begin/End pairs it measured (tests, benchmarks).
double ClockSeconds(int n);
int ClockRuns(int n);

}  // namespace kxcommon
