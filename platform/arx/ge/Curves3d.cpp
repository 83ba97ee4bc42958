// 3D segments and arcs of the geometry library.
#include <algorithm>
#include <cmath>
#include <vector>

#include "arx/ge/CircArc3d.h"
#include "arx/ge/Intersect2d.h"
#include "arx/ge/LineSeg3d.h"
#include "arx/ge/Plane.h"

namespace {
// Evaluates, measures, transforms and intersects bounded 3D segments and arcs. The base curve
// answers its general questions through getInterval, evalPoint and paramOf, which the segment and
// the arc supply. An arc keeps a frame of centre_, ref_, yAxis() and normal_, with angles counted
// from ref_, and both set methods end in setAngles, which puts the angles in order. Problems lying
// in one plane are turned into 2D coordinates, solved there and carried back.
constexpr double kTwoPi = 2 * M_PI;
}

// ---- the base ----

double AcGeCurve3d::length() const {
  double s, e;
  getInterval(s, e);
  return length(s, e);
}

AcGePoint3d AcGeCurve3d::startPoint() const {
  double s, e;
  getInterval(s, e);
  return evalPoint(s);
}

AcGePoint3d AcGeCurve3d::endPoint() const {
  double s, e;
  getInterval(s, e);
  return evalPoint(e);
}

AcGePointOnCurve3d AcGeCurve3d::getClosestPointTo(const AcGePoint3d& p, const AcGeTol& tol) const {
  double t = paramOf(p, tol);
  return {this, t, evalPoint(t)};
}

// Relies on paramOf staying within the curve's interval. param is written only on success, so the
// caller's value survives a false answer.
bool AcGeCurve3d::isOn(const AcGePoint3d& p, double& param, const AcGeTol& tol) const {
  double t = paramOf(p, tol);
  if (evalPoint(t).distanceTo(p) > tol.equalPoint()) return false;
  param = t;
  return true;
}

// ---- segments ----

double AcGeLineSeg3d::paramOf(const AcGePoint3d& p, const AcGeTol&) const {
  // Projects p onto the direction and clamps to the ends. From (0,0,0) to (4,0,0), the point
  // (1,3,0) gives 4 / 16 = 0.25, and (9,0,0) gives 36 / 16, cut to 1.
  AcGeVector3d d = end_ - start_;
  double l2 = d.lengthSqrd();
  if (l2 == 0) return 0;
  return std::clamp((p - start_).dotProduct(d) / l2, 0.0, 1.0);
}

double AcGeLineSeg3d::length(double a, double b) const { return std::fabs(b - a) * start_.distanceTo(end_); }

AcGeCurve3d& AcGeLineSeg3d::transformBy(const AcGeMatrix3d& m) {
  start_ = m.apply(start_);
  end_ = m.apply(end_);
  return *this;
}

bool AcGeLineSeg3d::intersectWith(const AcGeLineSeg3d& o, AcGePoint3d& point, const AcGeTol& tol) const {
  const double eps = tol.equalPoint();
  AcGeVector3d d1 = end_ - start_, d2 = o.end_ - o.start_;
  AcGeVector3d n = d1.crossProduct(d2);
  double l1 = d1.length(), l2 = d2.length();
  if (l1 == 0 || l2 == 0 || n.length() <= 1e-14 * l1 * l2) {
    // Parallel or a point: solve in the plane through both, where the plan engine handles the
    // collinear stretch; segments on parallel lines apart meet nowhere.
    const AcGeLineSeg3d& longer = l1 >= l2 ? *this : o;
    // The longer segment supplies the axis, since a point has no direction to measure along.
    const AcGeLineSeg3d& other = l1 >= l2 ? o : *this;
    if (longer.start_.isEqualTo(longer.end_, AcGeTol(0, 0))) {
      if (start_.distanceTo(o.start_) > eps) return false;
      point = start_;
      return true;
    }
    AcGeVector3d u = longer.direction();
    auto along = [&](const AcGePoint3d& p) { return (p - longer.start_).dotProduct(u); };
    // The offset of the other's line from the longer one's; a real crossing needs it within eps.
    AcGeVector3d off = (other.start_ - longer.start_) - u * along(other.start_);
    if (off.length() > eps) return false;
    std::vector<AcGePoint2d> pts;
    AcGeIntersect2d::lineLine(AcGeLineSeg2d({0, 0}, {longer.length(), 0}), false,
                              AcGeLineSeg2d({along(other.start_), 0}, {along(other.end_), 0}), false, pts, tol);
    // Two points mean an overlap along a stretch, none means a gap; both answer false.
    if (pts.size() != 1) return false;
    point = longer.start_ + u * pts[0].x;
    return true;
  }
  // The nearest points of the two lines, then kept within the segments.
  AcGeVector3d w = start_ - o.start_;
  double a = d1.dotProduct(d1), b = d1.dotProduct(d2), c = d2.dotProduct(d2), d = d1.dotProduct(w), e = d2.dotProduct(w);
  double den = a * c - b * b;
  // s is cut to this segment before t is derived from it. If t then leaves 0 to 1 it is cut too,
  // and s must be worked out again for that end of the other segment.
  double s = std::clamp((b * e - c * d) / den, 0.0, 1.0);
  double t = (b * s + e) / c;
  if (t < 0) {
    t = 0;
    s = std::clamp(-d / a, 0.0, 1.0);
  } else if (t > 1) {
    t = 1;
    s = std::clamp((b - d) / a, 0.0, 1.0);
  }
  AcGePoint3d p = evalPoint(s), q = o.evalPoint(t);
  if (p.distanceTo(q) > eps) return false;
  point = p + (q - p) * 0.5;
  return true;
}

