// The circle entity.
#include "arx/db/Circle.h"

#include <cmath>

#include "arx/db/Filer.h"
#include "arx/gi/WorldDraw.h"

// Keeps a circle as three stored values, centre, unit normal and radius, and answers the curve
// queries from them. Points, closest points, extents and transforms go through a temporary arc
// built by geCircle(), while lengths, area and parameter limits are computed directly. Since the
// parameter is an angle in radians, distance along the curve is parameter times radius. The
// setters and transformBy change nothing unless assertWriteEnabled answers eOk.
ACRX_DEFINE_CREATABLE(AcDbCircle, AcDbCurve, L"CIRCLE")

AcDbCircle::AcDbCircle() = default;
// With no status to return, bad input is repaired: a zero-length normal becomes the z axis and a
// negative radius loses its sign. A radius of 0 can be stored this way, so the parameter methods
// guard their divisions by it.
AcDbCircle::AcDbCircle(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius)
    : centre_(centre), normal_(normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal()), radius_(std::fabs(radius)) {}
AcDbCircle::~AcDbCircle() = default;

Acad::ErrorStatus AcDbCircle::setCenter(const AcGePoint3d& c) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es == Acad::eOk) centre_ = c;
  return es;
}

Acad::ErrorStatus AcDbCircle::setRadius(double r) {
  // Written as !(r > 0) so that NaN, which fails the comparison, is refused along with 0 and
  // negatives; isfinite then stops infinity.
  if (!(r > 0) || !std::isfinite(r)) return Acad::eInvalidInput;
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es == Acad::eOk) radius_ = r;
  return es;
}

Acad::ErrorStatus AcDbCircle::setNormal(const AcGeVector3d& n) {
  if (n.isZeroLength()) return Acad::eInvalidInput;
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es == Acad::eOk) normal_ = std::fabs(n.length() - 1) <= 1e-12 ? n : n.normal();  // keeps a filed unit normal bit for bit
  return es;
}

Acad::ErrorStatus AcDbCircle::getStartParam(double& param) const { param = 0; return Acad::eOk; }
Acad::ErrorStatus AcDbCircle::getEndParam(double& param) const { param = 2 * M_PI; return Acad::eOk; }

Acad::ErrorStatus AcDbCircle::getPointAtParam(double param, AcGePoint3d& point) const {
  // The on-curve tolerance is a length, so dividing by the radius turns it into an angle. For
  // radius 1000, a tolerance of 1e-6 lets the parameter overshoot either end by 1e-9. The 1e-300
  // floor avoids a division by zero.
  double tol = onCurveTol(radius_) / std::max(radius_, 1e-300);
  if (param < -tol || param > 2 * M_PI + tol) return Acad::eInvalidInput;
  point = geCircle().evalPoint(param);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  double t = 0;
  if (!geCircle().isOn(point, t, AcGeTol(onCurveTol(radius_), AcGeContext::gTol.equalVector()))) return Acad::eInvalidInput;
  param = t;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getDistAtParam(double param, double& dist) const {
  double tol = onCurveTol(radius_) / std::max(radius_, 1e-300);
  if (param < -tol || param > 2 * M_PI + tol) return Acad::eInvalidInput;
  dist = param * radius_;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getParamAtDist(double dist, double& param) const {
  // Here the tolerance stays a length, taken from the whole circumference. With radius 2 the total
  // is about 12.566, and a distance of pi gives parameter pi/2.
  double total = 2 * M_PI * radius_, tol = onCurveTol(total);
  if (dist < -tol || dist > total + tol || radius_ == 0) return Acad::eInvalidInput;
  param = dist / radius_;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getClosestPointTo(const AcGePoint3d& given, AcGePoint3d& closest, bool) const {
  closest = geCircle().closestPointTo(given);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getArea(double& area) const {
  area = M_PI * radius_ * radius_;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getPlanPath(AcGePlanPath& path) const {
  // Cleared first because addPlanArc appends to whatever the path holds.
  path.clear();
  addPlanArc(path, geCircle());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getGeomExtents(AcDbExtents& extents) const {
  AcGePoint3d lo, hi;
  geCircle().boundingBox(lo, hi);
  extents = AcDbExtents(lo, hi);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::transformBy(const AcGeMatrix3d& m) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  if (!m.isUniScaledOrtho()) return Acad::eInvalidInput;
  AcGeCircArc3d c = geCircle();
  c.transformBy(m);
  centre_ = c.center();
  normal_ = c.normal();
  radius_ = c.radius();
  return Acad::eOk;
}

bool AcDbCircle::worldDraw(AcGiWorldDraw* wd) const {
  if (!wd) return false;
  drawArc(wd, geCircle());
  return true;
}

Acad::ErrorStatus AcDbCircle::dwgOutFields(AcDbDwgFiler* filer) const {
  AcDbCurve::dwgOutFields(filer);
  filer->writePoint3d("center", centre_);
  filer->writeVector3d("normal", normal_);
  filer->writeDouble("radius", radius_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbCircle::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  // Fields are read into locals in the order dwgOutFields writes them, so a failed read or a
  // refused value leaves centre, normal and radius as they were.
  AcGePoint3d c;
  AcGeVector3d n;
  double r = 0;
  if (!filer->readPoint3d("center", c) || !filer->readVector3d("normal", n) || !filer->readDouble("radius", r))
    return filer->filerStatus();
  // When both values are bad, the error names the normal.
  if (!(r > 0) || n.isZeroLength()) {
    filer->setError(n.isZeroLength() ? "field 'normal' expected a non-zero vector" : "field 'radius' expected a number above 0");
    return filer->filerStatus();
  }
  centre_ = c;
  normal_ = std::fabs(n.length() - 1) <= 1e-12 ? n : n.normal();  // keeps a filed unit normal bit for bit
  radius_ = r;
  return Acad::eOk;
}

void AcDbCircle::copyFieldsFrom(const AcDbObject& other) {
  AcDbCurve::copyFieldsFrom(other);
  if (auto* o = AcDbCircle::cast(&other); o && o != this) {
    centre_ = o->centre_;
    normal_ = o->normal_;
    radius_ = o->radius_;
  }
}
