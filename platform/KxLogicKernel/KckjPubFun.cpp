// Sub-entities of openings: none in this platform.
#include "KxLogicKernel/KckjPubFun.h"

void KckjPubFun::RemoveKcSubEnt(AcArray<AcDbObjectId>&) {}

int KckjPubFun::IsLiangSub(AcDbObjectId) { return 0; }
