// The component entity base: component id, texts, and plan behaviour from the outlines.
#include "KxAcEntBase/KxAcEntity.h"

#include "KxAcEntBase/PlanGeom.h"
#include "KxProjectDb/ProjectData.h"
#include "arx/db/Filer.h"
#include "arx/db/Polyline.h"

#include <memory>
#include <unordered_map>
#include <vector>
#include "arx/gi/WorldDraw.h"
#include "KxAcEntBase/WriteOpen.h"

// Gives component entities their shared behaviour: extents, picking, crossing and drawing are
// derived from the outlines that a subclass returns from GetOutlines. Entities with a component
// are also threaded on a doubly linked list, one list per component id, with a static map holding
// each head. A change of comId_ has to pass through takeComId, which SetComId, reading and copying
// do, or the lists would no longer match the ids. The destructor takes the entity off its list, so
// that no list keeps a dead pointer.
ACRX_DEFINE_MEMBERS(CKxAcEntity, AcDbEntity, L"KXACENTITY")

namespace {

// The first of each component's entities; each entity links to the next and the one before
// (those without a component are not listed), so that listing one allocates nothing. Never
// deleted: entities may outlive everything else at exit.
std::unordered_map<int, CKxAcEntity*>& firstOfComponent() {
  static auto* all = new std::unordered_map<int, CKxAcEntity*>();
  return *all;
}

}  // namespace

CKxAcEntity::CKxAcEntity() = default;

CKxAcEntity::~CKxAcEntity() { unlist(); }

// Takes the entity out of its list but leaves comId_ as it was, so the caller must assign a new id
// or be destroying the entity. A second call under the same id would find no neighbours and erase
// the map entry, losing any entities still listed there.
void CKxAcEntity::unlist() {
  if (comId_ == -1) return;
  if (comNext_) comNext_->comPrev_ = comPrev_;
  if (comPrev_) {
    comPrev_->comNext_ = comNext_;
  } else {
    // Without a predecessor this entity is the head, so the map must point to the next one; when
    // none is left the entry goes, and the map holds no null heads.
    auto it = firstOfComponent().find(comId_);
    if (it != firstOfComponent().end()) {
      if (comNext_) it->second = comNext_;
      else firstOfComponent().erase(it);
    }
  }
  comPrev_ = comNext_ = nullptr;
}

void CKxAcEntity::takeComId(int comId) {
  // An entity already on this list keeps its place; relinking is not needed.
  if (comId == comId_) return;
  unlist();
  comId_ = comId;
  if (comId_ == -1) return;
  // The subscript creates a null head for a new id, and the reference lets the last line replace
  // it. New entities go in front: if A and then B take component 7, the list runs B, A. comPrev_
  // is already null here, as a head needs.
  CKxAcEntity*& first = firstOfComponent()[comId_];
  comNext_ = first;
  if (first) first->comPrev_ = this;
  first = this;
}

void CKxAcEntity::EntitiesOfComponent(int comId, std::vector<CKxAcEntity*>& out) {
  if (comId == -1) return;
  auto it = firstOfComponent().find(comId);
  if (it == firstOfComponent().end()) return;
  // Appends to out without clearing it, so results for several components can be gathered in one
  // vector.
  for (CKxAcEntity* e = it->second; e; e = e->comNext_) out.push_back(e);
}

int CKxAcEntity::SetComId(int comId) {
  KxAssertWriteOpen(this, "CKxAcEntity::SetComId");
  if (comId != -1) {
    int type = CProjectData::Instance().componentType(comId);
    // Type 0 stands for an id the project does not know and passes. A refusal returns before
    // takeComId, so the entity keeps its former component.
    if (type != 0 && !AcceptsComType(type)) return 0;
  }
  takeComId(comId);
  return 1;
}

bool CKxAcEntity::AcceptsComType(int type) const {
  (void)type;
  return true;
}

void CKxAcEntity::InitTextPosition(double dist) {
  AcDbExtents ext;
  if (getGeomExtents(ext) != Acad::eOk) return;
  textPos_ = AcGePoint3d((ext.minPoint().x + ext.maxPoint().x) / 2, (ext.minPoint().y + ext.maxPoint().y) / 2 + dist, 0);
}

int CKxAcEntity::GetBound(AcDbPolyline& bound) const {
  std::vector<std::vector<AcGePoint3d>> outlines = GetOutlines();
  // Several pieces or a degenerate outline give 0, and bound keeps what it held.
  if (outlines.size() != 1 || outlines[0].size() < 3) return 0;
  bound.reset(false, 0);
  for (const AcGePoint3d& p : outlines[0]) bound.addVertexAt(bound.numVerts(), AcGePoint2d(p.x, p.y));
  bound.setClosed(true);
  return 1;
}

Acad::ErrorStatus CKxAcEntity::getGeomExtents(AcDbExtents& extents) const {
  AcDbExtents ext;
  for (const auto& poly : GetOutlines()) ext.addExt(kxplan::extentsOf(poly));
  // Without outline points the caller's extents stay untouched.
  if (ext.isEmpty()) return Acad::eInvalidExtents;
  extents = ext;
  return Acad::eOk;
}

