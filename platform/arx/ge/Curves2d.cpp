// Plan segments and arcs of the geometry library, and the crossings between them.
#include <algorithm>
#include <cmath>

#include "arx/ge/CircArc2d.h"
#include "arx/ge/Intersect2d.h"
#include "arx/ge/LineSeg2d.h"

namespace {
constexpr double kTwoPi = 2 * M_PI;

bool inBox(const AcGePoint2d& p, const AcGePoint2d& min, const AcGePoint2d& max) {
  return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
}
}  // namespace

// ---- the base ----

double AcGeCurve2d::length() const {
  double s, e;
  getInterval(s, e);
  return length(s, e);
}

AcGePoint2d AcGeCurve2d::startPoint() const {
  double s, e;
  getInterval(s, e);
  return evalPoint(s);
}

AcGePoint2d AcGeCurve2d::endPoint() const {
  double s, e;
  getInterval(s, e);
  return evalPoint(e);
}

AcGePointOnCurve2d AcGeCurve2d::getClosestPointTo(const AcGePoint2d& p, const AcGeTol& tol) const {
  double t = paramOf(p, tol);
  return {this, t, evalPoint(t)};
}

bool AcGeCurve2d::isOn(const AcGePoint2d& p, double& param, const AcGeTol& tol) const {
  double t = paramOf(p, tol);
  if (evalPoint(t).distanceTo(p) > tol.equalPoint()) return false;
  param = t;
  return true;
}

// ---- segments ----

double AcGeLineSeg2d::paramOf(const AcGePoint2d& p, const AcGeTol&) const {
  AcGeVector2d d = end_ - start_;
  double l2 = d.lengthSqrd();
  if (l2 == 0) return 0;
  return std::clamp((p - start_).dotProduct(d) / l2, 0.0, 1.0);
}

double AcGeLineSeg2d::length(double a, double b) const { return std::fabs(b - a) * start_.distanceTo(end_); }

bool AcGeLineSeg2d::crossesBox(const AcGePoint2d& min, const AcGePoint2d& max) const {
  // Liang-Barsky clipping: the segment meets the box when some parameter range survives.
  double t0 = 0, t1 = 1;
  AcGeVector2d d = end_ - start_;
  const double p[4] = {-d.x, d.x, -d.y, d.y};
  const double q[4] = {start_.x - min.x, max.x - start_.x, start_.y - min.y, max.y - start_.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    double r = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, r);
    else
      t1 = std::min(t1, r);
    if (t0 > t1) return false;
  }
  return true;
}

void AcGeLineSeg2d::boundingBox(AcGePoint2d& min, AcGePoint2d& max) const {
  min = {std::min(start_.x, end_.x), std::min(start_.y, end_.y)};
  max = {std::max(start_.x, end_.x), std::max(start_.y, end_.y)};
}

bool AcGeLineSeg2d::intersectWith(const AcGeLineSeg2d& other, AcGePoint2d& point, const AcGeTol& tol) const {
  std::vector<AcGePoint2d> pts;
  AcGeIntersect2d::lineLine(*this, false, other, false, pts, tol);
  if (pts.size() != 1) return false;
  point = pts[0];
  return true;
}

// ---- arcs ----

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& centre, double radius)
    : centre_(centre), radius_(std::fabs(radius)), start_(centre.x + std::fabs(radius), centre.y) {}

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& centre, double radius, double startAngle, double endAngle,
                             const AcGeVector2d& refVec, bool isClockWise) {
  set(centre, radius, startAngle, endAngle, refVec, isClockWise);
}

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& p1, const AcGePoint2d& p2, const AcGePoint2d& p3) {
  if (!set(p1, p2, p3)) set(p1, 0, 0, 0);
}

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& start, const AcGePoint2d& end, double bulge, bool bulgeFlag) {
  if (!set(start, end, bulge, bulgeFlag)) set(start, 0, 0, 0);
}

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& centre, double radius, double startAngle, double endAngle,
                                  const AcGeVector2d& refVec, bool isClockWise) {
  double ref = refVec.isZeroLength() ? 0 : std::atan2(refVec.y, refVec.x);
  centre_ = centre;
  radius_ = std::fabs(radius);
  cw_ = isClockWise;
  double s = AcGeIntersect2d::normalizeAngle(startAngle + ref);
  double e = AcGeIntersect2d::normalizeAngle(endAngle + ref);
  startAng_ = s;
  double sw = AcGeIntersect2d::normalizeAngle(cw_ ? s - e : e - s);
  // Equal angles, or angles a whole turn apart, make a whole circle rather than nothing.
  sweep_ = (sw == 0 || std::fabs(endAngle - startAngle) >= kTwoPi) ? kTwoPi : sw;
  start_ = pointAtAngle(startAng_);
  return *this;
}

