// The ellipse entity.
#include "arx/db/Ellipse.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "arx/db/Filer.h"
#include "arx/ge/Intersect2d.h"
#include "arx/gi/WorldDraw.h"

// Stores an elliptical arc as two perpendicular axes and a parameter range, and answers the curve
// queries by evaluating points on it. The setters and the loader pass their angles through turn,
// and sweepEnd turns the stored pair back into a rising range, which the queries use as the upper
// bound. Since there is no closed form for arc length or the nearest point, those are computed
// numerically. The extents come from solving for the extreme parameters, while drawing and plan
// paths use chords.
ACRX_DEFINE_CREATABLE(AcDbEllipse, AcDbCurve, L"ELLIPSE")

namespace {
constexpr double kTwoPi = 2 * M_PI;
double turn(double a) { return AcGeIntersect2d::normalizeAngle(a); }
}  // namespace

AcDbEllipse::AcDbEllipse() = default;
// A constructor cannot hand back the status of set, so refused arguments leave the member defaults
// in place: a whole circle of radius 1.
AcDbEllipse::AcDbEllipse(const AcGePoint3d& centre, const AcGeVector3d& unitNormal, const AcGeVector3d& majorAxis,
                         double radiusRatio, double startParam, double endParam) {
  set(centre, unitNormal, majorAxis, radiusRatio, startParam, endParam);
}
AcDbEllipse::~AcDbEllipse() = default;

// All checks come before the first assignment, so a refused call changes nothing. The ratio test
// is written as a negated range so that NaN fails it too.
Acad::ErrorStatus AcDbEllipse::set(const AcGePoint3d& centre, const AcGeVector3d& unitNormal, const AcGeVector3d& majorAxis,
                                   double radiusRatio, double startParam, double endParam) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  if (majorAxis.isZeroLength() || unitNormal.isZeroLength() || !(radiusRatio > 0 && radiusRatio <= 1) ||
      std::fabs(majorAxis.normal().dotProduct(unitNormal.normal())) > 1e-9)
    return Acad::eInvalidInput;
  centre_ = centre;
  // A normal that is already unit length is kept bit for bit, because normalising it again could
  // shift its last digits each time it is stored.
  normal_ = std::fabs(unitNormal.length() - 1) <= 1e-12 ? unitNormal : unitNormal.normal();
  major_ = majorAxis;
  ratio_ = radiusRatio;
  startParam_ = turn(startParam);
  // A span of a full turn or more is stored as equal parameters, which sweepEnd reads as the whole
  // ellipse. The test uses the raw arguments, since the turned ones no longer show how far apart
  // they were.
  endParam_ = std::fabs(endParam - startParam) >= kTwoPi ? startParam_ : turn(endParam);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::setStartParam(double t) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es == Acad::eOk) startParam_ = turn(t);
  return es;
}

Acad::ErrorStatus AcDbEllipse::setEndParam(double t) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es == Acad::eOk) endParam_ = turn(t);
  return es;
}

// Stored parameters may wrap past zero: start 6 and end 1 give a sweep up to about 7.283. Equal
// parameters also gain a turn, which makes the ellipse whole.
double AcDbEllipse::sweepEnd() const { return endParam_ <= startParam_ ? endParam_ + kTwoPi : endParam_; }

// The tolerance absorbs rounding from adding a turn to the end and subtracting the start again.
bool AcDbEllipse::isClosed() const { return sweepEnd() - startParam_ >= kTwoPi - 1e-12; }

// Points are appended to what the array already holds. For n = 4 a whole ellipse divides its span
// by 4, at 0, 90, 180 and 270 degrees from the start; an arc divides by 3, so that the last point
// is its end.
void AcDbEllipse::getPointsAlong(int n, AcArray<AcGePoint3d>& points) const {
  if (n < 2) return;
  double s = startParam_, span = sweepEnd() - s;
  int div = isClosed() ? n : n - 1;
  for (int i = 0; i < n; ++i) points.append(at(s + span * i / div));
}

