// Format checks of values typed into dialogs.
#pragma once
#include "mfc/CString.h"

class FrtChk {
 public:
  // Nonzero when the whole text, blanks around it left out, matches the pattern (an ECMAScript
  // regular expression such as "([1-9]\d*)"). On a refusal err names the text and the format;
  // a pattern that is no valid expression refuses every text.
  static int IsFormatOfNumeric(const wchar_t* text, const wchar_t* pattern, CString& err);
};
