// The kernel's repeat check of line entities: a new beam that lies where an existing one
// already lies is erased. Candidates come from the drawing's spatial index, so a check costs
// the entities near each new one, not the size of the drawing.
#pragma once
#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"

class CCheckRepeat {
 public:
  // 1 compares by outline (the only style the callers set and the default here).
  void SetLineBoundStyle(int style) { style_ = style; }
  // Erases every new one-line entity that repeats an existing one of the list: their centre
  // lines run parallel (within 0.0174 rad) and lie on one another (apart by less than half the
  // wider width) over more than 1.0, and their elevation ranges overlap, where both can be
  // read. An entity never repeats itself, and one erased by this check repeats nothing; so a
  // list checked against itself keeps one of each set of repeats (the last). The two flags are
  // the kernel's and are not read. Answers the number erased.
  int CheckLineRepeat(const AcArray<AcDbObjectId>& existing, const AcArray<AcDbObjectId>& news, int flag1, int flag2);

 private:
  int style_ = 1;
};
