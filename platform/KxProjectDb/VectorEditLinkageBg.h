// How a component's section sits on its reference line: the section outline has its origin at
// the section's top (CreateEntityPubFun), so the top lies 0 from it and the bottom the section
// height (the section parameter Length) below it.
#pragma once

class CVectorEditLinkageBg {
 public:
  // topOffset 0 and bottomOffset the section height; 1. 0, both left as they were, for a
  // component without a readable section height.
  static int GetHeightInfo(int comId, double& topOffset, double& bottomOffset);
};
