// Further geometry helpers on drawing entities: the crossings of two entities. Line-type
// component entities (beams, walls) cross along their centre lines.
#pragma once
#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"
#include "arx/ge/Point3d.h"

class CKXGeoOpr {
 public:
  // Appends the points where a and b cross, both taken as they are (not extended); touching
  // counts and an overlap gives its two ends. 0, nothing appended, when either cannot be opened
  // for read or the pair cannot be intersected; 1 otherwise, also without crossings.
  static int GetIntersectPoints(AcDbObjectId a, AcDbObjectId b, AcArray<AcGePoint3d>& points);
};