Acad::ErrorStatus AcDbEllipse::getStartParam(double& param) const { param = startParam_; return Acad::eOk; }
Acad::ErrorStatus AcDbEllipse::getEndParam(double& param) const { param = sweepEnd(); return Acad::eOk; }

// The parameter is not brought into the sweep by whole turns: on an arc from 6 to 7.283, 0.5 is
// refused although 6.783 gives the same point and is accepted.
Acad::ErrorStatus AcDbEllipse::getPointAtParam(double param, AcGePoint3d& point) const {
  if (param < startParam_ - 1e-12 || param > sweepEnd() + 1e-12) return Acad::eInvalidInput;
  point = at(param);
  return Acad::eOk;
}

// The distance can have several local minima, so 256 even steps first find the right neighbourhood
// and Newton then refines it.
double AcDbEllipse::nearestParam(const AcGePoint3d& p) const {
  double s = startParam_, e = sweepEnd();
  constexpr int kSamples = 256;
  double best = s, bestD = p.distanceTo(at(s));
  for (int i = 1; i <= kSamples; ++i) {
    double t = s + (e - s) * i / kSamples, d = p.distanceTo(at(t));
    if (d < bestD) best = t, bestD = d;
  }
  // Newton on (P(t) - p) . P'(t) = 0 from the best sample, kept within the sweep.
  AcGeVector3d minor = minorAxis();
  double t = best;
  for (int i = 0; i < 30; ++i) {
    AcGeVector3d d1 = major_ * -std::sin(t) + minor * std::cos(t);
    AcGeVector3d r = at(t) - p;
    // The second derivative of the point is minus its offset from the centre, which gives the
    // subtracted term in fp. When fp is not positive the step would not lead towards a minimum, so
    // the search stops.
    double f = r.dotProduct(d1), fp = d1.dotProduct(d1) - r.dotProduct(at(t) - centre_);
    if (fp <= 0) break;
    double nt = std::clamp(t - f / fp, s, e);
    if (std::fabs(nt - t) < 1e-15) break;
    t = nt;
  }
  // Newton's result is used when it is at least as near as the best sample, so refinement cannot
  // worsen the answer.
  return p.distanceTo(at(t)) <= bestD ? t : best;
}

