// The kernel's object queries over the drawing, the operation registry and the project.
#include "KxLogicKernel/YvPubFun.h"

#include <algorithm>
#include <climits>
#include <map>
#include <memory>
#include <unordered_map>

#include "KxAcEntBase/KxAcDwhEnt.h"
#include "KxAcEntBase/KxAcEntity.h"
#include "KxCadBase/GeosShape.h"
#include "KxCadBase/KxPoly.h"
#include "KxLogicKernel/FloorEntityOps.h"
#include "KxLogicKernel/GjOp.h"
#include "KxLogicKernel/RegistOpSingle.h"
#include "KxProjectDb/ComponentsContainer.h"
#include "KxProjectDb/ProjectData.h"
#include "KxProjectDb/ProjectNames.h"
#include "arx/db/BlockTable.h"
#include "arx/db/Database.h"
#include "arx/db/Extents.h"
#include "arx/db/IdMapping.h"
#include "arx/db/LayerTable.h"
#include "arx/db/Polyline.h"
#include "mfc/Crt.h"

namespace YvPubFun {

namespace {

// Collects the ids first and closes the block table record before returning, so callers open the
// entities with no iterator or record held. A null database or a model space that cannot be opened
// gives an empty list, which callers cannot tell from an empty drawing.
std::vector<AcDbObjectId> modelSpace(AcDbDatabase* db) {
  std::vector<AcDbObjectId> ids;
  AcDbBlockTableRecord* ms = nullptr;
  if (!db || acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk) return ids;
  AcDbBlockTableRecordIterator* it = nullptr;
  if (ms->newIterator(it) == Acad::eOk) {
    for (; !it->done(); it->step()) {
      AcDbObjectId id;
      if (it->getEntityId(id) == Acad::eOk) ids.push_back(id);
    }
    delete it;
  }
  ms->close();
  return ids;
}

// Answers 0 for an object that is not a component entity. In GetObjsOfComtype a 0 among the types
// asked for therefore takes those objects too.
int comTypeOf(const AcDbObject* obj) {
  const CKxAcEntity* ent = CKxAcEntity::cast(obj);
  return ent ? CProjectData::Instance().componentType(ent->GetComId()) : 0;
}

bool hasType(const AcArray<int>& types, int type) {
  for (int i = 0; i < types.length(); ++i)
    if (types[i] == type) return true;
  return false;
}

// The pieces of an entity's plan outline as closed polylines: the outlines of a component
// entity, else the box of its extents.
std::vector<AcDbPolyline> outlinesOf(AcDbObjectId id) {
  // An entity that cannot be opened, or a plain one without extents, yields no pieces, so
  // Area::holds answers false for it.
  std::vector<AcDbPolyline> out;
  AcDbEntity* ent = nullptr;
  if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) return out;
  std::vector<std::vector<AcGePoint3d>> polys;
  if (const CKxAcEntity* k = CKxAcEntity::cast(ent)) {
    polys = k->GetOutlines();
  } else {
    AcDbExtents e;
    if (ent->getGeomExtents(e) == Acad::eOk && !e.isEmpty()) {
      const AcGePoint3d &a = e.minPoint(), &b = e.maxPoint();
      // The corners run counterclockwise at height 0: extents from (0,0) to (4,2) give (0,0),
      // (4,0), (4,2), (0,2). setClosed below adds the last side, so the first corner is not
      // repeated.
      polys.push_back({AcGePoint3d(a.x, a.y, 0), AcGePoint3d(b.x, a.y, 0), AcGePoint3d(b.x, b.y, 0), AcGePoint3d(a.x, b.y, 0)});
    }
  }
  ent->close();
  for (const auto& poly : polys) {
    if (poly.empty()) continue;
    AcDbPolyline pl;
    for (size_t i = 0; i < poly.size(); ++i) pl.addVertexAt(static_cast<unsigned>(i), AcGePoint2d(poly[i].x, poly[i].y));
    pl.setClosed(true);
    out.push_back(std::move(pl));
  }
  return out;
}

// An area prepared once for the tests of many candidates.
class Area {
 public:
  // Keeps a reference to pl, not a copy, so the polyline must outlive the Area. The box serves the
  // index query and the outline serves the exact test in holds(). With a negative tol the box
  // stays that of the full outline: it may let in too many candidates, which holds() then drops
  // against the shrunk shape.
  Area(const AcDbPolyline& pl, double tol) : pl_(pl), tol_(tol) {
    AcArray<AcGePoint3d> pts;
    KxPoly::GetPolygon(pl, pts);
    for (int i = 0; i < pts.length(); ++i) box_.addPoint(pts[i]);
    if (tol < 0) {
      // The inward offset that a negative tolerance asks for.
      if (pts.length() >= 3) shrunk_ = CGeosShape(pts).Buffer(tol);
    } else if (!box_.isEmpty()) {
      // 1e-6: a candidate that only touches the box still comes out of the index.
      box_.expandBy(tol + 1e-6);
    }
  }
  Area(const Area&) = delete;
  Area& operator=(const Area&) = delete;

