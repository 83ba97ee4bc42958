// Value-format checks of the application's input boxes.
#pragma once
#include "mfc/CString.h"

namespace FrtChk {

// 1 when the text (blanks around it allowed) is a decimal number, with an optional sign, digits
// and at most one point, and the number is greater than bound. Otherwise 0 and detail says why:
// "<name>"<text>"不是有效的数字" or "<name>"<text>"必须大于<bound>" (the name may be empty).
int IsLargeThan(const CString& text, double bound, const CString& name, CString& detail);

}  // namespace FrtChk
