// The beam operations' follow-slab slot.
#include "kernel/GenCommandSBTGLiang.h"
#include "kernel/LiangOpBase.h"

// Forwards to CGenCommandSBTGLiang, whose argument order differs: single and a fixed 1 come before
// result.
int CLiangOpBase::DoSbtgImp(const AcDbObjectId& id, const AcArray<AcDbObjectId>& slabs, int followMode, AcArray<AcDbObjectId>& result,
                            int single) {
  return CGenCommandSBTGLiang::FollowSlab(id, slabs, followMode, single, 1, result);
}