  const AcDbExtents& box() const { return box_; }

  bool holds(AcDbObjectId id) const {
    // An inward offset can use up the whole area: a strip 10 wide with tol -6 has nothing left, so
    // no candidate can overlap it deeply enough. The same answer covers an outline of fewer than
    // three points, for which no shape was built.
    if (tol_ < 0 && shrunk_.IsEmpty()) return false;
    for (const AcDbPolyline& piece : outlinesOf(id)) {
      if (tol_ >= 0) {
        if (KxPoly::IsIntersectOrCover(piece, pl_, tol_)) return true;
        continue;
      }
      // For a negative tol the depth is already in shrunk_, so meeting the shrunk shape is the
      // whole test and tol_ is not applied again. Pieces of fewer than three points enclose
      // nothing and are passed over.
      AcArray<AcGePoint3d> pts;
      KxPoly::GetPolygon(piece, pts);
      if (pts.length() >= 3 && shrunk_.Intersects(CGeosShape(pts))) return true;
    }
    return false;
  }

 private:
  const AcDbPolyline& pl_;
  double tol_;
  AcDbExtents box_;
  CGeosShape shrunk_;
};

// The candidates indexed for the areas: their positions in the list (the first of repeats) and
// their databases.
struct Candidates {
  explicit Candidates(const AcArray<AcDbObjectId>& ids) : list(ids) {
    for (int i = 0; i < ids.length(); ++i) {
      if (ids[i].isNull()) continue;
      // emplace leaves an existing key alone, which is what keeps the first position of a repeated
      // id. For candidates A, B, A the index holds A at 0 and B at 1, so A can come out only once.
      // The list itself is held by reference and must outlive this object.
      index.emplace(ids[i], i);
      AcDbDatabase* db = ids[i].database();
      if (db && std::find(dbs.begin(), dbs.end(), db) == dbs.end()) dbs.push_back(db);
    }
  }
  // The candidates in the area, in candidate order; except is left out.
  void inArea(const Area& area, AcArray<AcDbObjectId>& out, AcDbObjectId except = AcDbObjectId::kNull) const {
    if (area.box().isEmpty()) return;
    std::vector<int> found;
    for (AcDbDatabase* db : dbs) {
      AcDbObjectIdArray hits = db->queryBox(area.box());
      for (int i = 0; i < hits.length(); ++i) {
        auto it = index.find(hits[i]);
        // The index query returns whatever lies in the box, listed as a candidate or not. The
        // cheap tests come first, because holds() opens the entity and builds its outlines.
        if (it != index.end() && hits[i] != except && area.holds(hits[i])) found.push_back(it->second);
      }
    }
    // Hits come in the order of the index, database by database; sorting their positions brings
    // back candidate order. Found positions 4, 0, 2 are appended as list[0], list[2], list[4].
    std::sort(found.begin(), found.end());
    for (int i : found) out.append(list[i]);
  }
  const AcArray<AcDbObjectId>& list;
  std::unordered_map<AcDbObjectId, int> index;
  std::vector<AcDbDatabase*> dbs;
};

}  // namespace

