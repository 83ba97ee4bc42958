// The curve entity base: derived lengths and parameters, selection tests and crossings.
#include "arx/db/Curve.h"

#include <algorithm>
#include <cmath>

#include "arx/gi/WorldDraw.h"

// Builds the shared behaviour of curves on a few virtual primitives. Derived classes supply
// parameters, points, lengths and a plan path; from these come end points, distance and parameter
// conversions, picking, box selection and crossings. Selection and crossings work in the xy plane
// on an AcGePlanPath, and pointOverPlan gives the crossing points their height afterwards. Arcs
// that do not lie flat become chains of chords, in the plan and in drawing alike.
ACRX_DEFINE_MEMBERS(AcDbCurve, AcDbEntity, L"CURVE")

AcDbCurve::AcDbCurve() = default;
AcDbCurve::~AcDbCurve() = default;

// These defaults leave their outputs untouched and answer a status. Methods built on them must
// therefore test it before using a value: getStartPoint passes it on, while hitTest falls back to
// the entity's own test.
Acad::ErrorStatus AcDbCurve::getStartParam(double&) const { return Acad::eNotImplementedYet; }
Acad::ErrorStatus AcDbCurve::getEndParam(double&) const { return Acad::eNotImplementedYet; }
Acad::ErrorStatus AcDbCurve::getPointAtParam(double, AcGePoint3d&) const { return Acad::eNotImplementedYet; }
Acad::ErrorStatus AcDbCurve::getParamAtPoint(const AcGePoint3d&, double&) const { return Acad::eNotImplementedYet; }
Acad::ErrorStatus AcDbCurve::getDistAtParam(double, double&) const { return Acad::eNotImplementedYet; }
Acad::ErrorStatus AcDbCurve::getClosestPointTo(const AcGePoint3d&, AcGePoint3d&, bool) const {
  return Acad::eNotImplementedYet;
}
Acad::ErrorStatus AcDbCurve::getArea(double&) const { return Acad::eNotApplicable; }
Acad::ErrorStatus AcDbCurve::getPlanPath(AcGePlanPath&) const { return Acad::eNotImplementedYet; }

Acad::ErrorStatus AcDbCurve::getStartPoint(AcGePoint3d& point) const {
  double t;
  Acad::ErrorStatus es = getStartParam(t);
  return es == Acad::eOk ? getPointAtParam(t, point) : es;
}

Acad::ErrorStatus AcDbCurve::getEndPoint(AcGePoint3d& point) const {
  double t;
  Acad::ErrorStatus es = getEndParam(t);
  return es == Acad::eOk ? getPointAtParam(t, point) : es;
}

