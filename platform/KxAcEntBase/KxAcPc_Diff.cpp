// The opening along a centre line of several segments.
#include "KxAcEntBase/KxAcPc_Diff.h"

#include <cmath>

#include "KxAcEntBase/PlanGeom.h"
#include "arx/db/Filer.h"
#include "arx/db/Polyline.h"
#include "arx/ge/Matrix3d.h"
#include "KxAcEntBase/WriteOpen.h"

// Models an opening as a chain of plan segments, straight or arc, with one width spread evenly
// about the line. Vertices and bulges are parallel lists: both empty, or one bulge fewer than
// vertices. SetCentPoly, dwgInFields and copyFieldsFrom each replace both lists together, because
// the loops index bulges_[i] unchecked. Outlines and extents are worked out from the lists on each
// call through kxplan, so nothing has to be refreshed after a change.
ACRX_DEFINE_CREATABLE(CKxAcPc_Diff, CKxAcEntity, L"KXACPCDIFF")

CKxAcPc_Diff::CKxAcPc_Diff() = default;
CKxAcPc_Diff::~CKxAcPc_Diff() = default;

void CKxAcPc_Diff::SetCentPoly(const AcDbPolyline& centre) {
  KxAssertWriteOpen(this, "CKxAcPc_Diff::SetCentPoly");
  pts_.clear();
  bulges_.clear();
  if (centre.numVerts() < 2) return;
  for (unsigned i = 0; i < centre.numVerts(); ++i) {
    AcGePoint3d p;
    centre.getPointAt(i, p);
    pts_.push_back(AcGePoint3d(p.x, p.y, 0));
    // The last vertex's bulge would belong to a closing segment, so it is dropped: three vertices
    // give two bulges.
    if (i + 1 < centre.numVerts()) {
      double b = 0;
      centre.getBulgeAt(i, b);
      bulges_.push_back(b);
    }
  }
}

void CKxAcPc_Diff::GetCentPoly(AcDbPolyline& centre) const {
  centre.reset(false, 0);
  // A polyline vertex carries its own bulge, so the last vertex, which starts no segment here,
  // gets 0.
  for (size_t i = 0; i < pts_.size(); ++i)
    centre.addVertexAt(static_cast<unsigned>(i), AcGePoint2d(pts_[i].x, pts_[i].y), i < bulges_.size() ? bulges_[i] : 0.0);
  centre.setClosed(false);
}

std::vector<std::vector<AcGePoint3d>> CKxAcPc_Diff::GetOutlines() const {
  std::vector<std::vector<AcGePoint3d>> out;
  // Writing i + 1 < size() keeps an empty list from wrapping round, as size() - 1 would. Each band
  // ends square at its vertices; neighbours are not mitred or merged.
  for (size_t i = 0; i + 1 < pts_.size(); ++i) out.push_back(kxplan::bandOutline(pts_[i], pts_[i + 1], bulges_[i], width_ / 2, width_ / 2));
  return out;
}

Acad::ErrorStatus CKxAcPc_Diff::getGeomExtents(AcDbExtents& extents) const {
  extents = AcDbExtents();
  for (size_t i = 0; i + 1 < pts_.size(); ++i) {
    AcDbExtents e = kxplan::bandExtents(pts_[i], pts_[i + 1], bulges_[i], width_ / 2, width_ / 2);
    if (!e.isEmpty()) {
      extents.addPoint(e.minPoint());
      extents.addPoint(e.maxPoint());
    }
  }
  return extents.isEmpty() ? Acad::eInvalidExtents : Acad::eOk;
}

Acad::ErrorStatus CKxAcPc_Diff::transformBy(const AcGeMatrix3d& m) {
  AcGeVector3d x(1, 0, 0), y(0, 1, 0);
  x.transformBy(m);
  y.transformBy(m);
  // The determinant of the plan axes gives both the handedness and the area scale. Mirroring in
  // the x axis gives -1: a bulge of 0.5 becomes -0.5 and the width stays. Scaling by 2 gives 4, so
  // a width of 240 becomes 480.
  double det = x.x * y.y - x.y * y.x;
  for (AcGePoint3d& p : pts_) {
    p.transformBy(m);
    p.z = 0;
  }
  if (det < 0)
    for (double& b : bulges_) b = -b;
  width_ *= std::sqrt(std::fabs(det));
  return Acad::eOk;
}

Acad::ErrorStatus CKxAcPc_Diff::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = CKxAcEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // [x, y] per vertex, then the bulges.
  std::vector<double> flat;
  for (const AcGePoint3d& p : pts_) {
    flat.push_back(p.x);
    flat.push_back(p.y);
  }
  filer->writeDoubles("centre", flat);
  filer->writeDoubles("bulges", bulges_);
  filer->writeDouble("width", width_);
  return filer->filerStatus();
}

Acad::ErrorStatus CKxAcPc_Diff::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = CKxAcEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  std::vector<double> flat, bulges;
  if (!filer->readDoubles("centre", flat) || !filer->readDoubles("bulges", bulges)) return filer->filerStatus();
  size_t n = flat.size() / 2;
  // Three vertices need six numbers and two bulges; an empty line needs none of either. The check
  // comes before the members are touched, so a malformed record leaves the old centre line in
  // place.
  if (flat.size() % 2 != 0 || n == 1 || bulges.size() != (n ? n - 1 : 0)) {
    filer->setError("centre: expected x and y of two or more vertices and one bulge per segment");
    return filer->filerStatus();
  }
  pts_.clear();
  for (size_t i = 0; i < n; ++i) pts_.push_back(AcGePoint3d(flat[2 * i], flat[2 * i + 1], 0));
  bulges_ = bulges;
  filer->readDouble("width", width_);
  return filer->filerStatus();
}

void CKxAcPc_Diff::copyFieldsFrom(const AcDbObject& other) {
  CKxAcEntity::copyFieldsFrom(other);
  if (const CKxAcPc_Diff* o = CKxAcPc_Diff::cast(&other)) {
    pts_ = o->pts_;
    bulges_ = o->bulges_;
    width_ = o->width_;
  }
}
