// The generic-command rules singleton.
#include "kernel/GenCommandLiang.h"

#include "KxAcEntBase/KxAcLiang.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxBaseClass/KxCommon.h"
#include "KxLogicKernel/CmdName.h"
#include "KxLogicKernel/GenCommandManager.h"
#include "KxProjectDb/YvComponentManager.h"
#include "logic/CompLogicLiang.h"
#include "shell/LiangQuery.h"

// Decides for the beam commands which entities they accept and which beams count as alike, and
// sets a beam's level. The methods take ids and open the entities themselves, so callers need no
// open beam. Acceptance depends on the command the manager names as running, so one id can get
// different answers under different commands.
CGenCommandLiang* CGenCommandLiang::Instance() {
  static CGenCommandLiang* one = new CGenCommandLiang();
  return one;
}

int CGenCommandLiang::IsValidGJ(AcDbObjectId id) {
  TKxAcDbOpenAcTion<CKxAcLiang> beam(id, AcDb::kForRead, __FILE__, __LINE__);
  if (!beam) return 0;
  CGenCommandManager* mgr = CGenCommandManager::Instance();
  const CString name = mgr->GetCommandName();
  if (name == CMD_NAME::Liang::SelectJCLiang) return CYvComponentManager::Instance()->GetComType(beam->GetComId()) == 104 ? 1 : 0;
  if (name == CMD_NAME::Liang::SelectLiang) {
    CStringArray args;
    mgr->GetArgs(args);
    // Without arguments, or with another first argument, SelectLiang falls through and takes arc
    // beams too.
    if (args.GetSize() > 0 && args[0] == kxcommon::CStr(1)) return beam->IsArcLiang() ? 0 : 1;
  }
  return 1;
}

// The block ends the first open before the second begins, so the same id may be passed twice. Only
// other has to be a beam here; id opens as a general entity.
int CGenCommandLiang::IsSameCom(AcDbObjectId id, AcDbObjectId other) {
  int otherCom = -1;
  {
    TKxAcDbOpenAcTion<CKxAcLiang> beam(other, AcDb::kForRead, __FILE__, __LINE__);
    if (!beam) return 0;
    otherCom = beam->GetComId();
  }
  TKxAcDbOpenAcTion<CKxAcEntity> ent(id, AcDb::kForRead, __FILE__, __LINE__);
  if (!ent) return 0;
  return ent->GetComId() == otherCom ? 1 : 0;
}

int CGenCommandLiang::IsSameKind(AcDbObjectId id, AcDbObjectId other) { return GetKind(id) == GetKind(other) ? 1 : 0; }

int CGenCommandLiang::GetKind(AcDbObjectId id) {
  int type = 0;
  if (!GetLiangComType(id, type)) return 4;
  if (IsJCLiang(type)) return 1;
  if (IsQuanLiang(type)) return 2;
  if (IsGuoLiang(type)) return 3;
  if (IsPTLiang(type)) return 0;
  return 4;
}

// Not interchangeable with GetKind: type 107 gives 1 here, but 0 there, where only 104 is a
// foundation beam.
int CGenCommandLiang::GetKindByComType(int comType) {
  switch (comType) {
    case 101:
    case 102:
    case 103:
      return 0;
    case 104:
    case 107:
    case 108:
    case 113:
      return 1;
    case 105:
      return 2;
    case 106:
      return 3;
    default:
      return 4;
  }
}

int CGenCommandLiang::SetLiangBG(AcDbObjectId id, int follows, double z) {
  CCompLogicLiang* logic = CCompLogicLiang::Instance();
  const int levelled = logic->SetLevelBG(id, follows, z);
  // The refresh comes after the level step, so it works on the beam's new elevation.
  logic->UpdateFromDb(id, CCompLogicLiang::kUpdSize | CCompLogicLiang::kUpdName | CCompLogicLiang::kUpdTextPos);
  return levelled;
}
