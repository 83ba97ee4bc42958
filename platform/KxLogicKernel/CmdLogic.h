// The kernel's command helpers: the centre line of a beam cut where it passes from one slab (or
// area) to another, for the follow-slab commands.
#pragma once
#include "KxCadBase/GeBorder.h"
#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"
#include "mfc/CArray.h"

class CCmdLogic {
 public:
  // Cuts the beam's centre line (CGeLineOpr::CreateBorder) at every point where it crosses the
  // outline of one of the areas (slabs, or any entity with a plan outline through
  // YvPubFun::GetBound, or a closed polyline), and appends the pieces from begin to end. Each
  // piece carries as its attached object the first area, in list order, whose outline holds the
  // piece's middle (the boundary counts as inside), or the null id when none does; neighbouring
  // pieces under the same area are one piece. Pieces shorter than 1e-6 are dropped. Answers
  // the number of pieces appended; 0 for a beam without a centre line.
  static int SplitLine(const AcArray<AcDbObjectId>& areas, const AcDbObjectId& beam, CArray<CGeBorder>& pieces);
};