int GetObjsSuitGjOp(int kind, const AcArray<AcDbObjectId>& ids, AcArray<AcDbObjectId>& out) {
  CGjOp* op = CRegistOpSingle::GetMe(kind);
  if (!op) return 0;
  for (int i = 0; i < ids.length(); ++i)
    if (op->IsOpEntity(ids[i])) out.append(ids[i]);
  return 1;
}

// Null entries in the list are skipped. Since the first match wins, the order of ops decides which
// one answers for an entity that several of them serve.
CGjOp* GetGJOpSuitable(const AcDbObjectId& id, const AcArray<CGjOp*>& ops) {
  for (int i = 0; i < ops.length(); ++i)
    if (ops[i] && ops[i]->IsOpEntity(id)) return ops[i];
  return nullptr;
}

int GetObjsOfKey(AcDbDatabase* db, int kind, AcArray<AcDbObjectId>& out) { return GetObjsOfKey(db, AcArray<int>{kind}, out); }

int GetObjsOfKey(AcDbDatabase* db, const AcArray<int>& kinds, AcArray<AcDbObjectId>& out) {
  std::vector<AcArray<AcDbObjectId>> found;
  const int r = GetObjsOfKey(db, std::vector<AcArray<int>>{kinds}, found);
  // front() is valid even for a null database, because the group overload sizes its result to one
  // list per group before it tests db. Ids are appended here, so what out already held is kept,
  // unlike in the group overload.
  for (const AcDbObjectId& id : found.front()) out.append(id);
  return r;
}

