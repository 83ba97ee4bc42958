// Planar polylines in space for the 3D records of the calculation: a path of one line or arc
// segment, and a closed or open outline, each in the plane through its first point with a
// given normal. The caller owns what comes back.
#pragma once
#include "arx/AcArray.h"
#include "arx/ge/Point3d.h"
#include "arx/ge/Vector3d.h"

class AcDbPolyline;

class Kx3DOpr {
 public:
  // One segment from s to e with the bulge, turning counter-clockwise about the normal for a
  // positive bulge. The points are taken in the plane through s (their distance from it along
  // the normal is dropped). Null for a zero normal. The last int is not used.
  static AcDbPolyline* CreatePolyline(AcGePoint3d s, AcGePoint3d e, double bulge, const AcGeVector3d& normal, int unused);
  // Through the points with the bulge of each (a missing one is 0); closed when closed != 0.
  // Null for no point or a zero normal.
  static AcDbPolyline* CreatePolyline(const AcArray<AcGePoint3d>& pts, const AcArray<double>& bulges, const AcGeVector3d& normal,
                                      int closed);
};
