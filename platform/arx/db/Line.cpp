// The line entity.
#include "arx/db/Line.h"

#include <cmath>

#include "arx/db/Filer.h"
#include "arx/gi/WorldDraw.h"

ACRX_DEFINE_CREATABLE(AcDbLine, AcDbCurve, L"LINE")

AcDbLine::AcDbLine() = default;
AcDbLine::AcDbLine(const AcGePoint3d& start, const AcGePoint3d& end) : start_(start), end_(end) {}
AcDbLine::~AcDbLine() = default;

Acad::ErrorStatus AcDbLine::setStartPoint(const AcGePoint3d& p) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es == Acad::eOk) start_ = p;
  return es;
}

Acad::ErrorStatus AcDbLine::setEndPoint(const AcGePoint3d& p) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es == Acad::eOk) end_ = p;
  return es;
}

Acad::ErrorStatus AcDbLine::setNormal(const AcGeVector3d& n) {
  if (n.isZeroLength()) return Acad::eInvalidInput;
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es == Acad::eOk) normal_ = std::fabs(n.length() - 1) <= 1e-12 ? n : n.normal();  // keeps a filed unit normal bit for bit
  return es;
}

Acad::ErrorStatus AcDbLine::getStartParam(double& param) const { param = 0; return Acad::eOk; }
Acad::ErrorStatus AcDbLine::getEndParam(double& param) const { param = length(); return Acad::eOk; }
Acad::ErrorStatus AcDbLine::getStartPoint(AcGePoint3d& point) const { point = start_; return Acad::eOk; }
Acad::ErrorStatus AcDbLine::getEndPoint(AcGePoint3d& point) const { point = end_; return Acad::eOk; }

Acad::ErrorStatus AcDbLine::getPointAtParam(double param, AcGePoint3d& point) const {
  double l = length(), tol = onCurveTol(l);
  if (param < -tol || param > l + tol) return Acad::eInvalidInput;
  point = l == 0 ? start_ : start_ + (end_ - start_) * (param / l);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  AcGeLineSeg3d seg = geLine();
  double t = seg.paramOf(point);
  if (seg.evalPoint(t).distanceTo(point) > onCurveTol(length())) return Acad::eInvalidInput;
  param = t * length();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getDistAtParam(double param, double& dist) const {
  double l = length(), tol = onCurveTol(l);
  if (param < -tol || param > l + tol) return Acad::eInvalidInput;
  dist = param;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getParamAtDist(double dist, double& param) const { return getDistAtParam(dist, param); }

Acad::ErrorStatus AcDbLine::getClosestPointTo(const AcGePoint3d& given, AcGePoint3d& closest, bool extend) const {
  AcGeVector3d d = end_ - start_;
  if (!extend || d.lengthSqrd() == 0) {
    closest = geLine().closestPointTo(given);
    return Acad::eOk;
  }
  closest = start_ + d * ((given - start_).dotProduct(d) / d.lengthSqrd());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getPlanPath(AcGePlanPath& path) const {
  path.clear();
  path.addLine(AcGePoint2d(start_.x, start_.y), AcGePoint2d(end_.x, end_.y));
  return Acad::eOk;
}

AcGePoint3d AcDbLine::pointOverPlan(const AcGePoint2d& p) const {
  double t = AcGeLineSeg2d(AcGePoint2d(start_.x, start_.y), AcGePoint2d(end_.x, end_.y)).paramOf(p);
  return {p.x, p.y, start_.z + (end_.z - start_.z) * t};
}

Acad::ErrorStatus AcDbLine::getGeomExtents(AcDbExtents& extents) const {
  extents = AcDbExtents();
  extents.addPoint(start_);
  extents.addPoint(end_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::transformBy(const AcGeMatrix3d& m) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  start_ = m.apply(start_);
  end_ = m.apply(end_);
  AcGeVector3d n = m.apply(normal_);
  if (!n.isZeroLength()) normal_ = std::fabs(n.length() - 1) <= 1e-12 ? n : n.normal();  // keeps a filed unit normal bit for bit
  return Acad::eOk;
}

bool AcDbLine::worldDraw(AcGiWorldDraw* wd) const {
  if (!wd) return false;
  wd->line(start_, end_);
  return true;
}

Acad::ErrorStatus AcDbLine::dwgOutFields(AcDbDwgFiler* filer) const {
  AcDbCurve::dwgOutFields(filer);
  filer->writePoint3d("start", start_);
  filer->writePoint3d("end", end_);
  filer->writeVector3d("normal", normal_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLine::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  AcGePoint3d s, e;
  AcGeVector3d n;
  if (!filer->readPoint3d("start", s) || !filer->readPoint3d("end", e) || !filer->readVector3d("normal", n))
    return filer->filerStatus();
  start_ = s;
  end_ = e;
  normal_ = n.isZeroLength() ? AcGeVector3d::kZAxis : (std::fabs(n.length() - 1) <= 1e-12 ? n : n.normal());
  return Acad::eOk;
}

void AcDbLine::copyFieldsFrom(const AcDbObject& other) {
  AcDbCurve::copyFieldsFrom(other);
  if (auto* o = AcDbLine::cast(&other); o && o != this) {
    start_ = o->start_;
    end_ = o->end_;
    normal_ = o->normal_;
  }
}
