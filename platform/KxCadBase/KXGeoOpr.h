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

  // An ellipse (or elliptical arc) in `pieces` arcs, each through the points of its start,
  // middle and end parameter, so that the pieces meet end to end on the ellipse; a piece whose
  // three points fall on a line becomes a line. The pieces go to the ellipse's database's model
  // space on the current layer, their ids appended to out in order along the ellipse; the ellipse
  // stays. 1 when any piece was made; 0 for an entity that is no ellipse, or pieces below 1.
  static int ExplodeEllipse(AcDbObjectId ellipse, AcArray<AcDbObjectId>& out, int pieces);
};
