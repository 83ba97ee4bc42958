// Update from the project database, copy format, move and the upgrade of legacy stored data.
#include "KxAcEntBase/KxAcLiang.h"
#include "KxArxBase/KxFunEnt.h"
#include "arx/Acad.h"
#include "kernel/LiangOpBase.h"
#include "logic/CompLogicLiang.h"
#include "shell/KXLiangEnt.h"

int CLiangOpBase::UpDateFromDbImp(const AcArray<AcDbObjectId>& ids, int flags) {
  CCompLogicLiang::Instance()->UpdateLiangs(ids, flags);
  return 1;
}

int CLiangOpBase::UpDateFromDbImp(const AcDbObjectId& id, int flags) {
  if (!IsOpEntity(id)) return 0;
  CCompLogicLiang::Instance()->UpdateFromDb(id, flags, 0);
  return 1;
}

int CLiangOpBase::CopyFormatImp(const AcArray<AcDbObjectId>& targets, const AcDbObjectId& source) {
  if (!IsOpEntity(source)) return 0;
  CCompLogicLiang* logic = CCompLogicLiang::Instance();
  for (int i = 0; i < targets.length(); ++i) logic->CopyLiangProp(targets[i], source);
  CKXLiangEnt record;
  record.GetFromLiang(source);
  for (int i = 0; i < targets.length(); ++i) record.SetToLiang(targets[i]);
  for (int i = 0; i < targets.length(); ++i) logic->UpdateFromDb(targets[i], CCompLogicLiang::kUpdSize | CCompLogicLiang::kUpdName, 0);
  return 1;
}

int CLiangOpBase::MoveEntImp(const AcDbObjectId& id, const AcGeVector3d& offset) { return KxFun::ent::Move(id, offset) == RTNORM ? 1 : 0; }

int CLiangOpBase::UpdateXDataToEntImp(const AcDbObjectId& id) {
  if (!KxFun::ent::IsKindOf(id, CKxAcLiang::desc())) return 0;
  // A lintel's opening comes from its extension data; a fresh record names none.
  CKXLiangEnt links;
  if (links.ReadXData(id)) links.RelinkLintelOpening(id);
  // The beam's own data first, so that a legacy record that lacks a part does not reset it.
  CKXLiangEnt record;
  record.GetFromLiang(id);
  int legacy = 0;
  record.ReadOldExtDict(id, &legacy);
  if (!legacy) return 1;
  return record.SetToLiang(id);
}
