// The kernel's elevation operations on components. This stand-in answers for doors, windows
// and wall openings (their elevations come from KcPubFun::GetDWHBG); other objects are not
// covered and answer 0.
#pragma once
#include "arx/db/ObjectId.h"

class BGOpr {
 public:
  // The object's bottom and top measured from the floor. mode 0 is the only reference the
  // callers use and the only one known: any other mode answers 0. 0 leaves both as they were.
  static int GetBG(AcDbObjectId id, double& bottom, double& top, int mode = 0);
  // The top alone, under the same rules.
  static int GetDingBG(AcDbObjectId id, double& top, int mode = 0);
};
