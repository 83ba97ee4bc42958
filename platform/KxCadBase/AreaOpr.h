// Helpers between borders and areas: the projection of one border onto another, and the
// rectangles of a window selection.
#pragma once
#include "KxCadBase/GeArea.h"
#include "KxCadBase/GeBorder.h"
#include "arx/ge/Point3d.h"
#include "arx/ge/Vector3d.h"

class AreaOpr {
 public:
  // The stretch of `onto` that b covers when its ends are projected onto onto's line or circle
  // (b's ends count at their projections, clamped to onto), run in onto's direction; the null
  // border when that stretch is shorter than the point tolerance (b lies beside onto, not along
  // it) or either piece is null. mode 0 is the only one known.
  static void ProjectBorder(const CGeBorder& onto, const CGeBorder& b, CGeBorder& out, int mode = 0);
  // The rectangle with the two corners, sides along the axes (corners in any order).
  static CGeArea GetRect(const AcGePoint3d& c1, const AcGePoint3d& c2);
  // The square of side size centred on c, one pair of sides along dir (a zero dir counts as x).
  static CGeArea GetRect(const AcGePoint3d& c, double size, const AcGeVector3d& dir);
};
