// A concealed beam (component type 112), a beam inside a slab's depth.
#pragma once
#include "KxAcEntBase/KxAcLiang.h"

class CKxAcAnLiang : public CKxAcLiang {
  ACRX_DECLARE_MEMBERS(CKxAcAnLiang)
 public:
  CKxAcAnLiang();
  CKxAcAnLiang(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge = 0);
  ~CKxAcAnLiang() override;

  bool AcceptsComType(int type) const override { return type == 112; }
  std::string DrawStyle() const override { return "beam-concealed"; }

  static int GetFilterForAnLiang(resbuf*& filter);
};
