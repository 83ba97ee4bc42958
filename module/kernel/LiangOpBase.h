// The shared base of the five beam operations (ordinary beams, lintels, ring beams, coupling
// beams, concealed beams): a line-type component operation of the kernel.
#pragma once
#include "KxLogicKernel/LineTypeOpBase.h"

class CLiangOpBase : public CLineTypeOpBase {
 public:
  ~CLiangOpBase() override = default;

  // Follows the slabs (the follow-slab algorithm of CGenCommandSBTGLiang, operation form):
  // the beams that now stand for the beam are appended to result. 1, or 0 when nothing changed.
  int DoSbtgImp(const AcDbObjectId& id, const AcArray<AcDbObjectId>& slabs, int followMode, AcArray<AcDbObjectId>& result,
                int single) override;
};
