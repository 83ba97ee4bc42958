// Neutral elevation slots of dot-type ops.
#include "KxLogicKernel/DotTypeOpBase.h"

// Gives the dot-type base its runtime class and default elevation slots that leave kind and value
// unwritten, for derived ops to override.
IMPLEMENT_DYNAMIC(CDotTypeOpBase, CGjOp)

int CDotTypeOpBase::GetBG(const AcDbObjectId&, int&, double&) { return 0; }
int CDotTypeOpBase::SetBG(const AcDbObjectId&, int, double) { return 0; }
int CDotTypeOpBase::GetBGOther(const AcDbObjectId&, int&, double&) { return 0; }
int CDotTypeOpBase::SetBGOther(const AcDbObjectId&, int, double) { return 0; }
