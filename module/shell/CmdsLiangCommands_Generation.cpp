// The handlers of the generation commands: ring beams along walls and lintels over openings,
// picked or chosen by the rules, and the bearing lengths of a lintel. Each asks the interaction
// singleton for its input; the automatic commands then leave out the hosts on hidden levels.
// Making the beams from that input is the beam logic's drawing step, which is not part of the
// module yet: the handlers end once the input is complete.
#include "KxLogicKernel/YvPubFun.h"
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
    comIds.removeAt(i);
    if (elevations) elevations->RemoveAt(i);
  }
}

}  // namespace

void CCmdsLiangCommands::OnDrawQuanLiang() {
  CManageDlgLiang::Instance()->ShowBGDlg();
  CHideDlgGuard barGuard;
  AcArray<AcDbObjectId> walls;
  AcArray<int> comIds;
  CStringArray elevations;
  if (CCADInterCmnLiang::Instance()->SelWallsForQuanLiang(walls, comIds, elevations) != 5100 || elevations.GetSize() == 0)
    return;
}

void CCmdsLiangCommands::OnDrawGuoLiang() {
  AcArray<AcDbObjectId> openings;
  AcArray<int> comIds;
  if (CCADInterCmnLiang::Instance()->SelOpeningsForGuoLiang(openings, comIds) != 5100) return;
}

void CCmdsLiangCommands::OnAutoDrawQuanLiang() {
  CHideDlgGuard barGuard;
  AcArray<AcDbObjectId> walls;
  AcArray<int> comIds;
  CStringArray elevations;
  int overOpenings = 0;
  if (CCADInterCmnLiang::Instance()->GetAutoQuanLiang(walls, comIds, elevations, overOpenings) != 5100) return;
  DropHostsOnHiddenLevels(walls, comIds, &elevations);
}

void CCmdsLiangCommands::OnAutoDrawGuoLiang() {
  AcArray<AcDbObjectId> openings;
  AcArray<int> comIds;
  if (CCADInterCmnLiang::Instance()->GetAutoGuoLiang(openings, comIds) != 5100) return;
  DropHostsOnHiddenLevels(openings, comIds, nullptr);
}

void CCmdsLiangCommands::OnSetGLGZ() {
  AcDbObjectId lintel;
  double startGZ = 0, endGZ = 0;
  if (CCADInterCmnLiang::Instance()->GetGuoLiangGZ(lintel, startGZ, endGZ) != 5100) return;
}
