// The side-haunch input: the pick of beams and columns, and the automatic-haunch dialog.
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcPole.h"
#include "KxArxBase/KxFunEnt.h"
#include "KxLogicKernel/GjSelBase.h"
#include "KxLogicKernel/RegistOpSingle.h"
#include "KxLogicKernel/YvPubFun.h"
#include "arx/db/Database.h"
#include "arx/doc/DocManager.h"
#include "arx/ed/AdsTypes.h"
#include "generation/DlgAutoJY_Main.h"
#include "shell/CADInterCmnLiang.h"
#include "shell/LiangApp.h"
#include "shell/ManageDlgLiang.h"

namespace {
void KeepShown(AcArray<AcDbObjectId>& ids) {
  for (int i = ids.length() - 1; i >= 0; --i)
    if (!YvPubFun::IsEntOnLevelShowed(ids[i])) ids.removeAt(i);
}
}  // namespace

int CCADInterCmnLiang::GetJiaYeSide(AcArray<AcDbObjectId>& beams, AcArray<AcDbObjectId>& columns) {
  CGjSelBase sel;
  sel.SetGjOp(CRegistOpSingle::GetMe(AcArray<int>{27, 1}));
  sel.SetSelPromp(L"\n请选择基础梁或基础连梁以及一个相关的柱:");
  sel.SetFilterComTypeArr(AcArray<int>{104, 107, 201});
  if (sel.DoUserMultiSel() != RTNORM) return 0;
  AcArray<AcDbObjectId> picked;
  sel.GetSelIdArr(picked);
  KeepShown(picked);
  if (picked.isEmpty()) return 0;
  for (int i = 0; i < picked.length(); ++i) {
    if (KxFun::ent::IsKindOf(picked[i], CKxAcLiang::desc())) beams.append(picked[i]);
    else if (KxFun::ent::IsKindOf(picked[i], CKxAcPole::desc())) columns.append(picked[i]);
  }
  return 1;
}

int CCADInterCmnLiang::GetJiaYeSideAuto(AcArray<AcDbObjectId>& columns, AcArray<int>& haunchComIds) {
  struct ResourceScope {
    ResourceScope() { acDocManager->pushResourceHandle(LiangModuleInstance()); }
    ~ResourceScope() { PopResourceHandle(); }
  } resources;
  CDlgAutoJY_Main* dlg = CManageDlgLiang::Instance()->GetAutoJYDlg();
  if (!dlg || dlg->DoModal() == IDCANCEL) return -5002;
  dlg->GetHaunchIds(haunchComIds);
  columns.removeAll();
  if (dlg->GetRangeIndex() != 0) columns.append(dlg->GetPickedIds());
  else YvPubFun::GetObjsOfComtype(acdbHostApplicationServices()->workingDatabase(), AcArray<int>{201}, columns);
  KeepShown(columns);
  return 1;
}
