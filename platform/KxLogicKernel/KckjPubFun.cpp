// Sub-entities of openings.
#include "KxLogicKernel/KckjPubFun.h"

int KckjPubFun::IsLiangSub(AcDbObjectId) { return 0; }
