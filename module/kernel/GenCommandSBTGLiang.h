// The kernel's follow-the-slab command, for beams (registered for slabs and for areas).
#pragma once
#include "KxLogicKernel/GenCommandSBTG.h"

class CGenCommandSBTGLiang : public CGenCommandSBTG {
 public:
  CGenCommandSBTGLiang() = default;
  ~CGenCommandSBTGLiang() override = default;
};
