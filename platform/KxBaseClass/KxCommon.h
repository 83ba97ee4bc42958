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

// Nonzero when the whole text is one decimal number: surrounding blanks allowed, an optional
// sign, digits with at most one decimal point (at least one digit), an optional exponent.
// Null and empty texts are not numbers.
int IsNumeric(const wchar_t* text);

// Splits text at each character of separators into out (cleared first). Empty pieces are kept,
// so "a;;b" gives three pieces; an empty text gives none.
void Split(const CString& text, const CString& separators, CStringArray& out);

// The nearest whole number, halves away from zero (a beam width of 299.6 is 300); values beyond
// the 32-bit range, and NaN, give 0.
int GetNear(double value);

}  // namespace kxcommon
