// The dot entity with its own outline.
#include "KxAcEntBase/KxAcDotPolyEnt.h"

#include <cmath>

#include "KxAcEntBase/PlanGeom.h"
#include "arx/db/Filer.h"
#include "arx/db/Polyline.h"
#include "arx/ge/Matrix3d.h"
#include "KxAcEntBase/WriteOpen.h"

// Keeps a closed plan outline as two parallel arrays, where bulge i shapes the segment from vertex
// i to the next and the last segment returns to vertex 0. SetJmActual fills them; GetOutlines then
// turns arcs into chords, while GetBound hands them on as bulges. With fewer than three vertices
// both answer with the base class's rectangle. Moving, filing and copying run the base class first
// and then treat vertices and bulges together, so that the arrays stay equally long.
ACRX_DEFINE_MEMBERS(CKxAcDotPolyEnt, CKxAcDotEnt, L"KXACDOTPOLYENT")

CKxAcDotPolyEnt::CKxAcDotPolyEnt() = default;
CKxAcDotPolyEnt::~CKxAcDotPolyEnt() = default;

void CKxAcDotPolyEnt::SetJmActual(const AcDbPolyline& outline, const AcGePoint3d& insertPt) {
  KxAssertWriteOpen(this, "CKxAcDotPolyEnt::SetJmActual");
  pts_.clear();
  bulges_.clear();
  if (outline.numVerts() >= 3) {
    for (unsigned i = 0; i < outline.numVerts(); ++i) {
      AcGePoint3d p;
      double b = 0;
      outline.getPointAt(i, p);
      outline.getBulgeAt(i, b);
      // The height is dropped here, because pts_ holds plan points with z = 0.
      pts_.push_back(AcGePoint3d(p.x, p.y, 0));
      bulges_.push_back(b);
    }
  }
  SetInsertPt(insertPt);
}

std::vector<std::vector<AcGePoint3d>> CKxAcDotPolyEnt::GetOutlines() const {
  if (!HasOwnOutline()) return CKxAcDotEnt::GetOutlines();
  kxplan::Polygon poly;
  for (size_t i = 0; i < pts_.size(); ++i) {
    const AcGePoint3d& a = pts_[i];
    const AcGePoint3d& b = pts_[(i + 1) % pts_.size()];
    int k = kxplan::chordCount(a, b, bulges_[i]);
    // A segment gives its start and inner chord points but not its end, which the next segment
    // adds: k = 4 gives the parameters 0, 0.25, 0.5 and 0.75.
    for (int j = 0; j < k; ++j) poly.push_back(kxplan::pointAt(a, b, bulges_[i], static_cast<double>(j) / k));
  }
  return {poly};
}

int CKxAcDotPolyEnt::GetBound(AcDbPolyline& bound) const {
  if (!HasOwnOutline()) return CKxAcDotEnt::GetBound(bound);
  bound.reset(false, 0);
  for (size_t i = 0; i < pts_.size(); ++i)
    bound.addVertexAt(static_cast<unsigned>(i), AcGePoint2d(pts_[i].x, pts_[i].y), bulges_[i]);
  bound.setClosed(true);
  return 1;
}

Acad::ErrorStatus CKxAcDotPolyEnt::transformBy(const AcGeMatrix3d& m) {
  Acad::ErrorStatus es = CKxAcDotEnt::transformBy(m);
  if (es != Acad::eOk) return es;
  AcGeVector3d x(1, 0, 0), y(0, 1, 0);
  x.transformBy(m);
  y.transformBy(m);
  // A negative determinant of the transformed axes means a reflection: (-1, 0) and (0, 1) give -1.
  // The vertex order stays, so the arcs would curve to the wrong side if their signs did not flip.
  bool mirrored = x.x * y.y - x.y * y.x < 0;
  for (size_t i = 0; i < pts_.size(); ++i) {
    pts_[i].transformBy(m);
    pts_[i].z = 0;
    if (mirrored) bulges_[i] = -bulges_[i];
  }
  return Acad::eOk;
}

Acad::ErrorStatus CKxAcDotPolyEnt::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = CKxAcDotEnt::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // [x, y, bulge] per vertex.
  std::vector<double> flat;
  for (size_t i = 0; i < pts_.size(); ++i) {
    flat.push_back(pts_[i].x);
    flat.push_back(pts_[i].y);
    flat.push_back(bulges_[i]);
  }
  filer->writeDoubles("outline", flat);
  return filer->filerStatus();
}

Acad::ErrorStatus CKxAcDotPolyEnt::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = CKxAcDotEnt::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  std::vector<double> flat;
  if (!filer->readDoubles("outline", flat)) return filer->filerStatus();
  // Tested before the old outline is cleared, so a malformed list leaves it in place. Nine numbers
  // make three vertices; an empty list is valid and means no own outline.
  if (flat.size() % 3 != 0) {
    filer->setError("outline: expected x, y and bulge for each vertex");
    return filer->filerStatus();
  }
  pts_.clear();
  bulges_.clear();
  for (size_t i = 0; i + 2 < flat.size(); i += 3) {
    pts_.push_back(AcGePoint3d(flat[i], flat[i + 1], 0));
    bulges_.push_back(flat[i + 2]);
  }
  return filer->filerStatus();
}

void CKxAcDotPolyEnt::copyFieldsFrom(const AcDbObject& other) {
  CKxAcDotEnt::copyFieldsFrom(other);
  if (const CKxAcDotPolyEnt* o = CKxAcDotPolyEnt::cast(&other)) {
    pts_ = o->pts_;
    bulges_ = o->bulges_;
  }
}
