// Plan geometry of the floor entities: arcs by bulge, band outlines, extents and plan tests.
#include "KxAcEntBase/PlanGeom.h"

#include <algorithm>
#include <cmath>

#include "KxCadBase/GeosShape.h"

namespace kxplan {

namespace {
// Turns a segment given by two points and a bulge into arcs, band outlines and extents, and tests
// points and boxes against outlines. arcFromBulge is the base of the curve functions: when it
// returns false they take their straight branch. Left means left of travel from begin to end, and
// a positive bulge travels counter-clockwise.
constexpr double kPi = 3.14159265358979323846;

AcGeVector3d leftOf(const AcGeVector3d& d) { return {-d.y, d.x, 0}; }

}  // namespace

// From (0,0) to (2,0) with bulge 1 the offset is 0, so the centre is (1,0), the radius 1, the
// start angle pi and the sweep pi: a half circle through (1,-1). Near-zero bulges are turned away
// before the division by the bulge, and arc is then left unset.
bool arcFromBulge(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge, Arc& arc) {
  AcGeVector3d chord(end.x - begin.x, end.y - begin.y, 0);
  double len = chord.length();
  if (std::fabs(bulge) < kStraightBulge || len <= 0) return false;
  AcGePoint3d mid((begin.x + end.x) / 2, (begin.y + end.y) / 2, 0);
  // Signed distance from the chord's middle to the centre, to the left of begin->end.
  double offset = len / 2 * (1 - bulge * bulge) / (2 * bulge);
  arc.centre = mid + leftOf(chord / len) * offset;
  arc.radius = std::hypot(begin.x - arc.centre.x, begin.y - arc.centre.y);
  arc.startAngle = std::atan2(begin.y - arc.centre.y, begin.x - arc.centre.x);
  arc.sweep = 4 * std::atan(bulge);
  return true;
}

// On an arc t runs evenly with the angle, and so with the length; z is interpolated linearly in
// both cases. t is not clamped.
AcGePoint3d pointAt(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge, double t) {
  Arc a;
  if (!arcFromBulge(begin, end, bulge, a))
    return {begin.x + (end.x - begin.x) * t, begin.y + (end.y - begin.y) * t, begin.z + (end.z - begin.z) * t};
  double ang = a.startAngle + a.sweep * t;
  return {a.centre.x + a.radius * std::cos(ang), a.centre.y + a.radius * std::sin(ang), begin.z + (end.z - begin.z) * t};
}

AcGeVector3d leftNormalAt(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge, double t) {
  Arc a;
  if (!arcFromBulge(begin, end, bulge, a)) {
    AcGeVector3d d(end.x - begin.x, end.y - begin.y, 0);
    double len = d.length();
    // A segment without length has no direction; a fixed normal avoids dividing by zero.
    return len > 0 ? leftOf(d / len) : AcGeVector3d(0, 1, 0);
  }
  double ang = a.startAngle + a.sweep * t;
  AcGeVector3d radial(std::cos(ang), std::sin(ang), 0);
  // Counter-clockwise travel has the centre on its left.
  return a.sweep > 0 ? -radial : radial;
}

double segmentLength(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge) {
  Arc a;
  if (!arcFromBulge(begin, end, bulge, a)) return std::hypot(end.x - begin.x, end.y - begin.y);
  return a.radius * std::fabs(a.sweep);
}

// A chord spanning the angle step strays r * (1 - cos(step / 2)) from its arc; solving that for
// kChordError gives the step. reach is added to the radius because the outer edge of a band strays
// most. For r of 200 times kChordError the step is about 0.2, so a half circle takes 16 chords.
// The upper limit of 512 takes precedence over the error on very large arcs.
int chordCount(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge, double reach) {
  Arc a;
  if (!arcFromBulge(begin, end, bulge, a)) return 1;
  double r = a.radius + std::fabs(reach);
  double step = r > kChordError ? 2 * std::acos(1 - kChordError / r) : kPi / 4;
  int n = static_cast<int>(std::ceil(std::fabs(a.sweep) / step));
  return std::clamp(n, 4, 512);
}

// The right edge runs forward and the left edge back, so the points form one ring whose closing
// edge is implied. From (0,0) to (10,0) with both widths 1 the result is (0,-1), (10,-1), (10,1),
// (0,1).
Polygon bandOutline(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge, double leftWidth, double rightWidth) {
  int n = chordCount(begin, end, bulge, std::max(std::fabs(leftWidth), std::fabs(rightWidth)));
  Polygon right, left;
  for (int i = 0; i <= n; ++i) {
    double t = static_cast<double>(i) / n;
    AcGePoint3d p = pointAt(begin, end, bulge, t);
    AcGeVector3d nl = leftNormalAt(begin, end, bulge, t);
    p.z = 0;
    right.push_back(p - nl * rightWidth);
    left.push_back(p + nl * leftWidth);
  }
  Polygon out = right;
  out.insert(out.end(), left.rbegin(), left.rend());
  return out;
}

void addArcExtents(const Arc& arc, AcDbExtents& ext) {
  auto at = [&](double ang) { return AcGePoint3d(arc.centre.x + arc.radius * std::cos(ang), arc.centre.y + arc.radius * std::sin(ang), 0); };
  ext.addPoint(at(arc.startAngle));
  ext.addPoint(at(arc.startAngle + arc.sweep));
  double lo = std::min(arc.startAngle, arc.startAngle + arc.sweep);
  double hi = std::max(arc.startAngle, arc.startAngle + arc.sweep);
  // The quadrant points inside the swept range are the arc's extreme points.
  for (int k = static_cast<int>(std::ceil(lo / (kPi / 2))); k * (kPi / 2) <= hi; ++k) ext.addPoint(at(k * (kPi / 2)));
}

AcDbExtents bandExtents(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge, double leftWidth, double rightWidth) {
  AcDbExtents ext;
  Arc a;
  if (!arcFromBulge(begin, end, bulge, a)) {
    // The four corners of the straight band, as bandOutline gives them, without the list.
    const AcGeVector3d nl = leftNormalAt(begin, end, 0, 0);
    for (double t : {0.0, 1.0}) {
      AcGePoint3d p = pointAt(begin, end, 0, t);
      p.z = 0;
      ext.addPoint(p - nl * rightWidth);
      ext.addPoint(p + nl * leftWidth);
    }
    return ext;
  }
  // Left of counter-clockwise travel is toward the centre.
  double sign = a.sweep > 0 ? -1 : 1;
  // Both edges share the arc's centre and angles and differ in radius only. The box follows the
  // true arcs, so it can be slightly larger than that of the chords in bandOutline.
  Arc l = a, r = a;
  l.radius = a.radius + sign * leftWidth;
  r.radius = a.radius - sign * rightWidth;
  for (Arc* e : {&l, &r}) {
    if (e->radius >= 0) {
      addArcExtents(*e, ext);
    } else {
      // An edge past the centre: the band reaches through it, its edge points mirrored.
      Arc m = *e;
      // A radius of 5 with 7 towards the centre gives -2, which is the same as radius 2 turned by
      // pi.
      m.radius = -e->radius;
      m.startAngle += kPi;
      addArcExtents(m, ext);
    }
  }
  return ext;
}

// The corners run counter-clockwise; a zero dir falls back to the x axis.
Polygon rectangle(const AcGePoint3d& c, const AcGeVector3d& dir, double along, double across) {
  AcGeVector3d d(dir.x, dir.y, 0);
  double len = d.length();
  d = len > 0 ? d / len : AcGeVector3d(1, 0, 0);
  AcGeVector3d u = d * (along / 2), v = leftOf(d) * (across / 2);
  AcGePoint3d cc(c.x, c.y, 0);
  return {cc - u - v, cc + u - v, cc + u + v, cc - u + v};
}

AcDbExtents extentsOf(const Polygon& poly) {
  AcDbExtents ext;
  for (const AcGePoint3d& p : poly) ext.addPoint(AcGePoint3d(p.x, p.y, 0));
  return ext;
}

bool pointInPolygon(const AcGePoint3d& p, const Polygon& poly) {
  if (poly.size() < 3) return false;
  return CGeosShape(poly).Covers(p);
}

double distanceToSegment(const AcGePoint3d& p, const AcGePoint3d& a, const AcGePoint3d& b) {
  double dx = b.x - a.x, dy = b.y - a.y;
  double l2 = dx * dx + dy * dy;
  // Clamping keeps the foot of the perpendicular on the segment, so beyond an end the distance is
  // to that end. A zero-length segment is measured as the point a.
  double t = l2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0.0;
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

double distanceToOutline(const AcGePoint3d& p, const Polygon& poly, bool closed) {
  // Infinity makes hitsOutline miss an empty outline at any finite aperture.
  if (poly.empty()) return INFINITY;
  if (poly.size() == 1) return std::hypot(p.x - poly[0].x, p.y - poly[0].y);
  double best = INFINITY;
  size_t n = poly.size();
  for (size_t i = 0; i + 1 < n; ++i) best = std::min(best, distanceToSegment(p, poly[i], poly[i + 1]));
  if (closed) best = std::min(best, distanceToSegment(p, poly[n - 1], poly[0]));
  return best;
}

bool hitsOutline(const AcGePoint3d& p, double aperture, const Polygon& poly, bool closed) {
  // A point inside a closed outline hits however far it is from the edges; an open one is hit only
  // near its line.
  if (closed && pointInPolygon(p, poly)) return true;
  return distanceToOutline(p, poly, closed) <= aperture;
}

bool outlineMeetsBox(const Polygon& poly, const AcDbExtents& box, bool closed) {
  if (poly.empty() || box.isEmpty()) return false;
  // Distance 0 counts, so a box that just touches the outline meets it.
  return CGeosShape(poly, closed).Distance(CGeosShape::Rectangle(box.minPoint(), box.maxPoint())) <= 0;
}

}  // namespace kxplan
