// Helper functions of span entities and beam annotations shared by the component modules.
#pragma once
#include "mfc/CString.h"

class LiangZZFun {
 public:
  // The annotation text of a component: its name, a space, then width "*" height of its section
  // (Vector_ParmType "Width" and "Length" as stored), e.g. "KL1 300*600"; the name alone when
  // the section is not given, "" for a component the project does not know. The two further
  // arguments (the callers pass 1 and -1) choose forms of the text this stand-in does not make.
  static CString GetJZBZInfo(int comId, int form, int floor);
};