// Works for a curve that has only getDistAtParam, by searching for the parameter whose length
// matches. It relies on length never falling as the parameter grows; a curve with a direct formula
// can override it, as the circle does.
Acad::ErrorStatus AcDbCurve::getParamAtDist(double dist, double& param) const {
  double s, e, total;
  if (getStartParam(s) != Acad::eOk || getEndParam(e) != Acad::eOk || getDistAtParam(e, total) != Acad::eOk)
    return Acad::eNotApplicable;
  double slack = onCurveTol(total);
  if (dist < -slack || dist > total + slack) return Acad::eInvalidInput;
  // Lengths grow with the parameter: bisect.
  double lo = s, hi = e;
  // Each pass halves the range. If length equals parameter on 0 to 100 and dist is 25, the first
  // middle, 50, becomes hi, then 25 becomes hi, and lo climbs towards 25. The cap of 200 ends the
  // loop even if rounding stops the range from shrinking to the limit.
  for (int i = 0; i < 200 && hi - lo > 1e-15 * std::max(1.0, std::fabs(e)); ++i) {
    double mid = (lo + hi) / 2, d = 0;
    getDistAtParam(mid, d);
    (d < dist ? lo : hi) = mid;
  }
  param = (lo + hi) / 2;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::getDistAtPoint(const AcGePoint3d& point, double& dist) const {
  double t;
  Acad::ErrorStatus es = getParamAtPoint(point, t);
  return es == Acad::eOk ? getDistAtParam(t, dist) : es;
}

// A size of 1,000,000 gives at least 0.001; for small sizes the equal-point tolerance is the
// floor.
double AcDbCurve::onCurveTol(double size) { return std::max(AcGeContext::gTol.equalPoint(), 1e-9 * std::fabs(size)); }

AcGePoint3d AcDbCurve::pointOverPlan(const AcGePoint2d& p) const {
  AcGePoint3d s;
  getStartPoint(s);
  return {p.x, p.y, s.z};
}

void AcDbCurve::addPlanChain(AcGePlanPath& path, const std::vector<AcGePoint3d>& points) {
  for (size_t i = 1; i < points.size(); ++i)
    path.addLine(AcGePoint2d(points[i - 1].x, points[i - 1].y), AcGePoint2d(points[i].x, points[i].y));
}

// Only x and y count, so a curve is hit at whatever height it lies.
bool AcDbCurve::hitTest(const AcGePoint3d& point, double aperture) const {
  AcGePlanPath path;
  if (getPlanPath(path) != Acad::eOk || path.isEmpty()) return AcDbEntity::hitTest(point, aperture);
  return path.distanceTo(AcGePoint2d(point.x, point.y)) <= aperture;
}

bool AcDbCurve::crossesBox(const AcDbExtents& box) const {
  // Tested before the corners are read, since an empty box has no meaningful ones.
  if (box.isEmpty()) return false;
  AcGePlanPath path;
  if (getPlanPath(path) != Acad::eOk || path.isEmpty()) return AcDbEntity::crossesBox(box);
  return path.crossesBox(AcGePoint2d(box.minPoint().x, box.minPoint().y), AcGePoint2d(box.maxPoint().x, box.maxPoint().y));
}

// Found points are appended, so those already in the array stay. The result is not symmetric:
// heights come from this curve, not from the other.
Acad::ErrorStatus AcDbCurve::intersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                           AcArray<AcGePoint3d>& points) const {
  if (!other) return Acad::eNullEntityPointer;
  const AcDbCurve* curve = AcDbCurve::cast(other);
  if (!curve) return Acad::eOk;
  AcGePlanPath a, b;
  if (getPlanPath(a) != Acad::eOk || curve->getPlanPath(b) != Acad::eOk) return Acad::eNotApplicable;
  AcGePoint2d lo, hi, lo2, hi2;
  double size = 0;
  // The tolerance follows the largest plan side of either curve. If one has no bounding box, size
  // stays 0 and the equal-point tolerance applies.
  if (a.boundingBox(lo, hi) && b.boundingBox(lo2, hi2))
    size = std::max({hi.x - lo.x, hi.y - lo.y, hi2.x - lo2.x, hi2.y - lo2.y});
  bool extThis = (type == AcDb::kExtendThis || type == AcDb::kExtendBoth) && extendsWhole();
  bool extArg = (type == AcDb::kExtendArg || type == AcDb::kExtendBoth) && curve->extendsWhole();
  std::vector<AcGePoint2d> pts;
  a.intersectWith(b, extThis, extArg, pts, AcGeTol(onCurveTol(size), AcGeContext::gTol.equalVector()));
  for (const AcGePoint2d& p : pts) points.append(pointOverPlan(p));
  return Acad::eOk;
}

namespace {
// Chain points of an arc that does not lie flat: chords of 1/1024 of a turn stay within 5e-6 of
// the radius.
std::vector<AcGePoint3d> arcChain(const AcGeCircArc3d& arc) {
  // A half turn takes 512 chords and so 513 points; a very short arc still gets 2 chords.
  int n = std::max(2, static_cast<int>(std::ceil(arc.includedAngle() / (2 * M_PI / 1024))));
  std::vector<AcGePoint3d> pts;
  for (int i = 0; i <= n; ++i) pts.push_back(arc.evalPoint(arc.startAng() + arc.includedAngle() * i / n));
  return pts;
}
}  // namespace

void AcDbCurve::addPlanArc(AcGePlanPath& path, const AcGeCircArc3d& arc) {
  if (arc.isHorizontal(AcGeTol(1e-10, 1e-9)))
    path.addArc(arc.planArc());
  else
    addPlanChain(path, arcChain(arc));
}

void AcDbCurve::drawArc(AcGiWorldDraw* wd, const AcGeCircArc3d& arc) {
  // The same flatness tolerances as in addPlanArc, so an arc is drawn as a true arc exactly when
  // its plan is one.
  if (!arc.isHorizontal(AcGeTol(1e-10, 1e-9))) {
    std::vector<AcGePoint3d> pts = arcChain(arc);
    wd->polyline(pts.data(), static_cast<int>(pts.size()));
    return;
  }
  AcGePoint3d c = arc.center();
  // Handled before the angles are worked out, because a full circle starts and ends at the same
  // point and would give two equal angles.
  if (arc.isFullCircle()) {
    wd->circle(c, arc.radius());
    return;
  }
  // The drawing context takes counter-clockwise plan arcs: one seen from below runs from its end.
  AcGePoint3d s = arc.startPoint(), e = arc.endPoint();
  // With the normal down, an arc from (0,1) to (1,0) about the origin has a0 = pi/2 and a1 = 0;
  // passing them swapped draws the same quarter counter-clockwise from 0 to pi/2.
  double a0 = std::atan2(s.y - c.y, s.x - c.x), a1 = std::atan2(e.y - c.y, e.x - c.x);
  if (arc.normal().z > 0)
    wd->arc(c, arc.radius(), a0, a1);
  else
    wd->arc(c, arc.radius(), a1, a0);
}
