// The line-type component entity: centre line with bulges, width and left width.
#include "KxAcEntBase/KxAcLineEnt.h"

#include <cmath>
#include <stdexcept>

#include "KxAcEntBase/PlanGeom.h"
#include "arx/db/Filer.h"
#include "arx/db/Polyline.h"
#include "arx/ge/Matrix3d.h"
#include "KxAcEntBase/WriteOpen.h"

// Holds a centre line as a list of vertices and a list of segment bulges one entry shorter, and
// builds bands, boundary, extents and stored fields from the two. setVertices sets both lists
// together, and the loops over segments rely on that when they read vertex i + 1. The right width
// is not stored but follows from the width and the left width, so scaling, mirroring and width
// changes must keep those two in step.
ACRX_DEFINE_MEMBERS(CKxAcLineEnt, CKxAcEntity, L"KXACLINEENT")

CKxAcLineEnt::CKxAcLineEnt() = default;
CKxAcLineEnt::~CKxAcLineEnt() = default;

void CKxAcLineEnt::setWidth(double width) {
  KxAssertWriteOpen(this, "CKxAcLineEnt::setWidth");
  // This must run before width_ is overwritten, since the ratio needs the old width. A width of
  // 200 with 50 on the left, set to 300, gives 75. With no width yet there is no ratio, and the
  // entity starts centred.
  leftWidth_ = width_ > 0 ? leftWidth_ * width / width_ : width / 2;
  width_ = width;
}

void CKxAcLineEnt::checkVertex(int i) const {
  if (i < 0 || i >= numVerts()) throw std::out_of_range("CKxAcLineEnt: vertex index " + std::to_string(i));
}

void CKxAcLineEnt::checkSegment(int i) const {
  // The last vertex starts no segment, so with three vertices the valid indices are 0 and 1.
  if (i < 0 || i >= static_cast<int>(bulges_.size())) throw std::out_of_range("CKxAcLineEnt: segment index " + std::to_string(i));
}

AcGePoint3d CKxAcLineEnt::getPointAt(int i) const {
  checkVertex(i);
  return points_[static_cast<size_t>(i)];
}

// The start and end setters come through this virtual method, so an override governs them too.
// Without vertices setEndPoint passes -1, which throws here.
void CKxAcLineEnt::setPointAt(int i, const AcGePoint3d& p) {
  KxAssertWriteOpen(this, "CKxAcLineEnt::setPointAt");
  checkVertex(i);
  points_[static_cast<size_t>(i)] = p;
}

double CKxAcLineEnt::getBulgeAt(int i) const {
  checkSegment(i);
  return bulges_[static_cast<size_t>(i)];
}

void CKxAcLineEnt::setBulgeAt(int i, double bulge) {
  KxAssertWriteOpen(this, "CKxAcLineEnt::setBulgeAt");
  checkSegment(i);
  bulges_[static_cast<size_t>(i)] = bulge;
}

void CKxAcLineEnt::setVertices(const std::vector<AcGePoint3d>& points, const std::vector<double>& bulges) {
  KxAssertWriteOpen(this, "CKxAcLineEnt::setVertices");
  points_ = points;
  // The test on the size keeps the unsigned subtraction from wrapping when there are no points.
  // Surplus bulges are ignored by the loop below.
  bulges_.assign(points.size() > 1 ? points.size() - 1 : 0, 0.0);
  for (size_t i = 0; i < bulges_.size() && i < bulges.size(); ++i) bulges_[i] = bulges[i];
}

double CKxAcLineEnt::GetCenterLength() const {
  double len = 0;
  for (size_t i = 0; i < bulges_.size(); ++i) len += kxplan::segmentLength(points_[i], points_[i + 1], bulges_[i]);
  return len;
}

void CKxAcLineEnt::GetPolyCent(AcDbPolyline& centre) const {
  centre.reset(false, 0);
  for (size_t i = 0; i < points_.size(); ++i)
    centre.addVertexAt(centre.numVerts(), AcGePoint2d(points_[i].x, points_[i].y), i < bulges_.size() ? bulges_[i] : 0.0);
}

int CKxAcLineEnt::GetBound(AcDbPolyline& bound) const {
  // The four-corner boundary fits one segment; any other count is left to the base class.
  if (bulges_.size() != 1) return CKxAcEntity::GetBound(bound);
  const AcGePoint3d &b = points_[0], &e = points_[1];
  const double bulge = bulges_[0];
  // Offset arcs are concentric with the same sweep, so they keep the bulge (negated backwards).
  AcGeVector3d nb = kxplan::leftNormalAt(b, e, bulge, 0), ne = kxplan::leftNormalAt(b, e, bulge, 1);
  double r = GetRightWidth(), l = leftWidth_;
  bound.reset(false, 0);
  // For a line from (0, 0) to (1000, 0) with width 200 and left width 50, r is 150 and the corners
  // run (0, -150), (1000, -150), (1000, 50), (0, 50). The two caps carry bulge 0.
  bound.addVertexAt(0, AcGePoint2d(b.x - nb.x * r, b.y - nb.y * r), bulge);
  bound.addVertexAt(1, AcGePoint2d(e.x - ne.x * r, e.y - ne.y * r), 0);
  bound.addVertexAt(2, AcGePoint2d(e.x + ne.x * l, e.y + ne.y * l), -bulge);
  bound.addVertexAt(3, AcGePoint2d(b.x + nb.x * l, b.y + nb.y * l), 0);
  bound.setClosed(true);
  return 1;
}

