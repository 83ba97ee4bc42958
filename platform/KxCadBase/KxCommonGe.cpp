// The plan half of the application's common functions.
#include "KxCadBase/KxCommonGe.h"

#include <cmath>

#include "KxBaseClass/KxCommon.h"

namespace kxcommon {

// fmod keeps the sign of its argument, so a negative remainder is lifted by one turn: -pi/2
// becomes 3pi/2.
double GetRationalAngle(double angle) {
  if (!std::isfinite(angle)) return angle;
  constexpr double kTurn = 2 * M_PI;
  double a = std::fmod(angle, kTurn);
  if (a < 0) a += kTurn;
  // A tiny negative such as -1e-20 plus a turn rounds to exactly 2 pi, which would fall outside
  // the half-open range.
  return a >= kTurn ? 0 : a;
}

double GetAngleOnXY(const AcGeVector3d& v) {
  if (v.x == 0 && v.y == 0) return 0;
  return GetRationalAngle(std::atan2(v.y, v.x));
}

AcGeVector3d GetPositiveVector(const AcGeVector3d& v, double tol) {
  AcGeVector3d u = v.normal();
  if (u.isZeroLength()) return u;
  const double a = GetAngleOnXY(u);
  // The band round the y axis stops nearly vertical directions from flipping on the sign of a tiny
  // x: with tol 0.01, (0.001, -1) is judged by y and becomes about (-0.001, 1).
  const bool nearY = (a >= M_PI / 2 - tol && a < M_PI / 2 + tol) || (a >= 3 * M_PI / 2 - tol && a <= 3 * M_PI / 2 + tol);
  if (nearY ? u.y < 0 : u.x < 0) u.negate();
  return u;
}

int Compare(const AcGePoint3d& a, const AcGePoint3d& b) { return a.distanceTo(b) <= kDblTol ? 1 : 0; }
int Compare(const AcGePoint2d& a, const AcGePoint2d& b) { return a.distanceTo(b) <= kDblTol ? 1 : 0; }
int Compare(const AcGeVector3d& a, const AcGeVector3d& b) { return (a - b).length() <= kDblTol ? 1 : 0; }
bool IsSamePt(const AcGePoint3d& a, const AcGePoint3d& b, double tol) { return a.distanceTo(b) <= tol; }

void Change3DptsTo2D(const AcArray<AcGePoint3d>& points, AcArray<AcGePoint2d>& out) {
  for (const AcGePoint3d& p : points) out.append(AcGePoint2d(p.x, p.y));
}

}  // namespace kxcommon
