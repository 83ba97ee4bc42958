// The shared base of the five beam operations (ordinary beams, lintels, ring beams, coupling
// beams, concealed beams): a line-type component operation of the kernel.
#pragma once
#include "KxLogicKernel/LineTypeOpBase.h"

class CLiangOpBase : public CLineTypeOpBase {
 public:
  ~CLiangOpBase() override = default;
};
