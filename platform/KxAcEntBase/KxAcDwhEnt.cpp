// The opening entity: its border along the host wall and the host walls.
#include "KxAcEntBase/KxAcDwhEnt.h"

#include <cmath>

#include "KxAcEntBase/PlanGeom.h"
#include "arx/db/Filer.h"
#include "arx/db/IdMapping.h"
#include "arx/db/Polyline.h"
#include "arx/ge/Matrix3d.h"
#include "KxAcEntBase/WriteOpen.h"

// Models an opening as one line or arc segment with a width centred on it, plus a list of host
// wall ids. Outline, extents, length and centre line are computed from the segment on each call,
// so nothing derived has to be refreshed after SetBorder or a transform. The wall ids are only
// stored here; after a clone, translateIds must run to replace the copied ids.
ACRX_DEFINE_CREATABLE(CKxAcDwhEnt, CKxAcEntity, L"KXACDWHENT")

CKxAcDwhEnt::CKxAcDwhEnt() = default;

CKxAcDwhEnt::CKxAcDwhEnt(const AcGePoint3d& begin, const AcGePoint3d& end, double width, double bulge)
    : begin_(begin), end_(end), bulge_(bulge), width_(width) {}

CKxAcDwhEnt::~CKxAcDwhEnt() = default;

void CKxAcDwhEnt::SetBorder(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge) {
  KxAssertWriteOpen(this, "CKxAcDwhEnt::SetBorder");
  begin_ = begin;
  end_ = end;
  bulge_ = bulge;
}

// Follows the arc: a chord of 1000 with bulge 1, a half circle, gives about 1571, and with bulge 0
// it gives 1000.
double CKxAcDwhEnt::GetLength() const { return kxplan::segmentLength(begin_, end_, bulge_); }

void CKxAcDwhEnt::AddQiang(AcDbObjectId wall) {
  KxAssertWriteOpen(this, "CKxAcDwhEnt::AddQiang");
  int i = 0;
  // A wall already listed is not added again and keeps its place in the order.
  if (!walls_.find(wall, i)) walls_.append(wall);
}

void CKxAcDwhEnt::GetCentPoly(AcDbPolyline& centre) const {
  centre.reset(false, 0);
  // A vertex's bulge belongs to the segment leaving it, so the first vertex carries it; no segment
  // leaves the last one.
  centre.addVertexAt(0, AcGePoint2d(begin_.x, begin_.y), bulge_);
  centre.addVertexAt(1, AcGePoint2d(end_.x, end_.y), 0);
}

std::vector<std::vector<AcGePoint3d>> CKxAcDwhEnt::GetOutlines() const {
  return {kxplan::bandOutline(begin_, end_, bulge_, width_ / 2, width_ / 2)};
}

Acad::ErrorStatus CKxAcDwhEnt::getGeomExtents(AcDbExtents& extents) const {
  // Computed from the band itself, not from the chorded outline as in the base class.
  extents = kxplan::bandExtents(begin_, end_, bulge_, width_ / 2, width_ / 2);
  return extents.isEmpty() ? Acad::eInvalidExtents : Acad::eOk;
}

Acad::ErrorStatus CKxAcDwhEnt::transformBy(const AcGeMatrix3d& m) {
  AcGeVector3d x(1, 0, 0), y(0, 1, 0);
  x.transformBy(m);
  y.transformBy(m);
  double det = x.x * y.y - x.y * y.x;
  begin_.transformBy(m);
  end_.transformBy(m);
  // The determinant is the area scale in plan, so its root scales a length: doubling both axes
  // gives 4, and a width of 200 becomes 400. A pure mirror gives -1, which keeps the width but
  // turns the bulge.
  width_ *= std::sqrt(std::fabs(det));
  if (det < 0) bulge_ = -bulge_;
  return Acad::eOk;
}

Acad::ErrorStatus CKxAcDwhEnt::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = CKxAcEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writePoint3d("begin", begin_);
  filer->writePoint3d("end", end_);
  filer->writeDouble("bulge", bulge_);
  filer->writeDouble("width", width_);
  filer->writeObjectIds("walls", walls_);
  return filer->filerStatus();
}

Acad::ErrorStatus CKxAcDwhEnt::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = CKxAcEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  filer->readPoint3d("begin", begin_);
  filer->readPoint3d("end", end_);
  filer->readDouble("bulge", bulge_);
  filer->readDouble("width", width_);
  filer->readObjectIds("walls", walls_);
  return filer->filerStatus();
}

void CKxAcDwhEnt::copyFieldsFrom(const AcDbObject& other) {
  CKxAcEntity::copyFieldsFrom(other);
  if (const CKxAcDwhEnt* o = CKxAcDwhEnt::cast(&other)) {
    begin_ = o->begin_;
    end_ = o->end_;
    bulge_ = o->bulge_;
    width_ = o->width_;
    walls_ = o->walls_;
  }
}

void CKxAcDwhEnt::translateIds(const AcDbIdMapping& map) {
  CKxAcEntity::translateIds(map);
  // The ids are replaced in place, so the walls keep their order.
  for (int i = 0; i < walls_.length(); ++i) walls_[i] = map.translate(walls_[i]);
}
