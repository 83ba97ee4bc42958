// The handlers of the drawing commands: the shared ring-beam check, and continuous drawing, whose
// drawing bar stays up over all passes while the kernel's jig makes the beams.
#include "KxLogicDataOpr/ComParmsSetParmName.h"
#include "KxLogicDataOpr/UIFunction.h"
#include "KxLogicKernel/CorrectByAxis.h"
#include "KxProjectDb/ComponentsContainer.h"
#include "KxProjectDb/YvComponentManager.h"
#include "arx/db/Database.h"
#include "logic/CompLogicLiang.h"
#include "shell/CADInterCmnLiang.h"
#include "shell/CmdsLiangCommands.h"
#include "shell/HideDlgGuard.h"
#include "shell/ManageDlgLiang.h"

namespace {
// A ring beam laid along walls is made from walls, never drawn.
const wchar_t* const kWallRingBeamVectorId = L"10511";
}  // namespace

int CCmdsLiangCommands::CheckNotWallQuanLiang(int comId, bool showMessage) {
  CString vectorId;
  int read = CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::Yv_ParmType, CComParmsSet_ParmName::VectorID, vectorId);
  if (!read) return 0;
  if (vectorId == kWallRingBeamVectorId) {
    if (showMessage) UIFunction::KXMessageBox(L"不能选择随墙布置的圈梁", L"", 0);
    return 0;
  }
  return read;
}

int CCmdsLiangCommands::CheckNotWallQuanLiang(bool showMessage) {
  return CheckNotWallQuanLiang(CYvComponentManager::Instance()->GetCurComID(), showMessage);
}

void CCmdsLiangCommands::OnCommandDone() {}

void CCmdsLiangCommands::OnDrawLiangContinue() {
  if (!CheckNotWallQuanLiang(true)) return;
  CManageDlgLiang::Instance()->ShowDrawLXDlg();
  CHideDlgGuard barGuard;
  for (;;) {
    AcArray<AcDbObjectId> ids;
    if (!CheckNotWallQuanLiang(true)) return;
    if (!CCADInterCmnLiang::Instance()->GetLiang_Continue(ids)) return;
    for (const AcDbObjectId& id : ids) CCompLogicLiang::Instance()->UpdateFromDb(id, 7, 0);
    CCorrectByAxis::AlignByAxis(acdbHostApplicationServices()->workingDatabase(), ids);
  }
}
