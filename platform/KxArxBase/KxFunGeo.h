// Geometry functions of the drawing library.
#pragma once
#include "arx/ge/Point2d.h"
#include "arx/ge/Point3d.h"
#include "arx/AcArray.h"
#include "arx/db/OpenMode.h"

class AcDbEntity;

namespace KxFun {
namespace geo {

// The centre of the arc from p1 to p2 with the bulge, at z 0; for a bulge of 0 (no arc) the
// chord's midpoint.
AcGePoint3d GetOrigin(const AcGePoint2d& p1, const AcGePoint2d& p2, double bulge);

// The plan crossings of two entities, appended (touching and overlapping stretches count; an
// overlap gives its two end points). A curve takes part as itself; a component entity with its
// plan outlines and, for a one-line entity (a wall, a beam), its centre line too, so that an
// outline lying wholly inside a wall still meets it. mode kOnBothOperands (0) is the only one
// known: any other gives 0. 1 when there is at least one crossing, else 0.
int GetIntersectPts(const AcDbEntity* a, const AcDbEntity* b, AcArray<AcGePoint3d>& points, AcDb::Intersect mode);

}  // namespace geo
}  // namespace KxFun