bool AcGeCircArc2d::set(const AcGePoint2d& p1, const AcGePoint2d& p2, const AcGePoint2d& p3) {
  AcGeVector2d a = p2 - p1, b = p3 - p1;
  double d = 2 * a.crossProduct(b);
  double scale = std::max(a.lengthSqrd(), b.lengthSqrd());
  if (scale == 0 || std::fabs(d) <= 1e-14 * scale) return false;
  double a2 = a.lengthSqrd(), b2 = b.lengthSqrd();
  AcGeVector2d off((b.y * a2 - a.y * b2) / d, (a.x * b2 - b.x * a2) / d);
  centre_ = p1 + off;
  radius_ = off.length();
  cw_ = d < 0;
  startAng_ = (p1 - centre_).angle();
  double e = (p3 - centre_).angle();
  sweep_ = AcGeIntersect2d::normalizeAngle(cw_ ? startAng_ - e : e - startAng_);
  if (sweep_ == 0) sweep_ = kTwoPi;
  start_ = p1;
  return true;
}

bool AcGeCircArc2d::set(const AcGePoint2d& start, const AcGePoint2d& end, double bulge, bool bulgeFlag) {
  double c = start.distanceTo(end);
  if (c == 0 || bulge == 0 || !std::isfinite(bulge)) return false;
  double b = bulgeFlag ? 2 * bulge / c : bulge;
  AcGeVector2d u = (end - start) / c;
  // The centre lies on the chord's perpendicular, to the left for a counter-clockwise arc of
  // less than a half turn; (1 - b^2) / (2b) of half the chord away from its midpoint.
  AcGePoint2d mid = start + (end - start) * 0.5;
  centre_ = mid + u.perpVector() * (c / 2 * (1 - b * b) / (2 * b));
  radius_ = c / 4 * (1 + b * b) / std::fabs(b);
  cw_ = b < 0;
  startAng_ = (start - centre_).angle();
  sweep_ = 4 * std::atan(std::fabs(b));
  start_ = start;
  return true;
}

AcGePoint2d AcGeCircArc2d::evalPoint(double param) const {
  double t = cw_ ? -param : param;
  double h = std::sin(t / 2);
  // The start turned about the centre, as start + (R(t) - I)(start - centre) with
  // cos t - 1 = -2 sin^2(t/2): exact at the start and free of the radius's rounding near it.
  AcGeVector2d v = start_ - centre_;
  return start_ + v * (-2 * h * h) + v.perpVector() * std::sin(t);
}

double AcGeCircArc2d::endAng() const { return AcGeIntersect2d::normalizeAngle(startAng_ + (cw_ ? -sweep_ : sweep_)); }

bool AcGeCircArc2d::isFullCircle() const { return sweep_ >= kTwoPi - 1e-15; }

AcGePoint2d AcGeCircArc2d::pointAtAngle(double a) const {
  return {centre_.x + radius_ * std::cos(a), centre_.y + radius_ * std::sin(a)};
}

bool AcGeCircArc2d::containsAngle(double angle, double angleTol) const {
  if (isFullCircle()) return true;
  double d = AcGeIntersect2d::normalizeAngle(cw_ ? startAng_ - angle : angle - startAng_);
  return d <= sweep_ + angleTol || d >= kTwoPi - angleTol;
}

double AcGeCircArc2d::paramOf(const AcGePoint2d& p, const AcGeTol&) const {
  AcGeVector2d v = p - centre_;
  if (v.lengthSqrd() == 0) return 0;
  double d = AcGeIntersect2d::normalizeAngle(cw_ ? startAng_ - v.angle() : v.angle() - startAng_);
  if (d <= sweep_) return d;
  // Outside the sweep the nearer end point is the closest point of the arc.
  return p.distanceTo(startPoint()) <= p.distanceTo(endPoint()) ? 0 : sweep_;
}

double AcGeCircArc2d::length(double a, double b) const { return std::fabs(b - a) * radius_; }

AcGeVector2d AcGeCircArc2d::tangent(double param) const {
  double a = startAng_ + (cw_ ? -param : param);
  AcGeVector2d t(-std::sin(a), std::cos(a));
  return cw_ ? -t : t;
}

