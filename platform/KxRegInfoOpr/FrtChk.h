// Format checks of values typed into dialogs.
#pragma once
#include "mfc/CString.h"

class FrtChk {
 public:
  // Nonzero when the whole text, blanks around it left out, matches the pattern (an ECMAScript
  // regular expression such as "([1-9]\d*)"). On a refusal err names the text and the format;
  // a pattern that is no valid expression refuses every text.
  static int IsFormatOfNumeric(const wchar_t* text, const wchar_t* pattern, CString& err);
  // 1 when the text (blanks around it allowed) is a decimal number, with an optional sign, digits
  // and at most one point, and the number is greater than bound. Otherwise 0 and detail says why:
  // "<name>"<text>"不是有效的数字" or "<name>"<text>"必须大于<bound>" (the name may be empty).
  static int IsLargeThan(const CString& text, double bound, const CString& name, CString& detail);
};
