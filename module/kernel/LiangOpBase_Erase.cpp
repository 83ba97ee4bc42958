// Erasing beams and the validation after an operation.
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcLiangZZ.h"
#include "KxArxBase/KxFunEnt.h"
#include "KxCadBase/GeBorder.h"
#include "KxBaseClass/KxCommon.h"
#include "KxLogicKernel/GeLineOpr.h"
#include "KxWuboProjectArx/GroupFun.h"
#include "mfc/CString.h"
#include "kernel/LiangOpBase.h"
#include "logic/CompLogicLiang.h"

int CLiangOpBase::EraseImp(const AcArray<AcDbObjectId>& ids) {
  AcArray<AcDbObjectId> loose, groups;
  GroupFun::SortObjects(ids, loose, groups);
  // Members are read before anything is erased: a group leaves out its erased members.
  AcArray<AcArray<AcDbObjectId>> membersOf;
  for (int i = 0; i < groups.length(); ++i) {
    AcArray<AcDbObjectId> members;
    GroupFun::GetObjsInGroup(groups[i], members);
    membersOf.append(members);
  }
  KxFun::ent::Erase(ids);
  for (int i = 0; i < groups.length(); ++i) {
    // Another kind of group only loses the erased members, as every group does.
    CString name;
    if (!GroupFun::GetGroupName(groups[i], name) || name.Find(CCompLogicLiang::kGroupHead) < 0) continue;
    // The span entity describes the spans of the whole beam; with a span gone it describes none.
    AcArray<AcDbObjectId> spanEntities;
    for (int k = 0; k < membersOf[i].length(); ++k)
      if (KxFun::ent::IsKindOf(membersOf[i][k], CKxAcLiangZZ::desc())) spanEntities.append(membersOf[i][k]);
    GroupFun::RemoveGroup(groups[i], 0);
    KxFun::ent::Erase(spanEntities);
  }
  return 1;
}

int CLiangOpBase::ValideOperateImp(const AcArray<AcDbObjectId>& in, AcArray<AcDbObjectId>& out) {
  for (int i = 0; i < in.length(); ++i) {
    const AcDbObjectId id = in[i];
    if (!KxFun::ent::IsKindOf(id, CKxAcLiang::desc())) continue;
    const CGeBorder centre = CGeLineOpr::CreateBorder(id);
    const double width = CCompLogicLiang::Instance()->GetWidth(id);
    if (centre.GetLength() < kMinLength || kxcommon::CompareDbl(width, 0.0) == 0) {
      AcDbObjectId group;
      if (GroupFun::GetGroup(id, group)) GroupFun::RemoveEntGroup(id, group);
      KxFun::ent::Erase(id, true);
      continue;
    }
    out.append(id);
  }
  return 1;
}
