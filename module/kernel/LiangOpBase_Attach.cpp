// Attached objects of ordinary and coupling beams: the columns of their haunch records.
#include "KxLogicKernel/YvPubFun.h"
#include "kernel/LiangOpBase.h"
#include "logic/CompLogicLiang.h"

void CLiangOpBase::UpdateAttachImp(const AcArray<AcDbObjectId>& own, const AcArray<AcDbObjectId>& changed) {
  AcArray<AcDbObjectId> columns;
  YvPubFun::GetObjsOfComtype(changed, AcArray<int>{201}, columns);
  CCompLogicLiang::Instance()->UpdateJiaYeCommZhu(own, columns);
}
