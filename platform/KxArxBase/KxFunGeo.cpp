// Geometry functions of the drawing library.
#include "KxArxBase/KxFunGeo.h"

#include "arx/db/Curve.h"
#include "arx/db/Entity.h"
#include "arx/ge/Bulge.h"

namespace KxFun {
namespace geo {

AcGePoint3d GetOrigin(const AcGePoint2d& p1, const AcGePoint2d& p2, double bulge) {
  AcGePoint2d c = AcGeBulge::centre(p1, p2, bulge);
  return AcGePoint3d(c.x, c.y, 0);
}

int GetIntersectPts(const AcDbEntity* a, const AcDbEntity* b, AcArray<AcGePoint3d>& points, AcDb::Intersect mode) {
  if (!a || !b || mode != AcDb::kOnBothOperands) return 0;
  const int before = points.length();
  // A curve knows only curves, so the entity that knows the other kind answers.
  if (!AcDbCurve::cast(a)) a->intersectWith(b, AcDb::kOnBothOperands, points);
  else b->intersectWith(a, AcDb::kOnBothOperands, points);
  return points.length() > before ? 1 : 0;
}

}  // namespace geo
}  // namespace KxFun
