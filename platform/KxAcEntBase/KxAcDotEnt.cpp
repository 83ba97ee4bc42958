// The dot-type component entity: insertion point, direction, size and elevations.
#include "KxAcEntBase/KxAcDotEnt.h"

#include <cmath>

#include "KxAcEntBase/PlanGeom.h"
#include "arx/db/Filer.h"
#include "arx/ge/Matrix3d.h"
#include "KxAcEntBase/WriteOpen.h"

// Places a rectangle in plan from an insertion point, a direction and two sizes, and files these
// with the elevations. The direction is kept as a plan unit vector: setting, transforming and
// reading all go through SetDirection, while copying takes over one that is already in that form.
ACRX_DEFINE_MEMBERS(CKxAcDotEnt, CKxAcEntity, L"KXACDOTENT")

CKxAcDotEnt::CKxAcDotEnt() = default;
CKxAcDotEnt::~CKxAcDotEnt() = default;

// Drops z and scales to unit length: (3, 4, 7) becomes (0.6, 0.8, 0). A vector without a plan part
// leaves the old direction.
void CKxAcDotEnt::SetDirection(const AcGeVector3d& dir) {
  KxAssertWriteOpen(this, "CKxAcDotEnt::SetDirection");
  AcGeVector3d d(dir.x, dir.y, 0);
  double len = d.length();
  // A unit vector is kept as given, so that a filed direction reads back bit for bit.
  if (len > 0) dir_ = std::fabs(len - 1) <= 1e-12 ? d : d / len;
}

std::vector<std::vector<AcGePoint3d>> CKxAcDotEnt::GetOutlines() const {
  return {kxplan::rectangle(insertPt_, dir_, sizeAlong_, sizeAcross_)};
}

Acad::ErrorStatus CKxAcDotEnt::transformBy(const AcGeMatrix3d& m) {
  AcGeVector3d x(1, 0, 0), y(0, 1, 0);
  x.transformBy(m);
  y.transformBy(m);
  // The square root of the plan area factor: a uniform scale of 2 gives area 4 and size factor 2.
  // The absolute value keeps the sizes positive under a mirror, whose determinant is negative.
  double scale = std::sqrt(std::fabs(x.x * y.y - x.y * y.x));
  insertPt_.transformBy(m);
  AcGeVector3d d = dir_;
  d.transformBy(m);
  SetDirection(d);
  sizeAlong_ *= scale;
  sizeAcross_ *= scale;
  return Acad::eOk;
}

Acad::ErrorStatus CKxAcDotEnt::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = CKxAcEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writePoint3d("insertPt", insertPt_);
  filer->writeVector3d("direction", dir_);
  filer->writeDouble("sizeAlong", sizeAlong_);
  filer->writeDouble("sizeAcross", sizeAcross_);
  filer->writeInt("bgMode", bgMode_);
  filer->writeDouble("dingBG", dingBG_);
  filer->writeDouble("diBG", diBG_);
  return filer->filerStatus();
}

Acad::ErrorStatus CKxAcDotEnt::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = CKxAcEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  filer->readPoint3d("insertPt", insertPt_);
  AcGeVector3d d;
  if (filer->readVector3d("direction", d)) {
    // SetDirection would silently keep the old direction here, so a zero plan vector is reported
    // instead; the reads below still run before the status is returned.
    if (std::hypot(d.x, d.y) <= 0) filer->setError("direction: expected a plan vector that is not zero");
    else SetDirection(d);
  }
  filer->readDouble("sizeAlong", sizeAlong_);
  filer->readDouble("sizeAcross", sizeAcross_);
  filer->readInt("bgMode", bgMode_);
  filer->readDouble("dingBG", dingBG_);
  filer->readDouble("diBG", diBG_);
  return filer->filerStatus();
}

void CKxAcDotEnt::copyFieldsFrom(const AcDbObject& other) {
  CKxAcEntity::copyFieldsFrom(other);
  if (const CKxAcDotEnt* o = CKxAcDotEnt::cast(&other)) {
    insertPt_ = o->insertPt_;
    dir_ = o->dir_;
    sizeAlong_ = o->sizeAlong_;
    sizeAcross_ = o->sizeAcross_;
    bgMode_ = o->bgMode_;
    dingBG_ = o->dingBG_;
    diBG_ = o->diBG_;
  }
}
