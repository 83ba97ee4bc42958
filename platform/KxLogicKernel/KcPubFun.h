// The kernel's helpers for openings: the current drawing's openings container and the bottom
// and top elevations of a door, window or wall opening.
#pragma once
#include "arx/db/ObjectId.h"

class KcPubFun {
 public:
  // The openings container of the working database; the null id when the drawing has none.
  static AcDbObjectId GetCurDWGKcContainer();
  // The opening's bottom and top measured from the floor: bottom is its component's sill
  // height (attribute "hd"), top that plus the section height (attribute "Height" of the
  // section parameters). 1 when both were read; 0, with both left as they were, for an id that
  // is no opening, cannot be opened, or whose component lacks either attribute.
  static int GetDWHBG(AcDbObjectId opening, double& bottom, double& top);
};