int GetObjsOfKey(AcDbDatabase* db, const std::vector<AcArray<int>>& groups, std::vector<AcArray<AcDbObjectId>>& out) {
  out.assign(groups.size(), AcArray<AcDbObjectId>());
  if (!db) return 0;
  // The ops by group and kind; the floor's own ops can tell an entity opened once for all of them.
  std::vector<std::vector<CGjOp*>> ops(groups.size());
  // Stays true only while each op found is a CFloorEntityOp; kinds without an op do not count
  // against it. The static_casts in firstServing and mayServe rest on this flag, so both may treat
  // the ops that way only on the floorOps path. A single op of another class sends the whole pass
  // down the slower path.
  bool floorOps = true;
  for (size_t g = 0; g < groups.size(); ++g)
    for (int k = 0; k < groups[g].length(); ++k) {
      CGjOp* op = CRegistOpSingle::GetMe(groups[g][k]);
      ops[g].push_back(op);
      if (op && !dynamic_cast<CFloorEntityOp*>(op)) floorOps = false;
    }
  std::vector<std::vector<std::vector<AcDbObjectId>>> buckets(groups.size());
  for (size_t g = 0; g < groups.size(); ++g) buckets[g].resize(ops[g].size());
  // For each group, the first kind whose op serves the entity (-1: none).
  auto firstServing = [&](const AcDbObjectId& id, const AcDbObject* obj) {
    // Groups are independent, but within a group the search stops at the first kind that serves
    // the entity, which keeps an entity from being listed twice there. With groups {A, B} and {B},
    // an entity served only by B gives first = {1, 0}.
    std::vector<int> first(groups.size(), -1);
    for (size_t g = 0; g < groups.size(); ++g)
      for (size_t k = 0; k < ops[g].size() && first[g] < 0; ++k)
        if (CGjOp* op = ops[g][k]; op && (obj ? static_cast<CFloorEntityOp*>(op)->serves(obj) : op->IsOpEntity(id) != 0))
          first[g] = static_cast<int>(k);
    return first;
  };
  // A floor op's answer follows from the entity's class and component alone: one answer for each
  // pair met.
  std::map<std::pair<const AcRxClass*, long long>, std::vector<int>> byClassAndComponent;
  // Whether any op asked may serve an object of the class: others are passed over unopened.
  std::unordered_map<const AcRxClass*, bool> classMayServe;
  auto mayServe = [&](const AcRxClass* cls) {
    auto it = classMayServe.find(cls);
    if (it != classMayServe.end()) return it->second;
    bool may = false;
    for (const auto& list : ops)
      for (CGjOp* op : list)
        if (op && static_cast<CFloorEntityOp*>(op)->mayServe(cls)) may = true;
    return classMayServe.emplace(cls, may).first->second;
  };
  // Holds the answer for the current entity on the path without caching; first points at it there,
  // and each entity overwrites it.
  std::vector<int> asked;
  // Model space's entities as modelSpace() lists them (the erased ones passed over below). They
  // lie all over memory: each record, then its object, is fetched some steps before it is read.
  std::vector<AcDbObjectId> ids;
  {
    AcDbBlockTableRecord* ms = nullptr;
    // A model space that cannot be opened still answers 1, with each group's list empty.
    if (acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk) return 1;
    ids = ms->entityIds();
    ms->close();
  }
  constexpr size_t kAhead = 32;
  for (size_t i = 0; i < ids.size(); ++i) {
    // The fetch runs in two stages, since an object's address can be read only from its record. At
    // i = 0 record 64 and the object of record 32 are requested; that record was itself requested
    // 32 steps earlier, except near the start of the list. These are hints only and change no
    // result.
    if (i + 2 * kAhead < ids.size()) __builtin_prefetch(ids[i + 2 * kAhead].stub());
    if (i + kAhead < ids.size())
      if (const AcDbStub* stub = ids[i + kAhead].stub(); stub && stub->object) {
        __builtin_prefetch(stub->object);
        __builtin_prefetch(reinterpret_cast<const char*>(stub->object) + 64);
      }
    if (ids[i].isErased()) continue;
    const AcDbObjectId& id = ids[i];
    const std::vector<int>* first = &asked;
    if (floorOps) {
      // The class test needs only the id, so entities of classes that no op asked for may serve
      // are never opened.
      if (!mayServe(id.objectClass())) continue;
      AcDbObject* obj = nullptr;
      // An entity that cannot be opened is served by no floor op.
      if (acdbOpenObject(obj, id, AcDb::kForRead) != Acad::eOk) continue;
      const CKxAcEntity* ent = CKxAcEntity::cast(obj);
      // LLONG_MIN stands for an object that is not a component entity, keeping it apart from a
      // component entity whose id is -1. The class is part of the key because one component may
      // have entities of several classes, for which an op can answer differently.
      const std::pair<const AcRxClass*, long long> key(obj->isA(), ent ? ent->GetComId() : LLONG_MIN);
      auto it = byClassAndComponent.find(key);
      if (it == byClassAndComponent.end()) it = byClassAndComponent.emplace(key, firstServing(id, obj)).first;
      // The pointer stays valid after the object is closed and as the cache grows, because
      // std::map does not move its elements on insertion.
      first = &it->second;
      obj->close();
    } else {
      asked = firstServing(id, nullptr);
    }
    // Buckets by kind give the promised order without a sort. For kinds A, B and a drawing holding
    // e1 (B), e2 (A), e3 (B), the buckets are {e2} and {e1, e3}, and the list comes out as e2, e1,
    // e3.
    for (size_t g = 0; g < groups.size(); ++g)
      if ((*first)[g] >= 0) buckets[g][static_cast<size_t>((*first)[g])].push_back(id);
  }
  for (size_t g = 0; g < groups.size(); ++g)
    for (const auto& b : buckets[g])
      for (const AcDbObjectId& id : b) out[g].append(id);
  return 1;
}

int GetObjsOfKey(AcDbDatabase* db, AcRxClass* cls, AcArray<AcDbObjectId>& out) { return GetObjsOfKey(db, AcArray<AcRxClass*>{cls}, out); }

