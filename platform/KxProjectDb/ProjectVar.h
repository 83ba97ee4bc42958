// Variables of the running application: its run mode (0 the ordinary modelling mode; the
// headless host always runs in it).
#pragma once

class CProjectVar {
 public:
  static CProjectVar* Instance() {
    static CProjectVar one;
    return &one;
  }
  int GetRunMode() const { return 0; }
};
