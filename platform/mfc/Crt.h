// The C runtime's wide text-to-number conversions, with the runtime's semantics: leading white
// space is skipped, the longest leading number is read, and a text without one gives 0.
#pragma once
#include "mfc/WinDef.h"

// Decimal only: [space][sign]digits[.digits][e[sign]digits]; "inf", "nan" and hexadecimal give 0.
// A null text gives 0.
double _wtof(const wchar_t* text);
// [space][sign]digits; a value outside the 32-bit range saturates at INT_MIN / INT_MAX.
int _wtoi(const wchar_t* text);
// As _wtoi: long is 32 bits wide on the platform the module was written for, so it saturates there.
long _wtol(const wchar_t* text);
long long _wtoi64(const wchar_t* text);

#define _tstof _wtof
#define _ttof _wtof
#define _ttoi _wtoi
#define _tstoi _wtoi
#define _ttol _wtol
#define _tstol _wtol
#define _ttoi64 _wtoi64
