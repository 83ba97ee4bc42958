// The calculation record of one haunch: its column's handle, its outline (owned: deleted with
// the record), its height and its top elevation.
#pragma once
#include "KxCalParm/DotPolyEntParm.h"
#include "arx/db/Handle.h"

class AcDbPolyline;

class CJiaYeParm : public CDotPolyEntParm {
 public:
  CJiaYeParm() = default;
  ~CJiaYeParm() override;

  AcDbHandle m_hZhu;
  AcDbPolyline* m_pBound = nullptr;
  double m_dHeight = 0;
  double m_dDingBG = 0;

  void ToJson(nlohmann::json& out) const override;
};