std::vector<std::vector<AcGePoint3d>> CKxAcLineEnt::GetOutlines() const {
  std::vector<std::vector<AcGePoint3d>> out;
  for (size_t i = 0; i < bulges_.size(); ++i)
    out.push_back(kxplan::bandOutline(points_[i], points_[i + 1], bulges_[i], leftWidth_, GetRightWidth()));
  return out;
}

Acad::ErrorStatus CKxAcLineEnt::getGeomExtents(AcDbExtents& extents) const {
  AcDbExtents ext;
  for (size_t i = 0; i < bulges_.size(); ++i)
    ext.addExt(kxplan::bandExtents(points_[i], points_[i + 1], bulges_[i], leftWidth_, GetRightWidth()));
  // Fewer than two vertices give no segment and so no extents; the caller's value is then left
  // alone.
  if (ext.isEmpty()) return Acad::eInvalidExtents;
  extents = ext;
  return Acad::eOk;
}

Acad::ErrorStatus CKxAcLineEnt::transformBy(const AcGeMatrix3d& m) {
  // A mirroring turns counter-clockwise arcs clockwise and swaps the faces.
  AcGeVector3d x(1, 0, 0), y(0, 1, 0);
  x.transformBy(m);
  y.transformBy(m);
  bool mirrors = x.x * y.y - x.y * y.x < 0;
  for (AcGePoint3d& p : points_) p.transformBy(m);
  // The root of the area factor is the length factor, taken without sign so that a mirroring does
  // not make the widths negative.
  double scale = std::sqrt(std::fabs(x.x * y.y - x.y * y.x));
  width_ *= scale;
  leftWidth_ *= scale;
  if (mirrors) {
    for (double& b : bulges_) b = -b;
    // Both widths are already scaled here, so the difference is the old right width in new units:
    // 200 with 50 on the left becomes 150 on the left.
    leftWidth_ = width_ - leftWidth_;
  }
  return Acad::eOk;
}

Acad::ErrorStatus CKxAcLineEnt::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = CKxAcEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  std::vector<double> verts;
  for (size_t i = 0; i < points_.size(); ++i) {
    verts.push_back(points_[i].x);
    verts.push_back(points_[i].y);
    verts.push_back(points_[i].z);
    // Every vertex writes four numbers, the last one with a filler bulge, so the reader can step
    // in fixed groups.
    verts.push_back(i < bulges_.size() ? bulges_[i] : 0.0);
  }
  // x, y, z, bulge of the segment that starts there (0 at the last vertex).
  filer->writeDoubles("vertices", verts);
  filer->writeDouble("width", width_);
  filer->writeDouble("leftWidth", leftWidth_);
  return filer->filerStatus();
}

Acad::ErrorStatus CKxAcLineEnt::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = CKxAcEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  std::vector<double> verts;
  // The centre line is replaced only when the numbers were read and their count fits; otherwise
  // the present vertices stay.
  if (filer->readDoubles("vertices", verts)) {
    if (verts.size() % 4 != 0 || verts.size() < 8) {
      filer->setError("vertices: expected groups of x, y, z, bulge for at least two vertices");
    } else {
      std::vector<AcGePoint3d> pts;
      std::vector<double> bulges;
      for (size_t i = 0; i < verts.size(); i += 4) {
        pts.emplace_back(verts[i], verts[i + 1], verts[i + 2]);
        // The bulge of the last group belongs to no segment and is dropped: 12 numbers give 3
        // points and 2 bulges.
        if (i + 4 < verts.size()) bulges.push_back(verts[i + 3]);
      }
      setVertices(pts, bulges);
    }
  }
  filer->readDouble("width", width_);
  // Both widths go straight into the fields. setWidth would rescale the left width in proportion
  // and change the stored value.
  filer->readDouble("leftWidth", leftWidth_);
  return filer->filerStatus();
}

void CKxAcLineEnt::copyFieldsFrom(const AcDbObject& other) {
  CKxAcEntity::copyFieldsFrom(other);
  if (const CKxAcLineEnt* o = CKxAcLineEnt::cast(&other)) {
    points_ = o->points_;
    bulges_ = o->bulges_;
    width_ = o->width_;
    leftWidth_ = o->leftWidth_;
  }
}