int GetObjsOfKey(AcDbDatabase* db, const AcArray<AcRxClass*>& classes, AcArray<AcDbObjectId>& out) {
  if (!db) return 0;
  std::vector<std::vector<AcDbObjectId>> buckets(static_cast<size_t>(classes.length()));
  for (const AcDbObjectId& id : modelSpace(db)) {
    AcDbObject* obj = nullptr;
    if (acdbOpenObject(obj, id, AcDb::kForRead) != Acad::eOk) continue;
    for (int k = 0; k < classes.length(); ++k)
      if (classes[k] && obj->isKindOf(classes[k])) {
        // The break gives an entity to the first class in the list that matches. When a base class
        // stands before its derived class, the base takes the derived entities as well, and the
        // later bucket gets none of them.
        buckets[static_cast<size_t>(k)].push_back(id);
        break;
      }
    obj->close();
  }
  for (const auto& b : buckets)
    for (const AcDbObjectId& id : b) out.append(id);
  return 1;
}

int GetObjsOfComtype(AcDbDatabase* db, const AcArray<int>& types, AcArray<AcDbObjectId>& out) {
  if (!db) return 0;
  std::vector<AcDbObjectId> ids = modelSpace(db);
  AcArray<AcDbObjectId> list;
  for (const AcDbObjectId& id : ids) list.append(id);
  return GetObjsOfComtype(list, types, out);
}

int GetObjsOfComtype(const AcArray<AcDbObjectId>& ids, const AcArray<int>& types, AcArray<AcDbObjectId>& out) {
  for (int i = 0; i < ids.length(); ++i) {
    AcDbObject* obj = nullptr;
    if (acdbOpenObject(obj, ids[i], AcDb::kForRead) != Acad::eOk) continue;
    bool take = hasType(types, comTypeOf(obj));
    obj->close();
    if (take) out.append(ids[i]);
  }
  return 1;
}

int GetObjsOfClass(const AcArray<AcDbObjectId>& ids, AcRxClass* cls, AcArray<AcDbObjectId>& out) {
  if (!cls) return 0;
  for (int i = 0; i < ids.length(); ++i) {
    AcDbObject* obj = nullptr;
    if (acdbOpenObject(obj, ids[i], AcDb::kForRead) != Acad::eOk) continue;
    bool take = obj->isKindOf(cls);
    obj->close();
    if (take) out.append(ids[i]);
  }
  return 1;
}

// A null cls collects nothing in GetObjsOfClass, so the list is emptied rather than left as it
// was. Ids that cannot be opened are dropped too.
void RemoveObjsNotClass(AcArray<AcDbObjectId>& ids, AcRxClass* cls) {
  AcArray<AcDbObjectId> kept;
  GetObjsOfClass(ids, cls, kept);
  ids = kept;
}

// Opening through a CKxAcEntity pointer also checks the class: an object of another kind fails to
// open, and comId is left untouched.
int GetComIdFromObjId(const AcDbObjectId& id, int& comId) {
  CKxAcEntity* ent = nullptr;
  if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) return 0;
  comId = ent->GetComId();
  ent->close();
  return 1;
}

int GetComTypeFromObjId(const AcDbObjectId& id, int& type) {
  int comId = -1;
  if (!GetComIdFromObjId(id, comId)) return 0;
  int t = CProjectData::Instance().componentType(comId);
  // Type 0 means that the project has no type for the component, and type is then left as it came
  // in. GetBound relies on this: it starts from 0 and ignores the return value.
  if (t == 0) return 0;
  type = t;
  return 1;
}

int GetComName(const AcDbObjectId& id, CString& name) {
  int comId = -1;
  if (!GetComIdFromObjId(id, comId)) return 0;
  const CProjectData::Component* c = CProjectData::Instance().component(comId);
  if (!c) return 0;
  name = c->name.c_str();
  return 1;
}

int GetBGModeFromComId(int comId, int& mode, double& value) {
  const CProjectData::ElevationRule* rule = CProjectData::Instance().elevationRule(comId);
  if (!rule) return 0;
  mode = rule->mode;
  value = rule->start;
  return 1;
}

int GetBound(const AcDbObjectId& id, AcDbPolyline& outline) {
  int type = 0;
  GetComTypeFromObjId(id, type);
  // The op is found by component type but must still accept this very entity, since a type says
  // nothing about the entity's class. When there is no op, or it declines or gives no boundary,
  // the entity's own outline below is the fallback.
  if (CGjOp* op = type ? CRegistOpSingle::GetMeByComType(type) : nullptr)
    if (op->IsOpEntity(id) && op->GetBoundary(id, outline)) return 1;
  CKxAcEntity* ent = nullptr;
  if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) return 0;
  int r = ent->GetBound(outline);
  ent->close();
  return r ? 1 : 0;
}