// ---- arcs ----

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius) {
  set(centre, normal, acgeEntityXAxis(normal), radius, 0, kTwoPi);
}

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& centre, const AcGeVector3d& normal, const AcGeVector3d& refVec,
                             double radius, double startAngle, double endAngle) {
  set(centre, normal, refVec, radius, startAngle, endAngle);
}

// Points that fix no circle, such as three on one line, give a circle of radius 0 at p1.
AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3) {
  if (!set(p1, p2, p3)) set(p1, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 0, 0, kTwoPi);
}

// refVec need not be perpendicular to the normal: its part along the normal is removed, and if
// almost nothing remains the default axis for that normal is used. A negative radius loses its
// sign.
AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& centre, const AcGeVector3d& normal, const AcGeVector3d& refVec,
                                  double radius, double startAngle, double endAngle) {
  centre_ = centre;
  normal_ = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal();
  AcGeVector3d r = refVec - normal_ * refVec.dotProduct(normal_);
  ref_ = r.length() <= 1e-12 * std::max(1.0, refVec.length()) ? acgeEntityXAxis(normal_) : r.normal();
  radius_ = std::fabs(radius);
  return setAngles(startAngle, endAngle);
}

// Stores the start in [0, 2pi) and the end as start plus a sweep of at most 2pi, so the end may
// pass 2pi. From 350 to 10 degrees the sweep is -340 + 360 = 20, stored as 350 to 370. Equal
// angles mean a full circle.
AcGeCircArc3d& AcGeCircArc3d::setAngles(double startAngle, double endAngle) {
  anchored_ = false;
  double sweep = endAngle - startAngle;
  startAng_ = AcGeIntersect2d::normalizeAngle(startAngle);
  if (!std::isfinite(sweep) || sweep == 0 || std::fabs(sweep) >= kTwoPi) {
    sweep = kTwoPi;
  } else if (sweep < 0) {
    sweep += kTwoPi;
  }
  endAng_ = startAng_ + sweep;
  return *this;
}

// Builds the arc from p1 through p2 to p3. The false answer comes before any member is written, so
// the arc then stays as it was. For (1,0,0), (0,1,0), (-1,0,0), off is (1,0,0), the centre is the
// origin and the angles are 0 to pi.
bool AcGeCircArc3d::set(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3) {
  AcGeVector3d a = p1 - p3, b = p2 - p3;
  AcGeVector3d axb = a.crossProduct(b);
  double scale = std::max(a.lengthSqrd(), b.lengthSqrd());
  if (scale == 0 || axb.lengthSqrd() <= 1e-28 * scale * scale) return false;
  AcGeVector3d off = (b * a.lengthSqrd() - a * b.lengthSqrd()).crossProduct(axb) / (2 * axb.lengthSqrd());
  AcGePoint3d c = p3 + off;
  // The order of the points picks the side of the normal, so that growing angles lead from p1 past
  // p2 to p3.
  AcGeVector3d n = (p2 - p1).crossProduct(p3 - p1).normal();
  AcGeVector3d ref = acgeEntityXAxis(n);
  centre_ = c;
  normal_ = n;
  ref_ = ref;
  radius_ = off.length();
  AcGeVector3d y = yAxis();
  auto ang = [&](const AcGePoint3d& p) { return std::atan2((p - c).dotProduct(y), (p - c).dotProduct(ref)); };
  double s = AcGeIntersect2d::normalizeAngle(ang(p1));
  double e = AcGeIntersect2d::normalizeAngle(ang(p3));
  setAngles(s, e <= s ? e + kTwoPi : e);
  // Has to follow setAngles, which clears the anchor.
  anchorStart(p1);
  return true;
}

