// The arc entity.
#include "arx/db/Arc.h"

#include <cmath>

#include "arx/db/Filer.h"
#include "arx/ge/Intersect2d.h"
#include "arx/ge/Plane.h"
#include "arx/gi/WorldDraw.h"

ACRX_DEFINE_CREATABLE(AcDbArc, AcDbCurve, L"ARC")

namespace {
double turn(double a) { return AcGeIntersect2d::normalizeAngle(a); }
}  // namespace

AcDbArc::AcDbArc() = default;
AcDbArc::AcDbArc(const AcGePoint3d& centre, double radius, double startAngle, double endAngle)
    : centre_(centre), radius_(std::fabs(radius)), startAngle_(turn(startAngle)), endAngle_(turn(endAngle)) {}
AcDbArc::AcDbArc(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius, double startAngle, double endAngle)
    : centre_(centre),
      normal_(normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal()),
      radius_(std::fabs(radius)),
      startAngle_(turn(startAngle)),
      endAngle_(turn(endAngle)) {}
AcDbArc::~AcDbArc() = default;

Acad::ErrorStatus AcDbArc::setCenter(const AcGePoint3d& c) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es == Acad::eOk) centre_ = c;
  return es;
}

Acad::ErrorStatus AcDbArc::setRadius(double r) {
  if (!(r > 0) || !std::isfinite(r)) return Acad::eInvalidInput;
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es == Acad::eOk) radius_ = r;
  return es;
}

Acad::ErrorStatus AcDbArc::setStartAngle(double a) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es == Acad::eOk) startAngle_ = turn(a);
  return es;
}

Acad::ErrorStatus AcDbArc::setEndAngle(double a) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es == Acad::eOk) endAngle_ = turn(a);
  return es;
}

Acad::ErrorStatus AcDbArc::setNormal(const AcGeVector3d& n) {
  if (n.isZeroLength()) return Acad::eInvalidInput;
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es == Acad::eOk) normal_ = std::fabs(n.length() - 1) <= 1e-12 ? n : n.normal();  // keeps a filed unit normal bit for bit
  return es;
}

AcGeCircArc3d AcDbArc::geArc() const {
  double e = endAngle_ <= startAngle_ ? endAngle_ + 2 * M_PI : endAngle_;
  return AcGeCircArc3d(centre_, normal_, acgeEntityXAxis(normal_), radius_, startAngle_, e);
}

Acad::ErrorStatus AcDbArc::setFromGeArc(const AcGeCircArc3d& arc) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  if (!(arc.radius() > 0)) return Acad::eInvalidInput;
  centre_ = arc.center();
  normal_ = arc.normal();
  radius_ = arc.radius();
  // The library arc may measure from another reference: re-measure from the entity x axis.
  AcGeVector3d x = acgeEntityXAxis(normal_), y = normal_.crossProduct(x), v = arc.startPoint() - centre_;
  double s = std::atan2(v.dotProduct(y), v.dotProduct(x));
  startAngle_ = turn(s);
  endAngle_ = turn(s + arc.includedAngle());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getStartParam(double& param) const { param = startAngle_; return Acad::eOk; }

Acad::ErrorStatus AcDbArc::getEndParam(double& param) const {
  param = geArc().endAng();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getPointAtParam(double param, AcGePoint3d& point) const {
  AcGeCircArc3d a = geArc();
  double tol = onCurveTol(radius_) / std::max(radius_, 1e-300);
  if (param < a.startAng() - tol || param > a.endAng() + tol) return Acad::eInvalidInput;
  point = a.evalPoint(param);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  AcGeCircArc3d a = geArc();
  double t = 0;
  if (!a.isOn(point, t, AcGeTol(onCurveTol(radius_), AcGeContext::gTol.equalVector()))) return Acad::eInvalidInput;
  param = t;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getDistAtParam(double param, double& dist) const {
  AcGeCircArc3d a = geArc();
  double tol = onCurveTol(radius_) / std::max(radius_, 1e-300);
  if (param < a.startAng() - tol || param > a.endAng() + tol) return Acad::eInvalidInput;
  dist = (param - a.startAng()) * radius_;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getParamAtDist(double dist, double& param) const {
  AcGeCircArc3d a = geArc();
  double total = a.length(), tol = onCurveTol(total);
  if (dist < -tol || dist > total + tol || radius_ == 0) return Acad::eInvalidInput;
  param = a.startAng() + dist / radius_;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getClosestPointTo(const AcGePoint3d& given, AcGePoint3d& closest, bool extend) const {
  closest = extend ? AcGeCircArc3d(centre_, normal_, radius_).closestPointTo(given) : geArc().closestPointTo(given);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getArea(double& area) const {
  AcGeCircArc3d a = geArc();
  double s = a.includedAngle();
  area = radius_ * radius_ / 2 * (s - std::sin(s));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getPlanPath(AcGePlanPath& path) const {
  path.clear();
  addPlanArc(path, geArc());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getGeomExtents(AcDbExtents& extents) const {
  AcGePoint3d lo, hi;
  geArc().boundingBox(lo, hi);
  extents = AcDbExtents(lo, hi);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::transformBy(const AcGeMatrix3d& m) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  if (!m.isUniScaledOrtho()) return Acad::eInvalidInput;
  AcGeCircArc3d a = geArc();
  a.transformBy(m);
  return setFromGeArc(a);
}

bool AcDbArc::worldDraw(AcGiWorldDraw* wd) const {
  if (!wd) return false;
  drawArc(wd, geArc());
  return true;
}

Acad::ErrorStatus AcDbArc::dwgOutFields(AcDbDwgFiler* filer) const {
  AcDbCurve::dwgOutFields(filer);
  filer->writePoint3d("center", centre_);
  filer->writeVector3d("normal", normal_);
  filer->writeDouble("radius", radius_);
  filer->writeDouble("startAngle", startAngle_);
  filer->writeDouble("endAngle", endAngle_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbArc::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  AcGePoint3d c;
  AcGeVector3d n;
  double r = 0, s = 0, e = 0;
  if (!filer->readPoint3d("center", c) || !filer->readVector3d("normal", n) || !filer->readDouble("radius", r) ||
      !filer->readDouble("startAngle", s) || !filer->readDouble("endAngle", e))
    return filer->filerStatus();
  if (!(r > 0) || n.isZeroLength()) {
    filer->setError(n.isZeroLength() ? "field 'normal' expected a non-zero vector" : "field 'radius' expected a number above 0");
    return filer->filerStatus();
  }
  centre_ = c;
  normal_ = std::fabs(n.length() - 1) <= 1e-12 ? n : n.normal();  // keeps a filed unit normal bit for bit
  radius_ = r;
  startAngle_ = turn(s);
  endAngle_ = turn(e);
  return Acad::eOk;
}

void AcDbArc::copyFieldsFrom(const AcDbObject& other) {
  AcDbCurve::copyFieldsFrom(other);
  if (auto* o = AcDbArc::cast(&other); o && o != this) {
    centre_ = o->centre_;
    normal_ = o->normal_;
    radius_ = o->radius_;
    startAngle_ = o->startAngle_;
    endAngle_ = o->endAngle_;
  }
}
