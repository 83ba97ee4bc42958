// The shared base of the five beam operations (ordinary beams, lintels, ring beams, coupling
// beams, concealed beams): a line-type component operation of the kernel.
#pragma once
#include "KxLogicKernel/LineTypeOpBase.h"

class CLiangOpBase : public CLineTypeOpBase {
 public:
  ~CLiangOpBase() override = default;

  // Attached objects: what the entities rest on (their bodies in the _Attach source file).
  // The columns among the changed objects re-check the beams' haunch records at columns.
  void UpdateAttachImp(const AcArray<AcDbObjectId>& own, const AcArray<AcDbObjectId>& changed) override;
  // End of attached objects.
};
