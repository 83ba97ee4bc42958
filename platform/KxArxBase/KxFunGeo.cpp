// Geometry functions of the drawing library.
#include "KxArxBase/KxFunGeo.h"

#include "arx/ge/Bulge.h"

namespace KxFun {
namespace geo {

AcGePoint3d GetOrigin(const AcGePoint2d& p1, const AcGePoint2d& p2, double bulge) {
  AcGePoint2d c = AcGeBulge::centre(p1, p2, bulge);
  return AcGePoint3d(c.x, c.y, 0);
}

}  // namespace geo
}  // namespace KxFun