AcGePoint3d AcGeCircArc3d::evalPoint(double angle) const {
  if (anchored_) {
    // As the plan arc: the start turned about the axis, exact at the start.
    double t = angle - startAng_, h = std::sin(t / 2);
    AcGeVector3d v = start_ - centre_;
    // cos t - 1 is written as -2 sin^2(t / 2), which keeps its digits for small turns where the
    // subtraction would cancel.
    return start_ + v * (-2 * h * h) + normal_.crossProduct(v) * std::sin(t);
  }
  return centre_ + (ref_ * std::cos(angle) + yAxis() * std::sin(angle)) * radius_;
}

// The answer lies between startAng_ and endAng_. On an arc stored as 350 to 370 degrees, a point
// at 5 degrees is raised to 365 and accepted. A point outside the sweep goes to the nearer end,
// the start on a tie.
double AcGeCircArc3d::paramOf(const AcGePoint3d& p, const AcGeTol&) const {
  AcGeVector3d v = p - centre_;
  double x = v.dotProduct(ref_), y = v.dotProduct(yAxis());
  if (x == 0 && y == 0) return startAng_;
  double a = AcGeIntersect2d::normalizeAngle(std::atan2(y, x));
  if (a < startAng_) a += kTwoPi;
  if (a <= endAng_) return a;
  return p.distanceTo(startPoint()) <= p.distanceTo(endPoint()) ? startAng_ : endAng_;
}

AcGeVector3d AcGeCircArc3d::tangent(double angle) const {
  return ref_ * -std::sin(angle) + yAxis() * std::cos(angle);
}

AcGeCurve3d& AcGeCircArc3d::transformBy(const AcGeMatrix3d& m) {
  // The images of the two in-plane axes carry the angles over unchanged, mirrors included.
  AcGeVector3d x = m.apply(ref_), y = m.apply(yAxis());
  // One scale, read from the image of ref_, serves the radius, so m has to scale equally in the
  // arc's plane. At scale 0 the axes stay as they were, since a zero vector gives no direction.
  double s = x.length();
  start_ = m.apply(start_);
  centre_ = m.apply(centre_);
  radius_ *= s;
  if (s > 0) {
    ref_ = x.normal();
    normal_ = x.crossProduct(y).normal();
  }
  return *this;
}

bool AcGeCircArc3d::isHorizontal(const AcGeTol& tol) const {
  return normal_.isParallelTo(AcGeVector3d::kZAxis, tol);
}

// Drops z but keeps the radius, so it suits a horizontal arc. The bulge is tan(sweep / 4), 1 for a
// half circle, and is negated when the normal points down, because the arc then runs clockwise in
// plan.
AcGeCircArc2d AcGeCircArc3d::planArc() const {
  AcGePoint2d c(centre_.x, centre_.y);
  if (isFullCircle()) return AcGeCircArc2d(c, radius_);
  AcGePoint3d s = startPoint(), e = endPoint();
  double sweep = includedAngle();
  // The tangent grows without bound as the sweep nears 2pi, so a nearly closed arc is given by
  // centre and angles instead.
  if (sweep < 1.9 * M_PI) {
    // Through the bulge, which keeps both ends exact.
    double b = std::tan(sweep / 4);
    return AcGeCircArc2d(AcGePoint2d(s.x, s.y), AcGePoint2d(e.x, e.y), normal_.z < 0 ? -b : b, false);
  }
  double a0 = std::atan2(s.y - c.y, s.x - c.x), a1 = std::atan2(e.y - c.y, e.x - c.x);
  return AcGeCircArc2d(c, radius_, a0, a1, AcGeVector2d::kXAxis, normal_.z < 0);
}

