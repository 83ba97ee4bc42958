// Geometry functions of the drawing library.
#pragma once
#include "arx/ge/Point2d.h"
#include "arx/ge/Point3d.h"

namespace KxFun {
namespace geo {

// The centre of the arc from p1 to p2 with the bulge, at z 0; for a bulge of 0 (no arc) the
// chord's midpoint.
AcGePoint3d GetOrigin(const AcGePoint2d& p1, const AcGePoint2d& p2, double bulge);

}  // namespace geo
}  // namespace KxFun
