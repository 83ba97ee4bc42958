// Entity functions by id.
#include "KxArxBase/KxFunEnt.h"

#include <algorithm>
#include <numeric>
#include <unordered_set>
#include <vector>

#include "KxArxBase/KxAcDbOpenAction.h"
#include "arx/Acad.h"
#include "arx/db/BlockTable.h"
#include "arx/db/Curve.h"
#include "arx/db/Database.h"
#include "arx/db/Entity.h"
#include "arx/ge/Matrix3d.h"
#include "arx/db/IdMapping.h"

namespace KxFun {
namespace ent {

// Works on drawing objects through their ids: most functions open an object, do one thing and
// close it again before returning, so callers hold nothing open. Results come back as 1 or 0, or
// as editor codes for CloneObject and Move. The list functions build a new array and assign it at
// the end, or append to the caller's. Point sorting computes an order of indices first, so that
// ids can follow the same order.
int IsObjectValid(AcDbObjectId id) {
  // This must come first, since a null id has no stub to look into.
  if (!id.isValid()) return 0;
  return id.stub()->object != nullptr ? 1 : 0;
}

AcDbDatabase* GetDbFromId(AcDbObjectId id) { return id.isNull() ? nullptr : id.database(); }

int CloneObject(AcDbObjectId src, AcDbObjectId& clone) {
  constexpr int kNorm = 5100, kError = -5001;
  AcDbEntity* copy = nullptr;
  AcDbObjectId owner;
  {
    // The block ends the read open of the source before its owner is opened for write; only the
    // copy and the owner's id are carried out of it.
    CKxAcDbOpenAction source;
    if (source.Open(src, AcDb::kForRead, __FILE__, __LINE__) != Acad::eOk) return kError;
    auto* ent = AcDbEntity::cast(source.GetObject());
    if (!ent) return kError;
    owner = ent->ownerId();
    AcRxObject* made = ent->clone();
    copy = AcDbEntity::cast(made);
    if (!copy) {
      // The clone belongs to nobody yet, so it is deleted here; deleting null does nothing.
      delete made;
      return kError;
    }
  }
  CKxAcDbOpenAction block;
  auto* record = block.Open(owner, AcDb::kForWrite, __FILE__, __LINE__) == Acad::eOk
                     ? AcDbBlockTableRecord::cast(block.GetObject())
                     : nullptr;
  AcDbObjectId made;
  if (!record || record->appendAcDbEntity(made, copy) != Acad::eOk) {
    // A copy that was not appended still belongs to this function. Once appended it belongs to the
    // database and may only be closed.
    delete copy;
    return kError;
  }
  copy->close();
  clone = made;
  return kNorm;
}

int IsKindOf(AcDbObjectId id, const AcRxClass* cls) {
  if (!cls) return 0;
  AcDbObject* obj = nullptr;
  if (acdbOpenObject(obj, id, AcDb::kForRead) != Acad::eOk || !obj) return 0;
  const bool kind = obj->isKindOf(cls);
  obj->close();
  return kind ? 1 : 0;
}

int Move(AcDbObjectId id, const AcGeVector3d& offset) {
  AcDbEntity* ent = nullptr;
  // The typed open fails for an object that is not an entity, so no cast is needed.
  if (acdbOpenObject(ent, id, AcDb::kForWrite) != Acad::eOk || !ent) return RTERROR;
  const Acad::ErrorStatus es = ent->transformBy(AcGeMatrix3d::translation(offset));
  ent->close();
  return es == Acad::eOk ? RTNORM : RTERROR;
}

int GetParamAtPoint(const AcDbCurve& curve, const AcGePoint3d& point, double& param) {
  return curve.getParamAtPoint(point, param) == Acad::eOk ? 1 : 0;
}

int GetParamAtPoint(const AcDbCurve& curve, const AcGePoint3d& point) {
  double param = 0;
  return GetParamAtPoint(curve, point, param);
}

// Existing items of copies are kept, as results are only appended.
int WBlockCloneObjs(AcDbDatabase* source, const AcArray<AcDbObjectId>& ids, AcDbDatabase* dest, AcArray<AcDbObjectId>& copies) {
  if (!source || !dest) return 0;
  AcDbIdMapping map;
  map.setOrigDb(source);
  AcDbObjectIdArray list;
  for (int i = 0; i < ids.length(); ++i) list.append(ids[i]);
  const Acad::ErrorStatus es = dest->wblockCloneObjects(list, dest->modelSpaceId(), map, AcDb::kDrcIgnore);
  int copied = 0;
  // The map is read even after a failed clone, to report what was made. isCloned passes over ids
  // that were only mapped to an existing object. An id listed twice finds the same pair twice, so
  // its copy is appended twice.
  for (int i = 0; i < ids.length(); ++i) {
    AcDbIdPair pair(ids[i], AcDbObjectId(), false);
    if (map.compute(pair) && pair.isCloned() && !pair.value().isNull()) {
      copies.append(pair.value());
      ++copied;
    }
  }
  return es == Acad::eOk && copied == ids.length() ? 1 : 0;
}

int Erase(AcDbObjectId id, bool erase) {
  // An erased object opens only when asked, which bringing one back needs.
  AcDbObject* obj = nullptr;
  if (acdbOpenObject(obj, id, AcDb::kForWrite, true) != Acad::eOk || !obj) return 0;
  const Acad::ErrorStatus es = obj->erase(erase);
  obj->close();
  return es == Acad::eOk ? 1 : 0;
}

int Erase(const AcArray<AcDbObjectId>& ids) {
  int done = 0;
  // An id listed twice counts once, since the second erase is refused.
  for (int i = 0; i < ids.length(); ++i) done += Erase(ids[i], true);
  return done;
}

void RemoveObjIdArray(AcArray<AcDbObjectId>& from, const AcArray<AcDbObjectId>& remove) {
  AcArray<AcDbObjectId> kept;
  for (int i = 0; i < from.length(); ++i)
    if (!remove.contains(from[i])) kept.append(from[i]);
  // from is replaced only after the loop, so passing the same array as both arguments correctly
  // empties it.
  from = kept;
}

void GetObjectValid(const AcArray<AcDbObjectId>& ids, AcArray<AcDbObjectId>& valid) {
  for (int i = 0; i < ids.length(); ++i)
    if (IsObjectValid(ids[i])) valid.append(ids[i]);
}

namespace {

// The stable order of the points along dir, as indices into the points.
std::vector<int> orderAlong(const AcArray<AcGePoint3d>& points, const AcGeVector3d& dir) {
  std::vector<double> keys(points.length());
  // dir need not be a unit vector: its length scales all keys alike. A zero dir makes every key 0
  // and keeps the order as it was.
  for (int i = 0; i < points.length(); ++i) keys[i] = points[i].asVector().dotProduct(dir);
  std::vector<int> order(points.length());
  std::iota(order.begin(), order.end(), 0);
  // Points at x 5, 1, 5 sorted along X give the order 1, 0, 2: the two fives keep their sequence.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] < keys[b]; });
  return order;
}

// Item k of the result is items[order[k]], so A, B, C under 1, 0, 2 becomes B, A, C. Each index
// must lie within items.
template <class T>
void permute(AcArray<T>& items, const std::vector<int>& order) {
  AcArray<T> sorted;
  for (int i : order) sorted.append(items[i]);
  items = sorted;
}

}  // namespace

void SortPoints(AcArray<AcGePoint3d>& points, const AcGeVector3d& dir) {
  permute(points, orderAlong(points, dir));
}

void SortPoints(AcArray<AcGePoint3d>& points, const AcGeVector3d& dir, AcArray<AcDbObjectId>& ids) {
  // The order is taken once, before anything moves, because its indices refer to the original
  // positions.
  const std::vector<int> order = orderAlong(points, dir);
  if (ids.length() == points.length()) permute(ids, order);
  permute(points, order);
}

bool IsVectorSameLine(const AcGeVector3d& a, const AcGeVector3d& b, double tol) {
  // A zero vector has no direction, so it is settled before the parallel test.
  if (a.length() == 0 || b.length() == 0) return false;
  return a.isParallelTo(b, AcGeTol(1e-10, tol));
}

void RemoveSameObjs(AcArray<AcDbObjectId>& ids) {
  std::unordered_set<AcDbObjectId> seen;
  AcArray<AcDbObjectId> kept;
  for (const AcDbObjectId& id : ids)
    if (seen.insert(id).second) kept.append(id);
  ids = kept;
}

void GetObjIdSame(const AcArray<AcDbObjectId>& a, const AcArray<AcDbObjectId>& b, AcArray<AcDbObjectId>& same) {
  // inB answers membership in b; taken stops a repeat within a from being appended again.
  std::unordered_set<AcDbObjectId> inB(b.begin(), b.end()), taken;
  for (const AcDbObjectId& id : a)
    if (inB.count(id) && taken.insert(id).second) same.append(id);
}

void HighLight(const AcArray<AcDbObjectId>& ids) {
  for (const AcDbObjectId& id : ids) {
    AcDbEntity* e = nullptr;
    if (id.isNull() || acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) continue;
    e->highlight();
    e->close();
  }
}

}  // namespace ent
}  // namespace KxFun