int IsEntOnLevelShowed(const AcDbObjectId& id) {
  AcDbEntity* ent = nullptr;
  if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) return 0;
  AcDbObjectId layerId = ent->layerId();
  int type = comTypeOf(ent);
  ent->close();
  AcDbLayerTableRecord* layer = nullptr;
  // A layer that cannot be opened does not hide the entity; the decision then rests on the
  // component type's entry alone.
  if (acdbOpenObject(layer, layerId, AcDb::kForRead) == Acad::eOk) {
    bool hidden = layer->isOff() || layer->isFrozen();
    layer->close();
    if (hidden) return 0;
  }
  // The mask 0x3E covers the flags 0x02 to 0x20, and one of them is enough. Flags 0x01 give 0 and
  // hide the entity; flags 0x05 give 0x04 and show it. A type without an entry counts as shown.
  if (const CProjectData::LayerInfo* info = type ? CProjectData::Instance().layerInfo(type) : nullptr)
    if ((info->flags & 0x3E) == 0) return 0;
  return 1;
}

int GetObjIn(const AcDbPolyline& area, const AcArray<AcDbObjectId>& candidates, AcArray<AcDbObjectId>& out, double tol) {
  Candidates c(candidates);
  Area a(area, tol);
  c.inArea(a, out);
  return 1;
}

int GetObjIn(const AcDbPolyline* area, const AcArray<AcDbObjectId>& candidates, AcArray<AcDbObjectId>& out, double tol) {
  if (!area) return 0;
  return GetObjIn(*area, candidates, out, tol);
}

int GetObjIn(const AcDbObjectId& id, const AcArray<AcDbObjectId>& candidates, AcArray<AcDbObjectId>& out, double tol) {
  AcDbPolyline outline;
  if (!GetBound(id, outline)) return 0;
  Candidates c(candidates);
  Area a(outline, tol);
  // The id is passed as the exception because its own outline would always place it in the area if
  // it were among the candidates.
  c.inArea(a, out, id);
  return 1;
}

int GetObjInAll(const std::vector<std::pair<AcDbObjectId, const AcDbPolyline*>>& areas, const AcArray<AcDbObjectId>& candidates,
                std::vector<std::pair<AcDbObjectId, AcArray<AcDbObjectId>>>& out, double tol) {
  Candidates c(candidates);
  for (const auto& [key, pl] : areas) {
    if (!pl) continue;
    // Area refers to the caller's polyline, so the polylines behind the pointers must live until
    // this call returns. Two areas with the same key give two entries; nothing is merged here.
    Area a(*pl, tol);
    AcArray<AcDbObjectId> hits;
    c.inArea(a, hits);
    if (hits.length() > 0) out.emplace_back(key, hits);
  }
  return 1;
}

int GetObjInPerhaps(AcDbDatabase* db, const AcDbExtents& box, AcArray<AcDbObjectId>& out) {
  if (!db || box.isEmpty()) return 0;
  AcDbObjectIdArray hits = db->queryBox(box);
  // Entities are appended with rising handles, so handle order is drawing order. Each handle is
  // read once, not at every comparison, and the records holding them are fetched together.
  // The list is kept from call to call: a batch asks once per beam.
  thread_local std::vector<std::pair<Adesk::UInt64, AcDbObjectId>> sorted;
  sorted.clear();
  sorted.reserve(static_cast<size_t>(hits.length()));
  for (const AcDbObjectId& id : hits) __builtin_prefetch(id.stub());
  for (const AcDbObjectId& id : hits) sorted.emplace_back(id.handle().value(), id);
  // A window finds a few dozen entities at most, for which inserting each in turn is the
  // quickest sort; a larger answer is sorted the usual way.
  if (sorted.size() <= 64) {
    // Each hit moves down past larger handles until its place is found. Handles 5, 9, 7: 7 is
    // lower than 9, so 9 moves up one place and 7 lands between 5 and 9.
    for (size_t i = 1; i < sorted.size(); ++i) {
      const auto hit = sorted[i];
      size_t j = i;
      for (; j > 0 && hit.first < sorted[j - 1].first; --j) sorted[j] = sorted[j - 1];
      sorted[j] = hit;
    }
  } else {
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  }
  // The callers open the hits next: the objects are fetched together here, not one at a time.
  for (const auto& hit : sorted) {
    const AcDbStub* stub = hit.second.stub();
    if (!stub || !stub->object) continue;
    __builtin_prefetch(stub->object);
    __builtin_prefetch(reinterpret_cast<const char*>(stub->object) + 64);
  }
  // Room for all hits is made once, on top of what out already holds, so the appends need not grow
  // the array step by step.
  out.setPhysicalLength(out.length() + static_cast<int>(sorted.size()));
  for (const auto& hit : sorted) out.append(hit.second);
  return 1;
}

