// A hanging rebar: a dot entity placed on a beam where another beam bears on it. Its links to
// the beams it hangs on are object data ("DJOfGjModel" slots 1 and 2), not fields of its own.
#pragma once
#include "KxAcEntBase/KxAcDotEnt.h"

class CKxAcDiaoJin : public CKxAcDotEnt {
  ACRX_DECLARE_MEMBERS(CKxAcDiaoJin)
 public:
  CKxAcDiaoJin();
  ~CKxAcDiaoJin() override;

  std::string DrawStyle() const override { return "hanging-rebar"; }
};
