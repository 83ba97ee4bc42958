// Attached objects of side haunches: the foundation beams at the haunch.
#include "KxLogicKernel/YvPubFun.h"
#include "arx/db/Database.h"
#include "kernel/JiayeOpBase.h"

int CJiayeOpBase::GetAttachObjsImp(const AcDbObjectId& id, AcArray<AcDbObjectId>& out) {
  AcArray<AcDbObjectId> candidates;
  YvPubFun::GetObjsOfComtype(acdbHostApplicationServices()->workingDatabase(), AcArray<int>{104, 107}, candidates);
  return YvPubFun::GetObjIn(id, candidates, out);
}