bool CKxAcEntity::hitTest(const AcGePoint3d& point, double aperture) const {
  for (const auto& poly : GetOutlines())
    if (kxplan::hitsOutline(point, aperture, poly)) return true;
  return false;
}

bool CKxAcEntity::crossesBox(const AcDbExtents& box) const {
  for (const auto& poly : GetOutlines())
    if (kxplan::outlineMeetsBox(poly, box)) return true;
  return false;
}

bool CKxAcEntity::worldDraw(AcGiWorldDraw* wd) const {
  if (!wd) return false;
  wd->setStyle(DrawStyle());
  for (const auto& poly : GetOutlines())
    if (poly.size() >= 3) wd->polygon(poly.data(), static_cast<int>(poly.size()));
  // The origin means that no text position was set, so no text is drawn.
  if (textPos_ != AcGePoint3d::kOrigin) {
    // An annotation usually begins with the name already ("KL1 300*600"); the name is written
    // in front of it only when it does not.
    std::wstring text = name_;
    // Name "KL1" with annotation "300*600" draws "KL1 300*600", while "KL1 300*600" is drawn
    // unchanged. An empty name counts as a matching beginning, so the annotation then stands
    // alone.
    if (!jzbz_.empty()) text = jzbz_.rfind(name_, 0) == 0 ? jzbz_ : text + (text.empty() ? L"" : L" ") + jzbz_;
    if (!text.empty()) {
      wd->setStyle("text");
      wd->text(textPos_, kTextHeight, TextRotation(), text);
    }
  }
  return true;
}

Acad::ErrorStatus CKxAcEntity::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeInt("comId", comId_);
  filer->writeString("name", name_);
  filer->writeString("jzbz", jzbz_);
  filer->writePoint3d("textPos", textPos_);
  filer->writeBool("mirror", mirror_);
  return filer->filerStatus();
}

Acad::ErrorStatus CKxAcEntity::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  // Read into a local variable: writing comId_ directly would leave the entity on the list of its
  // former component. The type check of SetComId is not made on this path.
  int comId = comId_;
  filer->readInt("comId", comId);
  takeComId(comId);
  filer->readString("name", name_);
  filer->readString("jzbz", jzbz_);
  filer->readPoint3d("textPos", textPos_);
  filer->readBool("mirror", mirror_);
  return filer->filerStatus();
}

void CKxAcEntity::copyFieldsFrom(const AcDbObject& other) {
  AcDbEntity::copyFieldsFrom(other);
  if (const CKxAcEntity* o = CKxAcEntity::cast(&other)) {
    takeComId(o->comId_);
    name_ = o->name_;
    jzbz_ = o->jzbz_;
    textPos_ = o->textPos_;
    mirror_ = o->mirror_;
  }
}

bool CKxAcEntity::GetPlanCentreLine(AcDbPolyline&) const { return false; }

namespace {
// The closed outlines and the centre line of a component entity as plan curves.
std::vector<std::unique_ptr<AcDbPolyline>> planCurvesOf(const CKxAcEntity& e) {
  std::vector<std::unique_ptr<AcDbPolyline>> out;
  for (const auto& ring : e.GetOutlines()) {
    auto pl = std::make_unique<AcDbPolyline>();
    for (const AcGePoint3d& p : ring) pl->addVertexAt(pl->numVerts(), AcGePoint2d(p.x, p.y));
    pl->setClosed(true);
    out.push_back(std::move(pl));
  }
  auto centre = std::make_unique<AcDbPolyline>();
  // The centre line joins only when the entity has one; otherwise the empty polyline is discarded.
  if (e.GetPlanCentreLine(*centre)) out.push_back(std::move(centre));
  return out;
}
}  // namespace

Acad::ErrorStatus CKxAcEntity::intersectWith(const AcDbEntity* other, AcDb::Intersect type, AcArray<AcGePoint3d>& points) const {
  if (!other) return Acad::eNullEntityPointer;
  if (type != AcDb::kOnBothOperands) return Acad::eNotApplicable;
  auto mine = planCurvesOf(*this);
  // Owns the other entity's temporary curves, while others holds plain pointers to them, so it
  // must live until the loops below are done.
  std::vector<std::unique_ptr<AcDbPolyline>> theirs;
  std::vector<const AcDbCurve*> others;
  // An entity that is neither a curve nor a component entity leaves others empty, and the call
  // returns eOk without adding points.
  if (const AcDbCurve* c = AcDbCurve::cast(other)) others.push_back(c);
  else if (const CKxAcEntity* e = CKxAcEntity::cast(other)) {
    theirs = planCurvesOf(*e);
    for (auto& p : theirs) others.push_back(p.get());
  }
  for (auto& m : mine)
    for (const AcDbCurve* o : others) m->intersectWith(o, AcDb::kOnBothOperands, points);
  return Acad::eOk;
}