int GetObjInEach(const AcArray<AcDbObjectId>& ids, std::vector<std::pair<AcDbObjectId, AcArray<AcDbObjectId>>>& out, double tol) {
  return GetObjInEach(ids, ids, out, tol);
}

int GetObjInEach(const AcArray<AcDbObjectId>& ids, const AcArray<AcDbObjectId>& candidates,
                 std::vector<std::pair<AcDbObjectId, AcArray<AcDbObjectId>>>& out, double tol) {
  // The outlines live on the heap because areas keeps bare pointers to them: growing this vector
  // moves the unique_ptrs, not the polylines. They must stay alive until GetObjInAll has returned.
  std::vector<std::unique_ptr<AcDbPolyline>> outlines;
  std::vector<std::pair<AcDbObjectId, const AcDbPolyline*>> areas;
  for (int i = 0; i < ids.length(); ++i) {
    auto pl = std::make_unique<AcDbPolyline>();
    if (!GetBound(ids[i], *pl)) continue;
    areas.emplace_back(ids[i], pl.get());
    outlines.push_back(std::move(pl));
  }
  return GetObjInAll(areas, candidates, out, tol);
}

int GetAttachObjs(const AcDbObjectId& id, AcArray<AcDbObjectId>& out) {
  AcDbObject* obj = nullptr;
  if (id.isNull() || acdbOpenObject(obj, id, AcDb::kForRead) != Acad::eOk || !obj) return 0;
  if (const CKxAcDwhEnt* opening = CKxAcDwhEnt::cast(obj)) {
    AcArray<AcDbObjectId> walls;
    opening->GetQiang(walls);
    // The walls are copied to a local list while the opening is open, and the object is closed
    // before anything is appended. The branch below also closes it before the ops are asked about
    // the id.
    obj->close();
    for (int i = 0; i < walls.length(); ++i) out.append(walls[i]);
    return 1;
  }
  obj->close();
  AcArray<CGjOp*> ops = CRegistOpSingle::GetAllOps();
  // Having no op that serves the entity is not a failure: the answer is 1 with nothing appended.
  // The order of GetAllOps decides which op speaks when several serve it.
  if (CGjOp* op = GetGJOpSuitable(id, ops)) op->GetAttachObjsImp(id, out);
  return 1;
}

int GetIdsCreateInCloneMap(const AcDbIdMapping& map, const AcArray<AcRxClass*>& classes, AcArray<AcDbObjectId>& sources,
                           AcArray<AcDbObjectId>& clones) {
  for (const AcDbIdPair& pair : map.pairs()) {
    if (!pair.isCloned() || pair.value().isNull()) continue;
    AcDbObject* obj = nullptr;
    if (acdbOpenObject(obj, pair.value(), AcDb::kForRead) != Acad::eOk || !obj) continue;
    bool kind = false;
    // The class is tested on the clone, not on the source. Both ids are appended only after every
    // test has passed, so sources[i] and clones[i] belong together when the two lists start at
    // equal length.
    for (int k = 0; k < classes.length() && !kind; ++k) kind = classes[k] && obj->isKindOf(classes[k]);
    obj->close();
    if (!kind) continue;
    sources.append(pair.key());
    clones.append(pair.value());
  }
  return 1;
}