AcGeCircArc2d& AcGeCircArc2d::reverse() {
  start_ = endPoint();
  startAng_ = endAng();
  cw_ = !cw_;
  return *this;
}

void AcGeCircArc2d::boundingBox(AcGePoint2d& min, AcGePoint2d& max) const {
  AcGePoint2d s = startPoint(), e = endPoint();
  min = {std::min(s.x, e.x), std::min(s.y, e.y)};
  max = {std::max(s.x, e.x), std::max(s.y, e.y)};
  // The quadrant points that the sweep passes through are the other extremes.
  for (int q = 0; q < 4; ++q) {
    double a = q * M_PI / 2;
    if (!containsAngle(a)) continue;
    AcGePoint2d p = pointAtAngle(a);
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
}

bool AcGeCircArc2d::crossesBox(const AcGePoint2d& min, const AcGePoint2d& max) const {
  if (inBox(startPoint(), min, max) || inBox(endPoint(), min, max)) return true;
  // Both ends outside: the arc meets the box only by crossing or touching one of its sides.
  const AcGePoint2d c[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
  std::vector<AcGePoint2d> pts;
  AcGeTol exact(0, 0);
  for (int i = 0; i < 4; ++i) {
    AcGeIntersect2d::lineArc(AcGeLineSeg2d(c[i], c[(i + 1) % 4]), false, *this, false, pts, exact);
    if (!pts.empty()) return true;
  }
  return false;
}

bool AcGeCircArc2d::intersectWith(const AcGeLineSeg2d& line, int& n, AcGePoint2d& p1, AcGePoint2d& p2,
                                  const AcGeTol& tol) const {
  std::vector<AcGePoint2d> pts;
  AcGeIntersect2d::lineArc(line, false, *this, false, pts, tol);
  n = static_cast<int>(pts.size());
  if (n > 0) p1 = pts[0];
  if (n > 1) p2 = pts[1];
  return n > 0;
}

bool AcGeCircArc2d::intersectWith(const AcGeCircArc2d& arc, int& n, AcGePoint2d& p1, AcGePoint2d& p2,
                                  const AcGeTol& tol) const {
  n = 0;
  bool sameCircle = centre_.distanceTo(arc.centre_) <= tol.equalPoint() &&
                    std::fabs(radius_ - arc.radius_) <= tol.equalPoint();
  std::vector<AcGePoint2d> pts;
  AcGeIntersect2d::arcArc(*this, false, arc, false, pts, tol);
  if (sameCircle) {
    // Arcs of one circle overlap when a point inside one lies on the other: a midpoint, or a
    // shared point that is not an end of both. Arcs that only meet end to end cross there.
    auto interior = [&](const AcGeCircArc2d& c, const AcGePoint2d& q) {
      return q.distanceTo(c.startPoint()) > tol.equalPoint() && q.distanceTo(c.endPoint()) > tol.equalPoint();
    };
    bool overlap = arc.isOn(midPoint(), tol) || isOn(arc.midPoint(), tol);
    for (const AcGePoint2d& q : pts) overlap = overlap || interior(*this, q) || interior(arc, q);
    if (overlap) return false;
  }
  n = static_cast<int>(pts.size());
  if (n > 0) p1 = pts[0];
  if (n > 1) p2 = pts[1];
  return n > 0;
}

// ---- crossings ----

namespace AcGeIntersect2d {

double normalizeAngle(double a) {
  if (!std::isfinite(a)) return 0;
  a = std::fmod(a, kTwoPi);
  if (a < 0) a += kTwoPi;
  if (a >= kTwoPi) a = 0;
  return a;
}

void addUnique(std::vector<AcGePoint2d>& out, const AcGePoint2d& p, const AcGeTol& tol) {
  for (const AcGePoint2d& q : out)
    if (q.distanceTo(p) <= tol.equalPoint()) return;
  out.push_back(p);
}

namespace {

// Whether a point known to lie on the segment's line lies on the segment, with the tolerance.
bool onSegment(const AcGeLineSeg2d& s, const AcGePoint2d& p, double tol) {
  AcGeVector2d d = s.endPoint() - s.startPoint();
  double l = d.length();
  if (l == 0) return p.distanceTo(s.startPoint()) <= tol;
  double t = (p - s.startPoint()).dotProduct(d) / (l * l);
  return t >= -tol / l && t <= 1 + tol / l;
}

// Whether a point known to lie on the arc's circle lies on the arc, with the tolerance.
bool onArc(const AcGeCircArc2d& a, const AcGePoint2d& p, double tol) {
  if (a.radius() == 0) return p.distanceTo(a.center()) <= tol;
  return a.containsAngle((p - a.center()).angle(), tol / a.radius());
}

double lineDistance(const AcGePoint2d& o, const AcGeVector2d& unit, const AcGePoint2d& p) {
  return std::fabs(unit.crossProduct(p - o));
}

}  // namespace

void lineLine(const AcGeLineSeg2d& a, bool extA, const AcGeLineSeg2d& b, bool extB, std::vector<AcGePoint2d>& out,
              const AcGeTol& tol) {
  const double eps = tol.equalPoint();
  AcGePoint2d a0 = a.startPoint(), b0 = b.startPoint();
  AcGeVector2d da = a.endPoint() - a0, db = b.endPoint() - b0;
  double la = da.length(), lb = db.length();
  if (la == 0 || lb == 0) {
    // A segment of zero length is a point: it crosses where it lies on the other.
    if (la == 0 && lb == 0) {
      if (a0.distanceTo(b0) <= eps) addUnique(out, a0, tol);
      return;
    }
    const AcGeLineSeg2d& seg = la == 0 ? b : a;
    bool extSeg = la == 0 ? extB : extA;
    AcGePoint2d p = la == 0 ? a0 : b0;
    AcGeVector2d u = (seg.endPoint() - seg.startPoint()).normal();
    if (lineDistance(seg.startPoint(), u, p) <= eps && (extSeg || onSegment(seg, p, eps))) addUnique(out, p, tol);
    return;
  }
  AcGeVector2d ua = da / la, ub = db / lb;
  // Collinear when both ends of the shorter segment lie on the other's line: the shared stretch
  // is bounded by the ends of each that lie on the other.
  const AcGeLineSeg2d& shorter = la <= lb ? a : b;
  AcGePoint2d lo = la <= lb ? b0 : a0;
  AcGeVector2d lu = la <= lb ? ub : ua;
  if (lineDistance(lo, lu, shorter.startPoint()) <= eps && lineDistance(lo, lu, shorter.endPoint()) <= eps) {
    if (extA && extB) return;  // two whole lines on top of each other share no particular point
    if (extA || extB) {
      const AcGeLineSeg2d& bounded = extA ? b : a;
      addUnique(out, bounded.startPoint(), tol);
      addUnique(out, bounded.endPoint(), tol);
      return;
    }
    for (const AcGePoint2d& p : {a0, a.endPoint()})
      if (onSegment(b, p, eps)) addUnique(out, p, tol);
    for (const AcGePoint2d& p : {b0, b.endPoint()})
      if (onSegment(a, p, eps)) addUnique(out, p, tol);
    return;
  }
  double den = ua.crossProduct(ub);
  if (den == 0) return;  // parallel and apart
  // Distances along each unit direction from its start to the crossing.
  AcGeVector2d w = b0 - a0;
  double sa = w.crossProduct(ub) / den;
  double sb = w.crossProduct(ua) / den;
  AcGePoint2d p = a0 + ua * sa;
  bool okA = extA || (sa >= -eps && sa <= la + eps);
  bool okB = extB || (sb >= -eps && sb <= lb + eps);
  if (!okA || !okB) {
    // A crossing just beyond an end can still lie within the tolerance of the segment there,
    // when the two meet at a glancing angle.
    if (!(extA || AcGeLineSeg2d(a).distanceTo(p) <= eps) || !(extB || AcGeLineSeg2d(b).distanceTo(p) <= eps)) return;
  }
  addUnique(out, p, tol);
}

void lineArc(const AcGeLineSeg2d& a, bool extA, const AcGeCircArc2d& b, bool extB, std::vector<AcGePoint2d>& out,
             const AcGeTol& tol) {
  const double eps = tol.equalPoint();
  AcGePoint2d a0 = a.startPoint();
  AcGeVector2d da = a.endPoint() - a0;
  double la = da.length();
  AcGePoint2d c = b.center();
  double r = b.radius();
  if (la == 0) {
    if (std::fabs(a0.distanceTo(c) - r) <= eps && (extB || onArc(b, a0, eps))) addUnique(out, a0, tol);
    return;
  }
  // Ends lying on the other operand first: the commonest meeting in a drawing, and exact even
  // where the computed crossing of an arc of huge radius is not.
  for (const AcGePoint2d& p : {a0, a.endPoint()})
    if (!extA && (extB ? std::fabs(p.distanceTo(c) - r) <= eps : b.distanceTo(p) <= eps)) addUnique(out, p, tol);
  if (!extB && !b.isFullCircle())
    for (const AcGePoint2d& p : {b.startPoint(), b.endPoint()})
      if (extA ? lineDistance(a0, da / la, p) <= eps : a.distanceTo(p) <= eps) addUnique(out, p, tol);
  const double near = eps + 1e-13 * (r + std::fabs(c.x) + std::fabs(c.y));
  AcGeVector2d u = da / la;
  double s0 = (c - a0).dotProduct(u);     // distance along the line to the foot from the centre
  AcGePoint2d foot = a0 + u * s0;
  double h = foot.distanceTo(c);
  if (h > r + eps) return;
  std::vector<AcGePoint2d> cand;
  if (h >= r - eps) {
    cand.push_back(foot);  // tangent within the tolerance
  } else {
    double half = std::sqrt(r * r - h * h);
    cand.push_back(foot - u * half);
    cand.push_back(foot + u * half);
  }
  for (const AcGePoint2d& p : cand)
    if ((extA || onSegment(a, p, eps)) && (extB || onArc(b, p, eps))) addUnique(out, p, AcGeTol(near, 0));
}

void arcArc(const AcGeCircArc2d& a, bool extA, const AcGeCircArc2d& b, bool extB, std::vector<AcGePoint2d>& out,
            const AcGeTol& tol) {
  const double eps = tol.equalPoint();
  AcGePoint2d ca = a.center(), cb = b.center();
  double ra = a.radius(), rb = b.radius();
  double d = ca.distanceTo(cb);
  if (d <= eps && std::fabs(ra - rb) <= eps) {
    // One circle: the shared stretches are bounded by the ends of each that lie on the other.
    if (extA && extB) return;
    if (extA || extB) {
      const AcGeCircArc2d& bounded = extA ? b : a;
      if (!bounded.isFullCircle()) {
        addUnique(out, bounded.startPoint(), tol);
        addUnique(out, bounded.endPoint(), tol);
      }
      return;
    }
    if (!a.isFullCircle())
      for (const AcGePoint2d& p : {a.startPoint(), a.endPoint()})
        if (onArc(b, p, eps)) addUnique(out, p, tol);
    if (!b.isFullCircle())
      for (const AcGePoint2d& p : {b.startPoint(), b.endPoint()})
        if (onArc(a, p, eps)) addUnique(out, p, tol);
    return;
  }
  if (d == 0) return;  // concentric, different radii
  for (const AcGeCircArc2d* x : {&a, &b}) {
    const AcGeCircArc2d* y = x == &a ? &b : &a;
    bool extX = x == &a ? extA : extB, extY = x == &a ? extB : extA;
    if (extX || x->isFullCircle()) continue;
    for (const AcGePoint2d& p : {x->startPoint(), x->endPoint()})
      if (extY ? std::fabs(p.distanceTo(y->center()) - y->radius()) <= eps : y->distanceTo(p) <= eps) addUnique(out, p, tol);
  }
  const double near = eps + 1e-13 * (ra + rb + std::fabs(ca.x) + std::fabs(ca.y) + std::fabs(cb.x) + std::fabs(cb.y));
  if (d > ra + rb + eps || d < std::fabs(ra - rb) - eps) return;
  AcGeVector2d u = (cb - ca) / d;
  std::vector<AcGePoint2d> cand;
  if (d >= ra + rb - eps || d <= std::fabs(ra - rb) + eps) {
    // Tangent, outside or inside: the point on the line of centres.
    double s = d >= ra + rb - eps ? ra : (ra >= rb ? ra : -ra);
    cand.push_back(ca + u * s);
  } else {
    double x = (ra * ra - rb * rb + d * d) / (2 * d);
    double y = std::sqrt(std::max(0.0, ra * ra - x * x));
    AcGePoint2d m = ca + u * x;
    cand.push_back(m + u.perpVector() * y);
    cand.push_back(m - u.perpVector() * y);
  }
  for (const AcGePoint2d& p : cand)
    if ((extA || onArc(a, p, eps)) && (extB || onArc(b, p, eps))) addUnique(out, p, AcGeTol(near, 0));
}

}  // namespace AcGeIntersect2d
