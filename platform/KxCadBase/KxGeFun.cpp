// Helpers on lists of points.
#include "KxCadBase/KxGeFun.h"

namespace KxGeFun {

int GetClosestPoint(const AcArray<AcGePoint3d>& points, const AcGePoint3d& pt) {
  int best = -1;
  double bestDist = 0;
  for (int i = 0; i < points.length(); ++i) {
    const double d = points[i].distanceTo(pt);
    // The first point is taken whatever its distance; the strict comparison then keeps the earlier
    // of equals.
    if (best < 0 || d < bestDist) {
      best = i;
      bestDist = d;
    }
  }
  return best;
}

}  // namespace KxGeFun

int KxGeFun::FindPoint(const AcArray<AcGePoint3d>& points, const AcGePoint3d& pt, double tol) {
  // The first hit wins, not the nearest: distances 0.8 and 0.1 with tol 1 give index 0.
  for (int i = 0; i < points.length(); ++i)
    if (points[i].distanceTo(pt) <= tol) return i;
  return -1;
}
