// The wall, column and opening operations of the sibling modules.
#include "KxLogicKernel/FloorEntityOps.h"

#include <memory>
#include <vector>

#include "KxAcEntBase/KxAcBan.h"
#include "KxAcEntBase/KxAcDwhEnt.h"
#include "KxAcEntBase/KxAcPc_Diff.h"
#include "KxAcEntBase/KxAcPole.h"
#include "KxAcEntBase/KxAcWall.h"
#include "KxLogicKernel/PropVariants.h"
#include "KxLogicKernel/RegistOpSingle.h"
#include "KxProjectDb/ProjectData.h"
#include "arx/db/Polyline.h"

// Serves walls, columns, slabs and openings with one class, set up by up to two runtime classes
// and an optional component type. The methods that take an id open the object, ask serves whether
// it belongs to this op, read or change it and close it again before returning. A static table
// owns the op instances, and the two free functions at the end put them into the CRegistOpSingle
// registry and take them out.
CFloorEntityOp::CFloorEntityOp(AcRxClass* cls, AcRxClass* cls2, int comType) : cls_(cls), cls2_(cls2), comType_(comType) {}

bool CFloorEntityOp::serves(const AcDbObject* obj) const {
  if (!obj || !(obj->isKindOf(cls_) || (cls2_ && obj->isKindOf(cls2_)))) return false;
  // An op without a component type accepts on class alone and does not consult the project.
  if (comType_ == 0) return true;
  const CKxAcEntity* ent = CKxAcEntity::cast(obj);
  return ent && CProjectData::Instance().componentType(ent->GetComId()) == comType_;
}

// Looks at the class only. For an op with a component type, true is therefore no final answer, and
// serves must still check the opened object.
bool CFloorEntityOp::mayServe(const AcRxClass* cls) const {
  return cls && (cls->isDerivedFrom(cls_) || (cls2_ && cls->isDerivedFrom(cls2_)));
}

int CFloorEntityOp::IsOpEntity(const AcDbObjectId& id) {
  AcDbObject* obj = nullptr;
  if (acdbOpenObject(obj, id, AcDb::kForRead) != Acad::eOk) return 0;
  int r = serves(obj) ? 1 : 0;
  obj->close();
  return r;
}

int CFloorEntityOp::GetComId(const AcDbObjectId& id, int& comId) {
  AcDbObject* obj = nullptr;
  if (acdbOpenObject(obj, id, AcDb::kForRead) != Acad::eOk) return 0;
  int r = 0;
  if (serves(obj)) {
    comId = CKxAcEntity::cast(obj)->GetComId();
    r = 1;
  }
  obj->close();
  return r;
}

int CFloorEntityOp::SetComId(const AcDbObjectId& id, int comId) {
  AcDbObject* obj = nullptr;
  if (acdbOpenObject(obj, id, AcDb::kForWrite) != Acad::eOk) return 0;
  int r = serves(obj) ? CKxAcEntity::cast(obj)->SetComId(comId) : 0;
  obj->close();
  return r ? 1 : 0;
}

// Without a fixed type the answer follows from the first class: walls ask CKxAcWall, columns take
// 201 to 203, and other classes, such as the slab's, answer 0.
int CFloorEntityOp::IsOpComType(int comType) {
  if (comType_ != 0) return comType == comType_ ? 1 : 0;
  if (cls_ == CKxAcWall::desc()) return CKxAcWall::IsWallType(comType) ? 1 : 0;
  if (cls_ == CKxAcPole::desc()) return comType >= 201 && comType <= 203 ? 1 : 0;
  return 0;
}

int CFloorEntityOp::GetBoundary(const AcDbObjectId& id, AcArray<AcGePoint3d>& pts, AcArray<double>& bulges) {
  AcDbObject* obj = nullptr;
  if (acdbOpenObject(obj, id, AcDb::kForRead) != Acad::eOk) return 0;
  int r = 0;
  AcDbPolyline bound;
  if (serves(obj) && CKxAcEntity::cast(obj)->GetBound(bound)) {
    // Emptied only once the outline has been obtained, so a failed call leaves the caller's arrays
    // as they were.
    pts.setLogicalLength(0);
    bulges.setLogicalLength(0);
    for (unsigned i = 0; i < bound.numVerts(); ++i) {
      AcGePoint3d p;
      double b = 0;
      bound.getPointAt(i, p);
      // The bulge at vertex i shapes the segment that starts there, so pts and bulges must stay
      // the same length and in the same order.
      bound.getBulgeAt(i, b);
      pts.append(p);
      bulges.append(b);
    }
    r = 1;
  }
  obj->close();
  return r;
}

