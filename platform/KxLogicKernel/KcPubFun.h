// The kernel's helpers for openings: the current drawing's openings container and the bottom
// and top elevations of a door, window or wall opening.
#pragma once
#include "arx/db/ObjectId.h"

class KcPubFun {
 public:
  // The openings container of the working database; the null id when the drawing has none.
  static AcDbObjectId GetCurDWGKcContainer();
  // An opening's bottom and top (of either opening class) measured from the floor: bottom is
  // its component's sill height (attribute "hd"), top that plus the section height ("Height"
  // of the section parameters). 1 when both were read; 0, with both left as they were, for an id that
  // is no opening, cannot be opened, or whose component lacks either attribute.
  static int GetDWHBG(AcDbObjectId opening, double& bottom, double& top);
  // Corrections for a component of floor beamFloor seen from floor floorId: c1 the base
  // elevation of floorId, c2 that of beamFloor, c3 = c1 - c2, each rounded to whole units, so
  // that an elevation z of beamFloor is z + c2 - c1 = z - c3 measured from floorId. low and
  // high are not used here. 1; 0, with all three 0, when either floor is unknown.
  static int GetKckjGDC(int floorId, int beamFloorId, double low, double high, int& c1, int& c2, int& c3);
};