// Starts from the box of the two ends and widens it by the axis extremes inside the sweep. For a
// plan arc from 45 to 135 degrees with ref_ along x, only 90 qualifies, raising the top of y to
// centre plus radius.
void AcGeCircArc3d::boundingBox(AcGePoint3d& min, AcGePoint3d& max) const {
  AcGePoint3d s = startPoint(), e = endPoint();
  double lo[3] = {std::min(s.x, e.x), std::min(s.y, e.y), std::min(s.z, e.z)};
  double hi[3] = {std::max(s.x, e.x), std::max(s.y, e.y), std::max(s.z, e.z)};
  AcGeVector3d y = yAxis();
  for (int k = 0; k < 3; ++k) {
    // Coordinate k is c + r (cos a X_k + sin a Y_k): extreme where tan a = Y_k / X_k.
    if (ref_[k] == 0 && y[k] == 0) continue;
    double a = std::atan2(y[k], ref_[k]);
    for (double cand : {a, a + M_PI}) {
      double t = AcGeIntersect2d::normalizeAngle(cand);
      if (t < startAng_) t += kTwoPi;
      if (t > endAng_) continue;
      double v = evalPoint(t)[k];
      lo[k] = std::min(lo[k], v);
      hi[k] = std::max(hi[k], v);
    }
  }
  min = {lo[0], lo[1], lo[2]};
  max = {hi[0], hi[1], hi[2]};
}

// Height above the arc's plane is lost, so fromLocal restores only points in that plane.
AcGePoint2d AcGeCircArc3d::toLocal(const AcGePoint3d& p) const {
  AcGeVector3d v = p - centre_;
  return {v.dotProduct(ref_), v.dotProduct(yAxis())};
}

AcGePoint3d AcGeCircArc3d::fromLocal(const AcGePoint2d& p) const { return centre_ + ref_ * p.x + yAxis() * p.y; }

AcGeCircArc2d AcGeCircArc3d::localArc() const {
  return AcGeCircArc2d(AcGePoint2d(0, 0), radius_, startAng_, isFullCircle() ? startAng_ : endAng_);
}

// A segment in the arc's plane is solved in local coordinates and may give two points; another one
// gives at most one. p1 and p2 are written only as far as n reaches.
bool AcGeCircArc3d::intersectWith(const AcGeLineSeg3d& line, int& n, AcGePoint3d& p1, AcGePoint3d& p2,
                                  const AcGeTol& tol) const {
  n = 0;
  const double eps = tol.equalPoint();
  double z0 = (line.startPoint() - centre_).dotProduct(normal_), z1 = (line.endPoint() - centre_).dotProduct(normal_);
  std::vector<AcGePoint3d> pts;
  if (std::fabs(z0) <= eps && std::fabs(z1) <= eps) {
    std::vector<AcGePoint2d> loc;
    AcGeIntersect2d::lineArc(AcGeLineSeg2d(toLocal(line.startPoint()), toLocal(line.endPoint())), false, localArc(),
                             false, loc, tol);
    for (const AcGePoint2d& q : loc) pts.push_back(fromLocal(q));
  } else if ((z0 <= eps && z1 >= -eps) || (z0 >= -eps && z1 <= eps)) {
    // Heights of 2 and -1 put the crossing at 2 / 3 of the segment. z0 and z1 cannot be equal
    // here, as both would then be within eps and take the branch above.
    AcGePoint3d q = line.evalPoint(z0 / (z0 - z1));
    if (isOn(q, tol)) pts.push_back(q);
  }
  n = static_cast<int>(pts.size());
  if (n > 0) p1 = pts[0];
  if (n > 1) p2 = pts[1];
  return n > 0;
}

// Solves arcs that share a plane within the tolerance, with normals either way round; otherwise it
// answers false with n at 0.
bool AcGeCircArc3d::intersectWith(const AcGeCircArc3d& arc, int& n, AcGePoint3d& p1, AcGePoint3d& p2,
                                  const AcGeTol& tol) const {
  n = 0;
  const double eps = tol.equalPoint();
  if (!normal_.isParallelTo(arc.normal_, AcGeTol(eps, 1e-9)) || std::fabs((arc.centre_ - centre_).dotProduct(normal_)) > eps)
    return false;
  // The other arc in this one's plane: from its three points, so that its sense there follows.
  AcGePoint2d c(toLocal(arc.centre_));
  AcGeCircArc2d other =
      arc.isFullCircle() ? AcGeCircArc2d(c, arc.radius_)
                         : AcGeCircArc2d(toLocal(arc.startPoint()), toLocal(arc.midPoint()), toLocal(arc.endPoint()));
  int m = 0;
  AcGePoint2d q1, q2;
  if (!localArc().intersectWith(other, m, q1, q2, tol)) return false;
  n = m;
  p1 = fromLocal(q1);
  if (m > 1) p2 = fromLocal(q2);
  return true;
}
