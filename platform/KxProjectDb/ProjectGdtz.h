// The project's elevation rules: per component, whether its elevation parameters are bottom
// (mode 1) or top (mode 2) elevations, with the rule's start and end parameters. Beams follow the
// fixed split: bottom for types 104, 106, 107 and 113, top for the others (the loader refuses a
// rule that breaks it).
#pragma once

class CProjectGdtz {
 public:
  // Nonzero when a rule covers the component; a component without its own rule is not covered
  // (no default by type). A zero answer leaves the out values as preset.
  static int GetBg(int comId, int& mode, double& startParm, double& endParm);
};
