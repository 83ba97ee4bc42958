// The slab entity: outline, top plane and thickness.
#include "KxAcEntBase/KxAcBan.h"

#include <cmath>

#include "arx/db/Filer.h"
#include "arx/ge/Matrix3d.h"

ACRX_DEFINE_CREATABLE(CKxAcBan, CKxAcEntity, L"KXACBAN")

CKxAcBan::CKxAcBan() = default;

CKxAcBan::CKxAcBan(const std::vector<AcGePoint3d>& outline, double top, double thickness) : top_(top), thickness_(thickness) {
  for (const AcGePoint3d& p : outline) outline_.emplace_back(p.x, p.y, 0);
}

CKxAcBan::~CKxAcBan() = default;

void CKxAcBan::SetTopPlane(double top, const AcGeVector3d& normal) {
  if (normal.isZeroLength() || std::fabs(normal.z) < 1e-12) return;
  top_ = top;
  normal_ = normal.z < 0 ? -normal.normal() : normal.normal();
}

AcGePlane CKxAcBan::GetTopPlane() const {
  const AcGePoint3d origin = outline_.empty() ? AcGePoint3d(0, 0, top_) : AcGePoint3d(outline_.front().x, outline_.front().y, top_);
  return AcGePlane(origin, normal_);
}

double CKxAcBan::GetTopAt(const AcGePoint3d& p) const {
  return AcGePoint3d(p.x, p.y, 0).project(GetTopPlane(), AcGeVector3d(0, 0, 1)).z;
}

std::vector<std::vector<AcGePoint3d>> CKxAcBan::GetOutlines() const { return {outline_}; }

Acad::ErrorStatus CKxAcBan::transformBy(const AcGeMatrix3d& m) {
  for (AcGePoint3d& p : outline_) {
    p.transformBy(m);
    p.z = 0;
  }
  return Acad::eOk;
}

Acad::ErrorStatus CKxAcBan::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = CKxAcEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  std::vector<double> xy;
  for (const AcGePoint3d& p : outline_) {
    xy.push_back(p.x);
    xy.push_back(p.y);
  }
  filer->writeDoubles("outline", xy);
  filer->writeDouble("top", top_);
  filer->writeVector3d("normal", normal_);
  filer->writeDouble("thickness", thickness_);
  return filer->filerStatus();
}

Acad::ErrorStatus CKxAcBan::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = CKxAcEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  std::vector<double> xy;
  if (filer->readDoubles("outline", xy)) {
    if (xy.size() % 2 != 0) {
      filer->setError("outline: expected pairs of plan coordinates");
      return filer->filerStatus();
    }
    outline_.clear();
    for (size_t i = 0; i + 1 < xy.size(); i += 2) outline_.emplace_back(xy[i], xy[i + 1], 0);
  }
  filer->readDouble("top", top_);
  AcGeVector3d n = normal_;
  if (filer->readVector3d("normal", n)) {
    if (n.isZeroLength() || std::fabs(n.z) < 1e-12) {
      filer->setError("normal: expected an upward normal with a vertical part");
      return filer->filerStatus();
    }
    normal_ = n.normal();
  }
  filer->readDouble("thickness", thickness_);
  return filer->filerStatus();
}

void CKxAcBan::copyFieldsFrom(const AcDbObject& other) {
  CKxAcEntity::copyFieldsFrom(other);
  if (const CKxAcBan* o = CKxAcBan::cast(&other)) {
    outline_ = o->outline_;
    top_ = o->top_;
    normal_ = o->normal_;
    thickness_ = o->thickness_;
  }
}
