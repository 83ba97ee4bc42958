// A coupling beam (component type 111), joining two walls over an opening.
#pragma once
#include "KxAcEntBase/KxAcLiang.h"

class CKxAcLianLiang : public CKxAcLiang {
  ACRX_DECLARE_MEMBERS(CKxAcLianLiang)
 public:
  CKxAcLianLiang();
  CKxAcLianLiang(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge = 0);
  ~CKxAcLianLiang() override;

  bool AcceptsComType(int type) const override { return type == 111; }
  std::string DrawStyle() const override { return "beam-coupling"; }

  static int GetFilterForLianLiang(resbuf*& filter);
};
