// A component's default elevation, as the drawing library hands it to the component modules:
// the elevation the component's own attributes give, and whether it is a bottom or a top.
#pragma once

namespace KxFun {

// mode 1: bottom holds the component's bottom elevation; mode 2: top holds its top (the other
// out value is left as it was). The value is the component's reference attribute read as a
// decimal number (JDBG less the floor's base elevation for types 104, 107 and 113, "dbg" for 106,
// Topbg for the others); the mode is that of the project's elevation rule for the component.
// 0, with every out value left as it was, for an unknown component, a component without a rule
// or whose attribute cannot be read, and a lintel whose "dbg" names the opening below
// ("$qdkdbg"), which has no value without the lintel itself. A wall (302-309) without a rule
// stands on its floor: mode 2, bottom 0 and top its floor's height.
int GetBGDefault(int comId, int& mode, double& bottom, double& top);

}  // namespace KxFun
