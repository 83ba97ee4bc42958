// Variables of the running application: its run mode (0 the ordinary modelling mode, in which
// the reinforcement parts of the parameter grids are hidden). Headless the mode is the project's
// configuration value "Project" / "RunMode", 0 when the project sets none.
#pragma once

class CProjectVar {
 public:
  static CProjectVar* Instance() {
    static CProjectVar one;
    return &one;
  }
  int GetRunMode() const;
};
