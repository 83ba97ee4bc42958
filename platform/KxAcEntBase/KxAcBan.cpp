// The slab entity: outline, top plane and thickness.
#include "KxAcEntBase/KxAcBan.h"

#include <cmath>

#include "arx/db/Filer.h"
#include "arx/ge/Matrix3d.h"

// Keeps a slab as a plan outline at z 0 plus a top plane and a thickness, and answers heights from
// these. The outline's first vertex anchors the plane: dingBG_ is the height there, so giving a
// tilted slab another first vertex also moves its plane. SetTopPlane and the file reader both keep
// the normal at unit length and pointing up.
ACRX_DEFINE_CREATABLE(CKxAcBan, CKxAcEntity, L"KXACBAN")

CKxAcBan::CKxAcBan() = default;

CKxAcBan::CKxAcBan(const AcArray<AcGePoint3d>& outline, double top, double thickness) : dingBG_(top), thickness_(thickness) {
  SetVertices(outline);
}

CKxAcBan::CKxAcBan(const std::vector<AcGePoint3d>& outline, double top, double thickness) : dingBG_(top), thickness_(thickness) {
  for (const AcGePoint3d& p : outline) vertices_.append(AcGePoint3d(p.x, p.y, 0));
}

CKxAcBan::~CKxAcBan() = default;

void CKxAcBan::SetVertices(const AcArray<AcGePoint3d>& pts) {
  KxAssertWriteOpen(this, "CKxAcBan::SetVertices");
  vertices_.removeAll();
  for (const AcGePoint3d& p : pts) vertices_.append(AcGePoint3d(p.x, p.y, 0));
}

void CKxAcBan::SetTopPlane(double top, const AcGeVector3d& normal) {
  KxAssertWriteOpen(this, "CKxAcBan::SetTopPlane");
  // A plane without a vertical part has no single height over a plan point, so such a normal
  // leaves both the top and the old normal unchanged.
  if (normal.isZeroLength() || std::fabs(normal.z) < 1e-12) return;
  dingBG_ = top;
  normal_ = normal.z < 0 ? -normal.normal() : normal.normal();
}

AcGePlane CKxAcBan::GetTopPlane() const {
  const AcGePoint3d origin = vertices_.isEmpty() ? AcGePoint3d(0, 0, dingBG_) : AcGePoint3d(vertices_[0].x, vertices_[0].y, dingBG_);
  return AcGePlane(origin, normal_);
}

double CKxAcBan::GetTopAt(const AcGePoint3d& p) const {
  // Follows the vertical through p to the plane. With dingBG_ 100 over a first vertex at (0, 0)
  // and a normal along (-0.1, 0, 1), the top at x 1000 is 200.
  return AcGePoint3d(p.x, p.y, 0).project(GetTopPlane(), AcGeVector3d(0, 0, 1)).z;
}

std::vector<std::vector<AcGePoint3d>> CKxAcBan::GetOutlines() const {
  if (vertices_.length() < 3) return {};
  std::vector<AcGePoint3d> ring(vertices_.begin(), vertices_.end());
  return {ring};
}

Acad::ErrorStatus CKxAcBan::transformBy(const AcGeMatrix3d& m) {
  for (AcGePoint3d& p : vertices_) {
    p.transformBy(m);
    p.z = 0;
  }
  return Acad::eOk;
}

Acad::ErrorStatus CKxAcBan::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = CKxAcEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  std::vector<double> xy;
  for (const AcGePoint3d& p : vertices_) {
    xy.push_back(p.x);
    xy.push_back(p.y);
  }
  filer->writeDoubles("outline", xy);
  filer->writeDouble("dingBG", dingBG_);
  // A level slab files no normal, so a new slab reading it back stays at the default (0, 0, 1).
  if (normal_.x != 0 || normal_.y != 0) filer->writeVector3d("normal", normal_);
  filer->writeDouble("thickness", thickness_);
  return filer->filerStatus();
}

Acad::ErrorStatus CKxAcBan::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = CKxAcEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  std::vector<double> xy;
  if (filer->readDoubles("outline", xy)) {
    // Checked before SetVertices, so a bad list leaves the old outline in place: 4 numbers are too
    // few, 7 leave an x without its y.
    if (xy.size() % 2 != 0 || xy.size() < 6) {
      filer->setError("outline: expected at least three x, y pairs");
      return filer->filerStatus();
    }
    AcArray<AcGePoint3d> pts;
    for (size_t i = 0; i < xy.size(); i += 2) pts.append(AcGePoint3d(xy[i], xy[i + 1], 0));
    SetVertices(pts);
  }
  filer->readDouble("dingBG", dingBG_);
  AcGeVector3d n = normal_;
  if (filer->has("normal") && filer->readVector3d("normal", n)) {
    // SetTopPlane ignores such a normal; reading reports it as an error.
    if (n.isZeroLength() || std::fabs(n.z) < 1e-12) {
      filer->setError("normal: expected an upward normal with a vertical part");
      return filer->filerStatus();
    }
    normal_ = n.z < 0 ? -n.normal() : n.normal();
  }
  filer->readDouble("thickness", thickness_);
  return filer->filerStatus();
}

void CKxAcBan::copyFieldsFrom(const AcDbObject& other) {
  CKxAcEntity::copyFieldsFrom(other);
  if (const CKxAcBan* o = CKxAcBan::cast(&other)) {
    vertices_ = o->vertices_;
    dingBG_ = o->dingBG_;
    normal_ = o->normal_;
    thickness_ = o->thickness_;
  }
}
