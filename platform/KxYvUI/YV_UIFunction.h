// UI functions of the component library: here the zoom to an object. There is no view, so the
// zoom is written to the transcript ("zoom: to #HANDLE"), which is what a user would see happen.
#pragma once
#include "arx/db/ObjectId.h"

class YV_UIFunction {
 public:
  // Zooms the drawing to the object's extents; an invalid or erased id zooms nowhere (0).
  static int CADZoom_Extents(AcDbObjectId id);
};
