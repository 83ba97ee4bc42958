// The kernel's helpers for the sub-entities of openings (the pieces an opening owns, such as
// its frame). This platform's openings own no beams: a beam is never an opening's sub-entity.
#pragma once
#include "arx/db/ObjectId.h"

class KckjPubFun {
 public:
  // Nonzero when the beam belongs to an opening's sub-entities; always 0 here (see above).
  static int IsLiangSub(AcDbObjectId beam);
};
