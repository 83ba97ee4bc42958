// Conversions between arcs and (start, end, bulge).
#include "arx/ge/Bulge.h"

#include <cmath>

#include "arx/ge/Intersect2d.h"

namespace AcGeBulge {

// Arcs are turned into a single signed number, tan(sweep / 4), and back by free functions that
// keep no state. Building an arc or finding a centre or radius goes through AcGeCircArc2d::set,
// whose refusal is passed on or becomes the straight-piece answer. Midpoint, length and area come
// straight from chord and bulge.
double fromAngle(double includedAngle) { return std::tan(includedAngle / 4); }

// atan stays within a quarter turn either way, so the result stays within a whole turn either way.
double toAngle(double bulge) { return 4 * std::atan(bulge); }

double fromCentre(const AcGePoint2d& start, const AcGePoint2d& end, const AcGePoint2d& centre) {
  AcGeVector2d a = start - centre, b = end - centre;
  if (a.lengthSqrd() == 0 || b.lengthSqrd() == 0 || start == end) return 0;
  // Normalizing to [0, 2pi) keeps the bulge from going negative: (1,0) to (0,1) about the origin
  // sweeps pi/2, bulge 0.414; swapping the points sweeps 3pi/2, bulge 2.414.
  double sweep = AcGeIntersect2d::normalizeAngle(b.angle() - a.angle());
  return sweep == 0 ? 0 : fromAngle(sweep);
}

double fromCentre(const AcGePoint3d& start, const AcGePoint3d& end, const AcGePoint3d& centre) {
  return fromCentre(AcGePoint2d(start.x, start.y), AcGePoint2d(end.x, end.y), AcGePoint2d(centre.x, centre.y));
}

double fromArc(const AcGeCircArc2d& arc) {
  // A sweep of 2pi would take the tangent at pi/2, where it has no finite value.
  if (arc.isFullCircle()) return 0;
  double b = fromAngle(arc.includedAngle());
  return arc.isClockWise() ? -b : b;
}

double fromArc(const AcGeCircArc3d& arc) {
  if (arc.isFullCircle()) return 0;
  double b = fromAngle(arc.includedAngle());
  return arc.normal().z < 0 ? -b : b;
}

bool toArc(const AcGePoint2d& start, const AcGePoint2d& end, double bulge, AcGeCircArc2d& arc) {
  return arc.set(start, end, bulge, false);
}

bool toArc(const AcGePoint3d& start, const AcGePoint3d& end, double bulge, AcGeCircArc3d& arc) {
  AcGeCircArc2d a;
  if (!a.set(AcGePoint2d(start.x, start.y), AcGePoint2d(end.x, end.y), bulge, false)) return false;
  // Bulge 0 was refused above, so the sign alone decides.
  AcGeVector3d n = bulge > 0 ? AcGeVector3d::kZAxis : -AcGeVector3d::kZAxis;
  AcGeCircArc3d r(AcGePoint3d(a.center().x, a.center().y, start.z), n, a.radius());
  // Angles about the normal from its own x axis; seen from below the x axis points to -x.
  AcGeVector2d v = AcGePoint2d(start.x, start.y) - a.center();
  double s = std::atan2(AcGeVector3d(v.x, v.y, 0).dotProduct(r.yAxis()), AcGeVector3d(v.x, v.y, 0).dotProduct(r.refVec()));
  // The sweep is added for either sign of bulge, because the normal was flipped to make the arc
  // counter-clockwise about it.
  r.setAngles(s, s + a.includedAngle());
  r.anchorStart(start);
  arc = r;
  return true;
}

AcGePoint2d centre(const AcGePoint2d& start, const AcGePoint2d& end, double bulge) {
  AcGeCircArc2d a;
  if (!a.set(start, end, bulge, false)) return start + (end - start) * 0.5;
  return a.center();
}

double radius(const AcGePoint2d& start, const AcGePoint2d& end, double bulge) {
  AcGeCircArc2d a;
  return a.set(start, end, bulge, false) ? a.radius() : 0;
}

AcGePoint2d midPoint(const AcGePoint2d& start, const AcGePoint2d& end, double bulge) {
  // The arc's middle lies on the chord's perpendicular, the arc's height (bulge times half the
  // chord) to the right of start->end for a positive bulge.
  AcGeVector2d d = end - start;
  // d is the whole chord, hence bulge / 2: (0,0) to (2,0) with bulge 1 gives (1,-1).
  return start + d * 0.5 - d.perpVector() * (bulge / 2);
}

double length(const AcGePoint2d& start, const AcGePoint2d& end, double bulge) {
  double c = start.distanceTo(end);
  // A zero sweep would make the division below 0 / 0.
  if (bulge == 0 || c == 0) return c;
  double sweep = std::fabs(toAngle(bulge));
  return sweep * c / (2 * std::sin(sweep / 2));
}

double segmentArea(const AcGePoint2d& start, const AcGePoint2d& end, double bulge) {
  double c = start.distanceTo(end);
  if (bulge == 0 || c == 0) return 0;
  double sweep = std::fabs(toAngle(bulge));
  double r = c / (2 * std::sin(sweep / 2));
  // Sector less triangle; past a half turn the sine is negative and adds the triangle. Chord 2
  // with bulge 1 gives r = 1 and area pi/2.
  double a = r * r / 2 * (sweep - std::sin(sweep));
  return bulge > 0 ? a : -a;
}

}  // namespace AcGeBulge
