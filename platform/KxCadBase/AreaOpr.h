// Helpers between borders and areas.
#pragma once
#include "KxCadBase/GeBorder.h"

class AreaOpr {
 public:
  // The stretch of `onto` that b covers when its ends are projected onto onto's line or circle
  // (b's ends count at their projections, clamped to onto), run in onto's direction; the null
  // border when that stretch is shorter than the point tolerance (b lies beside onto, not along
  // it) or either piece is null. mode 0 is the only one known.
  static void ProjectBorder(const CGeBorder& onto, const CGeBorder& b, CGeBorder& out, int mode = 0);
};
