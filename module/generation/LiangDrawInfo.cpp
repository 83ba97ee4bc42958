// The beam snapshot's tests against a wall.
#include "generation/LiangDrawInfo.h"

#include <algorithm>

#include "KxBaseClass/KxCommon.h"
#include "KxCadBase/AreaOpr.h"
#include "KxLogicKernel/GeLineOpr.h"

namespace {
// The wall and the beam run together when their directions differ by at most about 5 degrees
// (arcs: centres within 1.0).
constexpr double kParallelAngle = 0.085;
constexpr double kParallelDist = 1.0;
}  // namespace

int CLiangDrawInfo::ProjectOnWall(const CGeBorder& wall, CGeBorder& covered) const {
  const CGeBorder beam = Border();
  if (!CGeLineOpr::IsParallel(wall, beam, kParallelAngle, kParallelDist)) return 0;
  CGeBorder projection;
  AreaOpr::ProjectBorder(wall, beam, projection, 0);
  if (projection.IsNull()) return 0;
  if (beam.GetClosestDist(wall) > width / 2) return 0;
  covered = projection;
  return 1;
}

void CLiangDrawInfo::ClipWallRange(double& top, double& bottom) const {
  if (bottom >= dingBG || diBG >= top) return;
  if (kxcommon::CompareDbl(top, dingBG) < 0) {
    if (diBG > bottom) top = diBG;
    else top = bottom;  // the beam fills the wall's whole height: no clear height is left
    return;
  }
  if (kxcommon::CompareDbl(bottom, diBG) < 0) return;
  bottom = std::max(bottom, dingBG);
}

int CLiangDrawInfo::IsAlongWall(const CGeBorder& wall) const {
  const CGeBorder beam = Border();
  if (!CGeLineOpr::IsParallel(wall, beam, kParallelAngle, kParallelDist)) return 0;
  if (beam.GetClosestDist(wall) > width / 2) return 0;
  double t = 0;
  beam.GetParamAtPoint(wall.GetPointLCent(), t);
  return t >= 0 && t <= 1 ? 1 : 0;
}
