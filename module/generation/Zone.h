// A value interval of a generation rule: a lower and an upper bound as texts (a decimal number,
// "NINF"/"INF" for no bound, "NULL" for not set) and whether each bound belongs to it.
#pragma once
#include "mfc/CString.h"

class CZone {
 public:
  CString min = L"NULL";
  CString max = L"NULL";
  int minInclusive = 0;
  int maxInclusive = 0;
};
