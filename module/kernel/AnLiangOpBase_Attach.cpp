// Attached objects of concealed beams: their host wall among the changed walls.
#include "KxAcEntBase/KxAcWall.h"
#include "KxLogicKernel/YvPubFun.h"
#include "kernel/AnLiangOpBase.h"
#include "logic/CompLogicLiang.h"

void CAnLiangOpBase::UpdateAttachImp(const AcArray<AcDbObjectId>& own, const AcArray<AcDbObjectId>& changed) {
  AcArray<AcDbObjectId> walls;
  YvPubFun::GetObjsOfClass(changed, CKxAcWall::desc(), walls);
  CCompLogicLiang::Instance()->UpdateAttachQiangArr(own, walls);
}