// Being served is not enough for a 1: a slab passes serves for its op but matches no branch below,
// so it gives 0 and out stays unchanged.
int CFloorEntityOp::GetVariantImp(const AcDbObjectId& id, CPropVariants& out) {
  AcDbObject* obj = nullptr;
  if (acdbOpenObject(obj, id, AcDb::kForRead) != Acad::eOk) return 0;
  int r = 0;
  if (serves(obj)) {
    // The centre outline is made in the value's own polyline, not copied into it.
    if (const CKxAcDwhEnt* d = CKxAcDwhEnt::cast(obj)) {
      auto centre = std::make_shared<AcDbPolyline>();
      d->GetCentPoly(*centre);
      out.SetValue(L"centPly", CPropVariant(std::move(centre)));
      out.SetValue(L"Length", CPropVariant(d->GetLength()));
      r = 1;
    } else if (const CKxAcPc_Diff* p = CKxAcPc_Diff::cast(obj)) {
      auto centre = std::make_shared<AcDbPolyline>();
      p->GetCentPoly(*centre);
      double len = 0, endParam = 0;
      // The distance at the end parameter is the whole length of the centre line; if either call
      // fails, len can stay 0. It must be measured before the move below empties centre.
      if (centre->getEndParam(endParam) == Acad::eOk) centre->getDistAtParam(endParam, len);
      out.SetValue(L"centPly", CPropVariant(std::move(centre)));
      out.SetValue(L"Length", CPropVariant(len));
      r = 1;
    } else if (const CKxAcWall* w = CKxAcWall::cast(obj)) {
      out.SetValue(L"Width", CPropVariant(w->GetWidth()));
      r = 1;
    }
  }
  obj->close();
  return r;
}

// Unlike GetBoundary, this appends to points without emptying it. A slab without outlines still
// answers 1, with no points added.
int CFloorEntityOp::GetBG(const AcDbObjectId& id, int& kind, AcArray<AcGePoint3d>& points) {
  CKxAcBan* slab = nullptr;
  if (acdbOpenObject(slab, id, AcDb::kForRead) != Acad::eOk || !slab) return 0;
  int r = 0;
  if (serves(slab)) {
    const auto outlines = slab->GetOutlines();
    if (!outlines.empty())
      for (const AcGePoint3d& p : outlines.front()) points.append(p);
    kind = 0;
    r = 1;
  }
  slab->close();
  return r;
}

namespace {

struct Entry {
  int kind;
  std::unique_ptr<CFloorEntityOp> op;
};

std::vector<Entry>& entries() {
  // Built on the first call and kept until the program ends. The registry is handed plain pointers
  // to these ops, so ownership stays in this table.
  static std::vector<Entry> e = [] {
    std::vector<Entry> v;
    v.push_back({CRegistOpSingle::eOpWall, std::make_unique<CFloorEntityOp>(CKxAcWall::desc(), nullptr, 0)});
    v.push_back({CRegistOpSingle::eOpColumn, std::make_unique<CFloorEntityOp>(CKxAcPole::desc(), nullptr, 0)});
    v.push_back({CRegistOpSingle::eOpRaft, std::make_unique<CFloorEntityOp>(CKxAcBan::desc(), nullptr, 0)});
    // The position in this list sets the kind, 12 + i: type 603 at i = 2 gets kind 14, and 607 at
    // i = 5 gets 17. Reordering the list would change which kind serves which type.
    const int types[] = {601, 602, 603, 604, 605, 607};
    for (int i = 0; i < 6; ++i)
      v.push_back({12 + i, std::make_unique<CFloorEntityOp>(CKxAcDwhEnt::desc(), CKxAcPc_Diff::desc(), types[i])});
    return v;
  }();
  return e;
}

}  // namespace

// A kind that already has an op is left alone and not counted, so an op registered earlier by
// someone else takes precedence.
int RegisterFloorEntityOps() {
  int n = 0;
  for (Entry& e : entries())
    if (!CRegistOpSingle::GetMe(e.kind)) n += CRegistOpSingle::RegistMe(e.kind, e.op.get());
  return n;
}

void UnregisterFloorEntityOps() {
  // Passes the op along with the kind, so that an op another module registered under the same kind
  // is not the one named for removal.
  for (Entry& e : entries()) CRegistOpSingle::UnRegistMe(e.kind, e.op.get());
}
