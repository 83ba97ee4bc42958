// The kernel's elevation-adjustment command, for beams.
#pragma once
#include "KxLogicKernel/GenCommandGDTZ.h"

class CGenCommandGDTZLiang : public CGenCommandGDTZ {
 public:
  CGenCommandGDTZLiang() = default;
  ~CGenCommandGDTZLiang() override = default;

 protected:
  // Whether the foundation-beam elevation parameter is offered; cleared until a command entity
  // says otherwise.
  bool m_bJCLiangBG = false;
};
