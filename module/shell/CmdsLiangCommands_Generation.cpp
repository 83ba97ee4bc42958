// The handlers of the generation commands: ring beams along walls and lintels over openings,
// picked or chosen by the rules, the cutting of drawn ring beams at openings, and the bearing
// lengths of a lintel. Each asks the interaction singleton for its input, the automatic commands
// leave out the hosts on hidden levels, and the beam logic makes the beams.
#include "KxLogicKernel/CorrectByAxis.h"
#include "KxLogicKernel/YvPubFun.h"
#include "arx/db/Database.h"
#include "logic/CompLogicLiang.h"
#include "shell/CADInterCmnLiang.h"
#include "shell/CmdsLiangCommands.h"
#include "shell/HideDlgGuard.h"
#include "shell/ManageDlgLiang.h"

namespace {

// Removes, from the last entry to the first, every host not on a shown level together with its
// entries in the parallel arrays.
void DropHostsOnHiddenLevels(AcArray<AcDbObjectId>& hosts, AcArray<int>& comIds, CStringArray* elevations) {
  for (int i = hosts.length() - 1; i >= 0; --i) {
    if (YvPubFun::IsEntOnLevelShowed(hosts[i])) continue;
    hosts.removeAt(i);
    if (i < comIds.length()) comIds.removeAt(i);
    if (elevations && i < elevations->GetSize()) elevations->RemoveAt(i);
  }
}

}  // namespace

void CCmdsLiangCommands::OnDrawQuanLiang() {
  CManageDlgLiang::Instance()->ShowBGDlg();
  CHideDlgGuard barGuard;
  AcArray<AcDbObjectId> walls, beams;
  AcArray<int> comIds;
  CStringArray elevations;
  if (CCADInterCmnLiang::Instance()->SelWallsForQuanLiang(walls, comIds, elevations) != 5100 || elevations.GetSize() == 0)
    return;
  CCompLogicLiang::Instance()->DrawQuanLiang(walls, comIds, elevations, 0, beams);
  OnCommandDone();
}

void CCmdsLiangCommands::OnDrawQLiangContinue() {
  if (!CheckNotWallQuanLiang(true)) return;
  CManageDlgLiang::Instance()->ShowDrawLXDlg();
  CHideDlgGuard barGuard;
  for (;;) {
    AcArray<AcDbObjectId> ids, kept, pieces;
    if (!CCADInterCmnLiang::Instance()->GetLiang_Continue(ids)) return;
    CCompLogicLiang* logic = CCompLogicLiang::Instance();
    logic->DrawQLiangContinue(ids, kept, pieces);
    kept.append(pieces);
    for (const AcDbObjectId& id : kept) logic->UpdateFromDb(id, 7, 0);
    CCorrectByAxis::AlignByAxis(acdbHostApplicationServices()->workingDatabase(), kept);
    OnCommandDone();
  }
}

void CCmdsLiangCommands::OnDrawGuoLiang() {
  AcArray<AcDbObjectId> openings, lintels;
  AcArray<int> comIds;
  if (CCADInterCmnLiang::Instance()->SelOpeningsForGuoLiang(openings, comIds) != 5100) return;
  CCompLogicLiang::Instance()->DrawGuoLiang(openings, comIds, lintels);
  OnCommandDone();
}

void CCmdsLiangCommands::OnAutoDrawQuanLiang() {
  CHideDlgGuard barGuard;
  AcArray<AcDbObjectId> walls, beams;
  AcArray<int> comIds;
  CStringArray elevations;
  int overOpenings = 0;
  if (CCADInterCmnLiang::Instance()->GetAutoQuanLiang(walls, comIds, elevations, overOpenings) != 5100) return;
  DropHostsOnHiddenLevels(walls, comIds, &elevations);
  CCompLogicLiang::Instance()->DrawQuanLiang(walls, comIds, elevations, overOpenings, beams);
  OnCommandDone();
}

void CCmdsLiangCommands::OnAutoDrawGuoLiang() {
  AcArray<AcDbObjectId> openings, lintels;
  AcArray<int> comIds;
  if (CCADInterCmnLiang::Instance()->GetAutoGuoLiang(openings, comIds) != 5100) return;
  DropHostsOnHiddenLevels(openings, comIds, nullptr);
  CCompLogicLiang::Instance()->AutoDrawGuoLiang(openings, comIds, lintels);
  OnCommandDone();
}

void CCmdsLiangCommands::OnSetGLGZ() {
  AcDbObjectId lintel;
  double startGZ = 0, endGZ = 0;
  if (CCADInterCmnLiang::Instance()->GetGuoLiangGZ(lintel, startGZ, endGZ) != 5100) return;
  CCompLogicLiang::Instance()->SetGLGZ(lintel, startGZ, endGZ);
}
