// The handlers of the drawing commands: the shared ring-beam check; continuous drawing, whose
// drawing bar stays up over all passes while the kernel's jig makes the beams; and the commands
// that draw temporary lines and arcs (from the axis grid, a rectangle, a circle or picked curves)
// and turn them into beams finished with the elevation bar's value and the overlap clean-up.
// Whatever way a pass ends, its temporaries are erased with it.
#include "KxArxBase/KxFunCad.h"
#include "KxArxBase/KxFunEnt.h"
#include "KxLogicDataOpr/ComParmsSetParmName.h"
#include "KxLogicDataOpr/UIFunction.h"
#include "KxLogicKernel/CorrectByAxis.h"
#include "KxLogicKernel/KckjCacheCtrl.h"
#include "KxProjectDb/ComponentsContainer.h"
#include "KxProjectDb/YvComponentManager.h"
#include "KxWuboProjectArx/EraseEnt.h"
#include "arx/db/Database.h"
#include "arx/ed/AdsTypes.h"
#include "logic/CompLogicLiang.h"
#include "shell/CADInterCmnLiang.h"
#include "shell/CmdsLiangCommands.h"
#include "shell/HideDlgGuard.h"
#include "shell/LiangCreate.h"
#include "shell/ManageDlgLiang.h"

namespace {
// A ring beam laid along walls is made from walls, never drawn.
const wchar_t* const kWallRingBeamVectorId = L"10511";

using InputStep = int (CCADInterCmnLiang::*)(AcArray<AcDbObjectId>&);
using FinishStep = void (CCompLogicLiang::*)(AcArray<AcDbObjectId>&);

// The outline commands (mouth, rectangle, circle): passes of temporaries made into beams while
// the step answers 5100. Beams drawn as floor beams are checked again before they are made and
// aligned to the axis grid afterwards; the ring-beam forms do neither.
void drawOutlines(InputStep step, FinishStep finish, bool floorBeams) {
  CCmdsLiangCommands& cmds = *CCmdsLiangCommands::Instance();
  if (!cmds.CheckNotWallQuanLiang(true)) return;
  CManageDlgLiang::Instance()->ShowBGDlg();
  CHideDlgGuard barGuard;
  for (;;) {
    AcArray<AcDbObjectId> temps, beams;
    const int rc = (CCADInterCmnLiang::Instance()->*step)(temps);
    CEraseEnt erase(temps);
    if (rc != RTNORM) return;
    if (floorBeams && !cmds.CheckNotWallQuanLiang(true)) return;
    LinesToLiang(temps, beams);
    (CCompLogicLiang::Instance()->*finish)(beams);
    if (floorBeams) CCorrectByAxis::AlignByAxis(acdbHostApplicationServices()->workingDatabase(), beams);
    cmds.OnCommandDone();
  }
}

// Beams along the temporaries, finished.
void makeBeams(const AcArray<AcDbObjectId>& temps, FinishStep finish) {
  AcArray<AcDbObjectId> beams;
  LinesToLiang(temps, beams);
  (CCompLogicLiang::Instance()->*finish)(beams);
  CCmdsLiangCommands::Instance()->OnCommandDone();
}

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

void CCmdsLiangCommands::OnDrawLiangMouth() {
  drawOutlines(&CCADInterCmnLiang::GetLiang_Mouth, &CCompLogicLiang::FinishDrawLiang_Mouth, true);
}

void CCmdsLiangCommands::OnDrawLiangRect() {
  drawOutlines(&CCADInterCmnLiang::GetLiang_Rect, &CCompLogicLiang::FinishDrawLiang_Rect, true);
}

void CCmdsLiangCommands::OnDrawLiangCircle() {
  drawOutlines(&CCADInterCmnLiang::GetLiang_Circle, &CCompLogicLiang::FinishDrawLiang_Circle, true);
}

void CCmdsLiangCommands::OnDrawQuanLiangMouth() {
  drawOutlines(&CCADInterCmnLiang::GetLiang_Mouth, &CCompLogicLiang::FinishDrawLiang_Mouth, false);
}

void CCmdsLiangCommands::OnDrawQuanLiangRect() {
  drawOutlines(&CCADInterCmnLiang::GetLiang_Rect, &CCompLogicLiang::FinishDrawLiang_Rect, false);
}

void CCmdsLiangCommands::OnDrawQuanLiangCircle() {
  drawOutlines(&CCADInterCmnLiang::GetLiang_Circle, &CCompLogicLiang::FinishDrawLiang_Circle, false);
}

void CCmdsLiangCommands::OnDrawLiangAxis() {
  if (!CheckNotWallQuanLiang(true)) return;
  CManageDlgLiang::Instance()->ShowBGDlg();
  CHideDlgGuard barGuard;
  AcArray<AcDbObjectId> temps;
  const int rc = CCADInterCmnLiang::Instance()->GetLiang_Axis(temps);
  CEraseEnt erase(temps);
  if (rc != RTNORM) return;
  // The user takes out the lines that are to get no beam; Enter ends the choice, Esc the command.
  int pick = RTNORM;
  while (pick == RTNORM) {
    AcArray<AcDbObjectId> picked, same;
    pick = KxFun::cad::OneSel(picked, L"\n 请选择需要剔除的梁:");
    if (pick != RTNORM) break;
    KxFun::ent::GetObjIdSame(picked, temps, same);
    KxFun::ent::HighLight(same);
    KxFun::ent::RemoveObjIdArray(temps, same);
  }
  if (pick != RTNONE) return;
  makeBeams(temps, &CCompLogicLiang::FinishDrawLiang_Axis);
}

void CCmdsLiangCommands::OnDrawLiangAxisLine() {
  if (!CheckNotWallQuanLiang(true)) return;
  CManageDlgLiang::Instance()->ShowBGDlg();
  CHideDlgGuard barGuard;
  for (;;) {
    AcArray<AcDbObjectId> temps;
    const int rc = CCADInterCmnLiang::Instance()->GetLiang_AxisLine(temps);
    CEraseEnt erase(temps);
    if (rc != RTNORM) return;
    makeBeams(temps, &CCompLogicLiang::FinishDrawLiang_AxisLine);
  }
}

void CCmdsLiangCommands::OnDrawLiangLine() {
  if (!CheckNotWallQuanLiang(true)) return;
  CManageDlgLiang::Instance()->ShowBGDlg();
  CHideDlgGuard barGuard;
  CKckjCacheCtrl cache;
  for (;;) {
    AcArray<AcDbObjectId> temps;
    const int rc = CCADInterCmnLiang::Instance()->GetLiang_Line(temps);
    KxFun::ent::RemoveSameObjs(temps);
    CEraseEnt erase(temps);
    if (!rc || temps.isEmpty()) return;
    makeBeams(temps, &CCompLogicLiang::FinishDrawLiang_Line);
  }
}
