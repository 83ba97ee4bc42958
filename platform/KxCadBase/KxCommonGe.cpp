// The plan half of the application's common functions.
#include "KxCadBase/KxCommonGe.h"

#include <cmath>

namespace kxcommon {

double GetRationalAngle(double angle) {
  if (!std::isfinite(angle)) return angle;
  constexpr double kTurn = 2 * M_PI;
  double a = std::fmod(angle, kTurn);
  if (a < 0) a += kTurn;
  return a >= kTurn ? 0 : a;
}

}  // namespace kxcommon
