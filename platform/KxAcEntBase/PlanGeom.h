// Plan geometry shared by the floor entities: arcs by bulge, the band outline of a centre line
// with a width, exact extents, and the pick and crossing tests on outlines. All in plan (z
// ignored); a positive bulge runs counter-clockwise seen from +Z, "left" is left of begin->end.
#pragma once
#include <vector>

#include "arx/db/Extents.h"
#include "arx/ge/Point3d.h"

namespace kxplan {

using Polygon = std::vector<AcGePoint3d>;

// Bulges closer to zero than this make a straight segment.
constexpr double kStraightBulge = 1e-9;

struct Arc {
  AcGePoint3d centre;
  double radius = 0;
  double startAngle = 0;  // angle of the begin point
  double sweep = 0;       // signed: positive counter-clockwise from the begin point
};
// The arc through begin and end with that bulge; false for a straight segment or a zero chord.
bool arcFromBulge(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge, Arc& arc);

// The point at t in [0, 1] along the segment (by angle on an arc).
AcGePoint3d pointAt(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge, double t);
// The unit normal to the left of the direction of travel at t.
AcGeVector3d leftNormalAt(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge, double t);
// Plan length of the segment.
double segmentLength(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge);
// Number of chords that follow the segment, or an offset of it up to reach farther from its
// centre, within kChordError (1 for a straight one).
int chordCount(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge, double reach = 0);
constexpr double kChordError = 0.5;  // drawing units (mm): well below any drawn width

// The closed outline of a band along the segment: leftWidth to the left, rightWidth to the right.
// Begin cap, right edge, end cap, left edge; arcs follow within kChordError.
Polygon bandOutline(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge, double leftWidth, double rightWidth);
// Exact plan extents of the same band (the arc edges' extreme points are found analytically).
AcDbExtents bandExtents(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge, double leftWidth, double rightWidth);
// Exact extents of an arc.
void addArcExtents(const Arc& arc, AcDbExtents& ext);

// A rectangle of the given sizes centred at c, its first side along dir.
Polygon rectangle(const AcGePoint3d& c, const AcGeVector3d& dir, double along, double across);

AcDbExtents extentsOf(const Polygon& poly);
// Inside or on the boundary.
bool pointInPolygon(const AcGePoint3d& p, const Polygon& poly);
double distanceToSegment(const AcGePoint3d& p, const AcGePoint3d& a, const AcGePoint3d& b);
// Distance to the closed outline's edges (closed = the last point joins the first).
double distanceToOutline(const AcGePoint3d& p, const Polygon& poly, bool closed = true);
// A pick hits when the point is inside the closed outline or within the aperture of its edges.
bool hitsOutline(const AcGePoint3d& p, double aperture, const Polygon& poly, bool closed = true);
// The outline (closed or an open path) meets the box: touching counts.
bool outlineMeetsBox(const Polygon& poly, const AcDbExtents& box, bool closed = true);

}  // namespace kxplan
