// Helpers that make areas: the rectangles of a window selection.
#pragma once
#include "KxCadBase/GeArea.h"
#include "arx/ge/Point3d.h"
#include "arx/ge/Vector3d.h"

class AreaOpr {
 public:
  // The rectangle with the two corners, sides along the axes (corners in any order).
  static CGeArea GetRect(const AcGePoint3d& c1, const AcGePoint3d& c2);
  // The square of side size centred on c, one pair of sides along dir (a zero dir counts as x).
  static CGeArea GetRect(const AcGePoint3d& c, double size, const AcGeVector3d& dir);
};
