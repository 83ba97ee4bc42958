// The kernel's follow-the-slab command, for beams (registered for slabs and for areas), and the
// follow-slab algorithm it shares with the beam operations (CLiangOpBase::DoSbtgImp).
//
// A beam under one slab follows it. A beam under several is cut at the slab borders
// (CCmdLogic::SplitLine) into new beams of its component with its properties and stored record;
// each piece follows the slab above it, and the cantilevers stay only at the beam's two outer
// ends. Pieces of an ordinary beam join the beam's group (which the beam leaves) and take over
// its hanging rebars; the beam is then erased. When every piece is refused (each shorter than
// 1.0), the beam is kept as it was and the answer is 0: nothing stands for it otherwise.
#pragma once
#include "KxLogicKernel/GenCommandSBTG.h"

class CGenCommandSBTGLiang : public CGenCommandSBTG {
  DECLARE_DYNCREATE(CGenCommandSBTGLiang)
 public:
  CGenCommandSBTGLiang() = default;
  ~CGenCommandSBTGLiang() override = default;

  // A beam the running command takes, and no lintel.
  int IsValidGJ(AcDbObjectId id) override;
  int IsSameGJ(AcDbObjectId id) override;
  int IsSameCom(AcDbObjectId id) override;
  // The algorithm on the command entity with the base's slabs, mode and no-split flag.
  int ExecuteOP() override;
  // Splits the span entities of the processed beams' groups where the elevations no longer
  // meet, and refreshes the fold flags of each resulting group.
  void AfterOP(const AcArray<AcDbObjectId>& processed) override;

  // Whether erasing the beam also erases its hanging rebars; nothing when it cannot be opened
  // for write.
  static void SetNeedDelDJ(AcDbObjectId beam, int flag);

  // The follow-slab algorithm. opForm 1: the operation form, which also joins the pieces that
  // meet at one level and appends the beams that stand for the beam to result; 0: the command
  // form. 1 when the beam followed or was replaced; 0 when nothing changed.
  static int FollowSlab(AcDbObjectId beam, const AcArray<AcDbObjectId>& slabs, int mode, int single, int opForm,
                        AcArray<AcDbObjectId>& result);
};
