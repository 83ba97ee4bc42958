// The kernel's helpers for the sub-entities of openings (the members an opening brings with it).
// In this platform an opening is one entity and brings none: every entity of a drawing stands on
// its own, so no id is a sub-entity of an opening.
#pragma once
#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"

class KckjPubFun {
 public:
  // Drops the ids that are sub-entities of openings, keeping the order of the rest.
  static void RemoveKcSubEnt(AcArray<AcDbObjectId>& ids);
  // Nonzero when the beam belongs to an opening's sub-entities; always 0 here (see above).
  static int IsLiangSub(AcDbObjectId beam);
};
