// Copying a floor with the fix-ups of the component operations.
#include "KxLogicKernel/CopyFloor.h"

#include "KxLogicKernel/GjOp.h"
#include "KxLogicKernel/RegistOpSingle.h"
#include "arx/db/Database.h"
#include "arx/db/Entity.h"
#include "arx/db/IdMapping.h"
#include "arx/ge/Matrix3d.h"

namespace {
// Operation kinds are small numbers (the highest in use is 81).
constexpr int kMaxOpKind = 255;
}  // namespace

// Clones the whole list in one call so that a single id map covers it, then moves each clone, and
// lets the registered operations run last, when they find the clones already at their new place.
int CCopyFloor::Copy(const AcArray<AcDbObjectId>& ids, AcDbDatabase* dest, const AcGeVector3d& offset, AcArray<AcDbObjectId>& clones) {
  // An empty list succeeds if the destination is usable; leaving here also keeps ids.first() from
  // being called on it.
  if (!dest || dest->modelSpaceId().isNull() || ids.isEmpty()) return dest && !dest->modelSpaceId().isNull() ? 1 : 0;
  AcDbIdMapping map;
  map.setOrigDb(ids.first().database());
  AcDbObjectIdArray list;
  for (const AcDbObjectId& id : ids) list.append(id);
  const Acad::ErrorStatus es = dest->wblockCloneObjects(list, dest->modelSpaceId(), map, AcDb::kDrcIgnore);
  const AcGeMatrix3d move = AcGeMatrix3d::translation(offset);
  bool all = es == Acad::eOk;
  for (const AcDbObjectId& id : ids) {
    // An id without a clone is skipped, so clones can be shorter than ids and their indexes need
    // not match.
    const AcDbObjectId clone = map.lookup(id);
    if (clone.isNull()) {
      all = false;
      continue;
    }
    clones.append(clone);
    AcDbEntity* ent = nullptr;
    if (acdbOpenObject(ent, clone, AcDb::kForWrite) == Acad::eOk) {
      ent->transformBy(move);
      ent->close();
    }
  }
  for (int kind = 0; kind <= kMaxOpKind; ++kind)
    if (CGjOp* op = CRegistOpSingle::GetMe(kind))
      op->AfterCopyFloorImp(map);
  return all ? 1 : 0;
}
