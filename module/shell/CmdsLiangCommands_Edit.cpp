// The handlers of the editing commands: each asks the interaction singleton for its input once
// and hands the answer to the beam logic; an input step that does not succeed ends the command
// without work. SET_XLIANG and SET_XTLIANG flag their beams here, after the logic or the step.
#include "KxAcEntBase/KxAcLiang.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "arx/doc/DocManager.h"
#include "arx/ed/AdsTypes.h"
#include "arx/ed/Editor.h"
#include "logic/CompLogicLiang.h"
#include "shell/CADInterCmnLiang.h"
#include "shell/CmdsLiangCommands.h"
#include "shell/DlgBJM.h"
#include "shell/DlgMTJC.h"
#include "shell/HideDlgGuard.h"
#include "shell/LiangApp.h"
#include "shell/ManageDlgLiang.h"

namespace {

CCADInterCmnLiang& Input() { return *CCADInterCmnLiang::Instance(); }
CCompLogicLiang& Logic() { return *CCompLogicLiang::Instance(); }

void Flush() {
  if (AcTransactionManager* tm = GetCurTransactionManager()) tm->flushGraphics();
  acedUpdateDisplay();
}

// Adds the type bit to each beam of the list and marks it for redraw. An id that does not open
// as a beam (the span entity of a group, say) is passed over, so a run is never left half-flagged.
void AddTypeBit(const AcArray<AcDbObjectId>& beams, int bit) {
  for (const AcDbObjectId& id : beams) {
    TKxAcDbOpenAcTion<CKxAcLiang> beam(id, AcDb::kForWrite, __FILE__, __LINE__);
    if (!beam) continue;
    beam->SetLiangType(beam->GetLiangType() | bit);
    beam->Invalidate();
  }
}

}  // namespace

void CCmdsLiangCommands::OnChangeDircLiang() {
  AcArray<AcDbObjectId> beams;
  if (Input().SelLiang_ChangeDirc(beams) != RTNORM) return;
  for (AcDbObjectId& beam : beams) Logic().ChangeLiangDirc(beam);
}

void CCmdsLiangCommands::OnMoveLiang() {
  AcArray<AcDbObjectId> beams;
  AcArray<AcGeVector3d> offsets;
  Input().GetMoveLiang(beams, offsets);
  for (int i = 0; i < beams.length() && i < offsets.length(); ++i) Logic().MoveLiang(beams[i], offsets[i]);
}

void CCmdsLiangCommands::OnCopyMoveLiang() {
  AcArray<AcDbObjectId> beams;
  AcArray<AcGeVector3d> offsets;
  Input().GetCopyMoveLiang(beams, offsets);
  for (int i = 0; i < beams.length() && i < offsets.length(); ++i) {
    AcDbObjectId copy;
    Logic().CopyMoveLiang(beams[i], offsets[i], copy);
  }
  OnCommandDone();
}

void CCmdsLiangCommands::OnChangeJMLiang() {
  AcArray<AcDbObjectId> beams;
  if (Input().SelLiang_ChangeJM(beams) != RTNORM) return;
  acDocManager->pushResourceHandle(LiangModuleInstance());
  {
    CDlgBJM dlg(nullptr);
    dlg.SetLiangs(beams);
    dlg.DoModal();
  }
  PopResourceHandle();
}

void CCmdsLiangCommands::OnChangeSBGLiang() {
  CDlgMTJC* bar = CManageDlgLiang::Instance()->ShowMTJCDlg();
  CHideDlgGuard barGuard;
  AcArray<AcDbObjectId> beams;
  AcArray<AcGePoint3d> points;
  AcDbObjectId raft;
  int kind = 0;
  if (Input().GetSBGLiang(beams, raft, kind, points) != RTNORM) return;
  Logic().FollowFullBase(beams, raft, bar ? bar->IsLiangFollowTop() : 0, kind, points);
}

void CCmdsLiangCommands::OnBreakLiang() {
  AcDbObjectId beam;
  wchar_t mode = 0;
  AcArray<AcGePoint3d> points;
  if (Input().GetBreakLiang(beam, mode, points) == RTNORM && beam.isValid()) {
    if (mode == L'A') Logic().BreakLiangByCrossAll(beam);
    else Logic().BreakLiangAtPoints(beam, points, 1);
  }
  Flush();
  OnCommandDone();
}

void CCmdsLiangCommands::OnBreakAreaLiang() {
  AcArray<AcDbObjectId> beams;
  if (Input().SelBreakAreaLiang(beams) != RTNORM) return;
  Logic().BreakAreaLiang(beams);
  Flush();
  OnCommandDone();
}

void CCmdsLiangCommands::OnJoinLiang() {
  AcArray<AcDbObjectId> beams;
  if (Input().SelJoinLiang(beams) != RTNORM) return;
  Logic().JoinSelLiang(beams);
  Flush();
  OnCommandDone();
}

void CCmdsLiangCommands::OnSetXLiang() {
  AcArray<AcDbObjectId> beams;
  if (Input().SelLiang_SameLine(beams) != RTNORM) return;
  if (Logic().SetXLiangBG(beams) == RTNORM) AddTypeBit(beams, CKxAcLiang::LT_XLIANG);
}

void CCmdsLiangCommands::OnSetGLiang() {
  AcArray<AcDbObjectId> beams;
  double start = 0, end = 0, rise = 0;
  if (Input().GetGLiang(beams, start, end, rise) != RTNORM) return;
  Logic().SetGLiang(beams, &start, &end, &rise);
}

void CCmdsLiangCommands::OnSetZLiang() {
  AcArray<AcDbObjectId> beams;
  if (Input().SelLiang_ZDian(beams) != RTNORM) return;
  for (;;) {
    AcGePoint3d point;
    double elevation = 0;
    const int rc = Input().GetZDianBG(beams, point, elevation);
    if (rc == RTNONE) continue;
    if (rc != RTNORM) return;
    Logic().AddZDian(beams, point, &elevation);
  }
}

void CCmdsLiangCommands::OnDelZDian() {
  AcArray<AcDbObjectId> beams;
  if (Input().SelLiang_ZDian(beams) != RTNORM) return;
  AcArray<AcGePoint3d> points;
  if (Input().GetDelZDian(beams, points) != RTNORM) return;
  Logic().DelZDian(beams, points);
}

void CCmdsLiangCommands::OnResetZDian() {
  AcArray<AcDbObjectId> beams;
  if (Input().SelLiang_ZDian(beams) != RTNORM) return;
  AcGePoint3d point;
  double elevation = 0;
  if (Input().GetResetZDian(beams, point, elevation) != RTNORM) return;
  Logic().ResetZDian(beams, point, &elevation);
}

void CCmdsLiangCommands::OnSetXTLiang() {
  AcArray<AcDbObjectId> beams;
  if (Input().GetXTLiang(beams) != RTNORM) return;
  AddTypeBit(beams, CKxAcLiang::LT_XTLIANG);
}