int GetActualBound(const AcDbObjectId& id, AcDbPolyline& outline) { return GetBound(id, outline); }

int GetIntersectObjsPerhapsAll(const AcArray<AcDbObjectId>& ids, std::vector<std::pair<AcDbObjectId, AcArray<AcDbObjectId>>>& out) {
  for (int i = 0; i < ids.length(); ++i) {
    AcDbDatabase* db = ids[i].isNull() ? nullptr : ids[i].database();
    if (!db) continue;
    AcDbExtents box;
    {
      AcDbEntity* ent = nullptr;
      if (acdbOpenObject(ent, ids[i], AcDb::kForRead) != Acad::eOk || !ent) continue;
      const Acad::ErrorStatus es = ent->getGeomExtents(box);
      // The entity is closed before the status is looked at, so the early continue leaves nothing
      // open.
      ent->close();
      if (es != Acad::eOk) continue;
    }
    AcDbObjectIdArray hits = db->queryBox(box);
    std::vector<AcDbObjectId> sorted;
    for (int k = 0; k < hits.length(); ++k)
      if (hits[k] != ids[i]) sorted.push_back(hits[k]);
    std::sort(sorted.begin(), sorted.end(), [](AcDbObjectId a, AcDbObjectId b) { return a.handle().value() < b.handle().value(); });
    AcArray<AcDbObjectId> list;
    for (AcDbObjectId id : sorted) list.append(id);
    out.emplace_back(ids[i], list);
  }
  return 1;
}

namespace {

bool boxOf(AcDbObjectId id, AcDbExtents& box) {
  AcDbEntity* ent = nullptr;
  if (id.isNull() || acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk || !ent) return false;
  const Acad::ErrorStatus es = ent->getGeomExtents(box);
  ent->close();
  return es == Acad::eOk;
}

// Compares x and y only, so entities at different heights can meet. Equality counts: boxes
// spanning x 0 to 2 and 2 to 5 meet when their y ranges do.
bool boxesMeet(const AcDbExtents& a, const AcDbExtents& b) {
  return a.minPoint().x <= b.maxPoint().x && b.minPoint().x <= a.maxPoint().x && a.minPoint().y <= b.maxPoint().y &&
         b.minPoint().y <= a.maxPoint().y;
}

}  // namespace

int GetObjInPerhaps(const AcDbPolyline& band, const AcArray<AcDbObjectId>& candidates, AcArray<AcDbObjectId>& out) {
  AcDbExtents area;
  if (band.getGeomExtents(area) != Acad::eOk) return 0;
  for (int i = 0; i < candidates.length(); ++i) {
    AcDbExtents box;
    // A candidate without a box, such as a null id or an entity without extents, is left out.
    if (boxOf(candidates[i], box) && boxesMeet(area, box)) out.append(candidates[i]);
  }
  return 1;
}

int GetObjInPerhaps(AcDbDatabase* db, const AcDbPolyline& band, AcArray<AcDbObjectId>& out) {
  AcDbExtents area;
  if (!db || band.getGeomExtents(area) != Acad::eOk) return 0;
  return GetObjInPerhaps(db, area, out);
}

}  // namespace YvPubFun

namespace YvPubFun {

double GetHeight(int comId) {
  CString text;
  if (!CComponentsContainer::GetComAttribute(comId, projectdb::kVectorParmType, projectdb::kLength, text)) return 0;
  // _wtof reads the leading number and gives 0 for text that has none, so a result of 0 can mean a
  // missing attribute, unreadable text or a stored zero.
  return _wtof(text);
}

int IsOwnJm(int comId) {
  int flag = 0;
  // The flag is read only after CheckVectorMode has succeeded; a failed check and any flag other
  // than 1 both answer 0.
  return CComponentsContainer::CheckVectorMode(comId, flag) && flag == 1 ? 1 : 0;
}

}  // namespace YvPubFun
