// Arcs given by two points and a bulge, the plan convention of every polyline and beam: the
// bulge is tan(included angle / 4), positive when the arc runs counter-clockwise from start to
// end seen from +Z, negative clockwise, 0 for a straight piece; |bulge| 1 is a half turn and
// above 1 more than a half turn. A 3D arc with normal (0,0,-1) is seen from below: counter-
// clockwise about its normal is clockwise in plan, so its bulge is negative.
#pragma once
#include "arx/ge/CircArc2d.h"
#include "arx/ge/CircArc3d.h"

namespace AcGeBulge {
// tan(angle / 4) of a signed included angle, and back (4 atan(bulge)).
double fromAngle(double includedAngle);
double toAngle(double bulge);

// The bulge of the arc that runs counter-clockwise from start to end about the centre (always
// positive; the centre fixes only the sense, the points fix the arc). Start or end on the centre,
// or start and end equal, give 0.
double fromCentre(const AcGePoint2d& start, const AcGePoint2d& end, const AcGePoint2d& centre);
double fromCentre(const AcGePoint3d& start, const AcGePoint3d& end, const AcGePoint3d& centre);

// The bulge from an arc's start point to its end point, negative for a clockwise plan arc and
// for a 3D arc whose normal points down. A whole circle has no bulge and gives 0.
double fromArc(const AcGeCircArc2d& arc);
double fromArc(const AcGeCircArc3d& arc);

// The arc from start to end with the bulge; false, leaving arc as it was, when the bulge is 0 or
// the points coincide. The 3D arc lies at the start point's z, with normal (0,0,1) for a
// positive bulge and (0,0,-1) for a negative one, so that it too starts at start.
bool toArc(const AcGePoint2d& start, const AcGePoint2d& end, double bulge, AcGeCircArc2d& arc);
bool toArc(const AcGePoint3d& start, const AcGePoint3d& end, double bulge, AcGeCircArc3d& arc);

// Properties of the piece from start to end with the bulge; a straight piece (bulge 0) has the
// chord's midpoint as its centre and radius 0.
AcGePoint2d centre(const AcGePoint2d& start, const AcGePoint2d& end, double bulge);
double radius(const AcGePoint2d& start, const AcGePoint2d& end, double bulge);
// The point halfway along the piece.
AcGePoint2d midPoint(const AcGePoint2d& start, const AcGePoint2d& end, double bulge);
double length(const AcGePoint2d& start, const AcGePoint2d& end, double bulge);
// The signed area between the chord and the arc, positive for a positive bulge.
double segmentArea(const AcGePoint2d& start, const AcGePoint2d& end, double bulge);
}  // namespace AcGeBulge