Acad::ErrorStatus AcDbEllipse::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  double t = nearestParam(point);
  if (point.distanceTo(at(t)) > onCurveTol(major_.length())) return Acad::eInvalidInput;
  param = t;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getDistAtParam(double param, double& dist) const {
  double s = startParam_;
  if (param < s - 1e-12 || param > sweepEnd() + 1e-12) return Acad::eInvalidInput;
  // Simpson's rule on the speed |P'(t)|, smooth and periodic: fine steps are ample.
  double span = std::max(0.0, param - s);
  // Simpson's rule needs an even number of intervals, hence the factor 2. A whole turn takes 4096
  // and a quarter turn 1024, with at least 32 for short arcs.
  int n = 2 * std::max(16, static_cast<int>(std::ceil(span / kTwoPi * 2048)));
  AcGeVector3d minor = minorAxis();
  auto speed = [&](double t) { return (major_ * -std::sin(t) + minor * std::cos(t)).length(); };
  double h = span / n, sum = speed(s) + speed(s + span);
  for (int i = 1; i < n; ++i) sum += speed(s + h * i) * (i % 2 ? 4 : 2);
  dist = sum * h / 3;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getClosestPointTo(const AcGePoint3d& given, AcGePoint3d& closest, bool) const {
  closest = at(nearestParam(given));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getArea(double& area) const {
  if (!isClosed()) return Acad::eNotApplicable;
  // The minor radius is the major one times the ratio, so pi * a * b becomes pi * a * a * ratio:
  // length 2 and ratio 0.5 give 2 pi.
  area = M_PI * major_.lengthSqrd() * ratio_;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getPlanPath(AcGePlanPath& path) const {
  path.clear();
  // Chords of at most 0.0028 in parameter stay within 1e-6 of the major radius.
  double s = startParam_, e = sweepEnd();
  // A chord over a step d strays about d * d / 8 of the radius, here 9.8e-7. A whole turn takes
  // 2244 chords, and its last point falls on the first again.
  int n = std::max(8, static_cast<int>(std::ceil((e - s) / 0.0028)));
  std::vector<AcGePoint3d> pts;
  pts.reserve(static_cast<size_t>(n) + 1);
  for (int i = 0; i <= n; ++i) pts.push_back(at(s + (e - s) * i / n));
  addPlanChain(path, pts);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getGeomExtents(AcDbExtents& extents) const {
  extents = AcDbExtents();
  double s = startParam_, e = sweepEnd();
  extents.addPoint(at(s));
  extents.addPoint(at(e));
  AcGeVector3d minor = minorAxis();
  for (int k = 0; k < 3; ++k) {
    // Coordinate k is c + cos t M_k + sin t m_k: extreme where tan t = m_k / M_k.
    if (major_[k] == 0 && minor[k] == 0) continue;
    double a = std::atan2(minor[k], major_[k]);
    for (double cand : {a, a + M_PI}) {
      double t = turn(cand);
      // Each extreme is moved into the sweep before it is tested. On a circle in plan with start 4
      // and sweep end 8, the top at 1.571 becomes 7.854 and counts.
      if (t < s) t += kTwoPi;
      if (t <= e) extents.addPoint(at(t));
    }
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::transformBy(const AcGeMatrix3d& m) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  if (!m.isUniScaledOrtho()) return Acad::eInvalidInput;
  // Both axes are transformed before any member changes, because minorAxis reads normal_ and
  // major_. Taking the normal from their cross product flips it under a mirror, so the stored
  // parameters still name the same points.
  AcGeVector3d a = m.apply(major_), b = m.apply(minorAxis());
  centre_ = m.apply(centre_);
  major_ = a;
  normal_ = a.crossProduct(b).normal();
  return Acad::eOk;
}

bool AcDbEllipse::worldDraw(AcGiWorldDraw* wd) const {
  if (!wd) return false;
  AcArray<AcGePoint3d> pts;
  // Both cases draw 180 chords: the closed flag supplies the last one for a whole ellipse, while
  // an arc needs 181 points.
  getPointsAlong(isClosed() ? 180 : 181, pts);
  std::vector<AcGePoint3d> v;
  for (int i = 0; i < pts.length(); ++i) v.push_back(pts[i]);
  wd->polyline(v.data(), static_cast<int>(v.size()), isClosed());
  return true;
}

Acad::ErrorStatus AcDbEllipse::dwgOutFields(AcDbDwgFiler* filer) const {
  AcDbCurve::dwgOutFields(filer);
  filer->writePoint3d("center", centre_);
  filer->writeVector3d("normal", normal_);
  filer->writeVector3d("majorAxis", major_);
  filer->writeDouble("radiusRatio", ratio_);
  filer->writeDouble("startParam", startParam_);
  filer->writeDouble("endParam", endParam_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbEllipse::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  AcGePoint3d c;
  AcGeVector3d n, a;
  double r = 0, s = 0, e = 0;
  if (!filer->readPoint3d("center", c) || !filer->readVector3d("normal", n) || !filer->readVector3d("majorAxis", a) ||
      !filer->readDouble("radiusRatio", r) || !filer->readDouble("startParam", s) || !filer->readDouble("endParam", e))
    return filer->filerStatus();
  // The fields are read into locals and pass through set, so a refused load leaves this class's
  // members unchanged and loaded data meets the same rules as a caller's.
  if (set(c, n, a, r, s, e) != Acad::eOk) {
    filer->setError("fields 'normal', 'majorAxis', 'radiusRatio' expected a perpendicular axis and a ratio in (0, 1]");
    return filer->filerStatus();
  }
  return Acad::eOk;
}

void AcDbEllipse::copyFieldsFrom(const AcDbObject& other) {
  AcDbCurve::copyFieldsFrom(other);
  if (auto* o = AcDbEllipse::cast(&other); o && o != this) {
    centre_ = o->centre_;
    normal_ = o->normal_;
    major_ = o->major_;
    ratio_ = o->ratio_;
    startParam_ = o->startParam_;
    endParam_ = o->endParam_;
  }
}
