// Neutral elevation slots of line-type ops.
#include "KxLogicKernel/LineTypeOpBase.h"

// Gives the elevation slots defaults that answer 0 and leave kind and values untouched, so a
// derived op overrides just what it supports.
IMPLEMENT_DYNAMIC(CLineTypeOpBase, CGjOp)

int CLineTypeOpBase::GetBG(const AcDbObjectId&, int&, AcArray<double>&) { return 0; }
int CLineTypeOpBase::SetBG(const AcDbObjectId&, int, const AcArray<double>&) { return 0; }
int CLineTypeOpBase::GetBGOther(const AcDbObjectId&, int&, AcArray<double>&) { return 0; }
int CLineTypeOpBase::SetBGOther(const AcDbObjectId&, int, const AcArray<double>&) { return 0; }
