// The kernel's generic pick command, for beams (registered under four command names). Running
// on its entity, it leaves the entity's component id (as decimal text) and width in the
// command's context for the kernel.
#pragma once
#include "KxLogicKernel/GenCommandSelect.h"

class CCommandSelectLiang : public CGenCommandSelect {
  DECLARE_DYNCREATE(CCommandSelectLiang)
 public:
  CCommandSelectLiang() = default;
  ~CCommandSelectLiang() override = default;

  int IsValidGJ(AcDbObjectId id) override;
  int IsSameCom(AcDbObjectId id) override;
  // 0 when the entity cannot be opened; else 1 with the context keys PARAM_COMID and WIDTH.
  int ExecuteOP() override;
};
