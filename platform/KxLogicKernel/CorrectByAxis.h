// The kernel's alignment of new beams to the axis grid. Headless it aligns nothing: the call is
// noted in the transcript ("AlignByAxis N", N the number of ids) and the geometry is left as
// drawn, which is what the drawing commands expect of a grid the beams were drawn on.
#pragma once
#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"

class AcDbDatabase;

class CCorrectByAxis {
 public:
  // 1; 0 only for a null database (nothing is noted then).
  static int AlignByAxis(AcDbDatabase* db, const AcArray<AcDbObjectId>& ids);
};
