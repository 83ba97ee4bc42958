// A joint core zone (component type 116): the zone of a beam-column joint, a dot entity with an
// outline of its own around its insertion point, like a haunch.
#pragma once
#include "KxAcEntBase/KxAcDotPolyEnt.h"

class CKxAcHeXinQu : public CKxAcDotPolyEnt {
  ACRX_DECLARE_MEMBERS(CKxAcHeXinQu)
 public:
  CKxAcHeXinQu();
  ~CKxAcHeXinQu() override;

  bool AcceptsComType(int type) const override { return type == 116; }
  std::string DrawStyle() const override { return "corezone"; }

  // Type-name filter for selections; the caller frees the list with acutRelRb.
  static int GetFilterForHeXinQu(resbuf*& filter);
};
