// The kernel's copy of a floor: the entities of one floor are deep-cloned into model space of
// the destination drawing and moved by an offset, and then every registered component
// operation gets its fix-up with the id map (CGjOp::AfterCopyFloorImp), in ascending order of
// operation kinds. A floor here is what the caller lists; groups are not cloned with their
// members (a group is no entity), which is what the fix-ups are for. Clones of one call share
// one id map, so references among them are translated to each other.
#pragma once
#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"
#include "arx/ge/Vector3d.h"

class AcDbDatabase;

class CCopyFloor {
 public:
  // Appends the clones to clones, in the order of ids. 0 when dest is null or has no model
  // space, or an id cannot be cloned (what was cloned before stays, and the fix-ups still run
  // over it); else 1. What a fix-up answers is its own (the neutral answer is 0).
  static int Copy(const AcArray<AcDbObjectId>& ids, AcDbDatabase* dest, const AcGeVector3d& offset, AcArray<AcDbObjectId>& clones);
};
