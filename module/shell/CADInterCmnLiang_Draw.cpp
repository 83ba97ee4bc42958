// The drawing input of the interaction singleton: the continuous jig step, and the steps that
// give temporary lines and arcs from the axis grid, a rectangle, a circle or picked curves.
#include <unordered_set>

#include "KxArxBase/DrawCircle.h"
#include "KxArxBase/DrawRec.h"
#include "KxArxBase/KxFunCad.h"
#include "KxAxisArx/AxisExport.h"
#include "KxLogicDataOpr/UIFunction.h"
#include "KxLogicKernel/KxEntJig.h"
#include "KxLogicKernel/KxLayerManager.h"
#include "KxLogicKernel/KxLineEntArrJig.h"
#include "KxProjectDb/ComponentsContainer.h"
#include "KxProjectDb/YvComponentManager.h"
#include "KxWuboProjectArx/HighLightManager.h"
#include "arx/ed/AdsTypes.h"
#include "mfc/MessageBox.h"
#include "shell/CADInterCmnLiang.h"
#include "shell/DlgBG.h"
#include "shell/DlgDrawLX.h"
#include "shell/LiangCreate.h"
#include "shell/ManageDlgLiang.h"

const wchar_t* const g_strAxisDimLayer = L"KX_轴网dim";

namespace {

const wchar_t* const kBadBG = L"标高输入的格式不对";

// Sections of these vector ids are laid along walls or belong to other members; a beam cannot
// be drawn freely with them.
bool IsUndrawableSection(int vectorId) { return vectorId == 10511 || vectorId == 10611 || vectorId == 11201; }

// The elevation bar's text must be "随属性" or a number; its value is read again by the
// finishing step. Without a bar there is no text that could be wrong.
bool CheckBGBar() {
  CDlgBG* bar = CManageDlgLiang::Instance()->GetBGDlg();
  if (!bar) return true;
  double value = 0;
  if (bar->GetBG(value)) return true;
  UIFunction::KXMessageBox(kBadBG, L"", 64);
  return false;
}

}  // namespace

int CCADInterCmnLiang::GetLiang_Continue(AcArray<AcDbObjectId>& ids) {
  const int comId = CYvComponentManager::Instance()->GetCurComID();
  if (IsUndrawableSection(CComponentsContainer::GetComParms_VectorID(comId))) {
    UIFunction::KXMessageBox(L"该截面不能用于绘制", L"", 0);
    return 0;
  }
  CKxEntJig::CUpdate* updater = CKxEntJig::CUpdate::Instance();
  if (CDlgDrawLX* bar = CManageDlgLiang::Instance()->GetDrawLXDlg()) {
    updater->SetLeftDist(bar->GetLeftDistText());
    double ding = 0;
    if (!bar->GetDingBG(ding)) {
      UIFunction::KXMessageBox(kBadBG, L"", 64);
      return 0;
    }
    updater->SetBG(ding, bar->IsDingBGFollowProp() ? 0 : 2);
  }
  CKxLineEntArrJig jig;
  if (!jig.SetOriginComid(comId)) {
    AfxMessageBox(L"错误的comid，自由绘制失败!", MB_OK);
    return 0;
  }
  jig.SynInfoGj();
  if (jig.doIt() != AcEdJig::kNormal) return 0;
  jig.GetIds(ids);
  return 1;
}

int CCADInterCmnLiang::GetLiang_Mouth(AcArray<AcDbObjectId>& ids) {
  CAxisExport axis;
  int rc = axis.GetLine_Around(ids, L"\n输入点:");
  if (rc != RTNORM) return rc;
  return CheckBGBar() ? RTNORM : RTERROR;
}

int CCADInterCmnLiang::GetLiang_Axis(AcArray<AcDbObjectId>& ids) {
  CAxisExport axis;
  int rc = axis.GetLine_Axis(ids, L"\n 选择轴网线:", 0);
  if (rc != RTNORM) return rc;
  return CheckBGBar() ? RTNORM : RTERROR;
}

int CCADInterCmnLiang::GetLiang_AxisLine(AcArray<AcDbObjectId>& ids) {
  CAxisExport axis;
  int rc = axis.GetLine_Select(ids, L"\n 选择轴网线:", 0);
  if (rc != RTNORM) return rc;
  return CheckBGBar() ? RTNORM : RTERROR;
}

int CCADInterCmnLiang::GetLiang_Rect(AcArray<AcDbObjectId>& ids) {
  CDrawRec rec;
  const int drawn = rec.DoDrawRec();
  const int got = rec.GetIdArr(ids);
  return drawn && got ? RTNORM : RTCAN;
}

int CCADInterCmnLiang::GetLiang_Circle(AcArray<AcDbObjectId>& ids) {
  CDrawCircle circle;
  circle.SetPickCenterPtPromp(L"\n 请输入圆心:");
  circle.SetRPromp(L"\n 输入半径:");
  const int drawn = circle.DoDrawCircle();
  const int got = circle.GetIdArr(ids);
  return drawn && got ? RTNORM : RTCAN;
}

int CCADInterCmnLiang::GetLiang_Line(AcArray<AcDbObjectId>& ids) {
  CKxLayerManager layers;
  layers.HideLayerOnly(g_strAxisDimLayer);
  CHighLightManager highlight;
  // A curve picked again in the same step, or one of the temporaries made from it (they lie
  // on top of it, so a second pick finds them first), would become a second, coincident beam.
  std::unordered_set<AcDbObjectId> converted;
  for (;;) {
    AcArray<AcDbObjectId> picked;
    const int rc = KxFun::cad::OneSel(picked, L"\n请选择线(直线，弧线或二者的连线)：");
    if (rc == RTNONE) break;
    if (rc != RTNORM) return 0;
    for (const AcDbObjectId& id : picked) {
      if (!converted.insert(id).second) continue;
      AcArray<AcDbObjectId> pieces;
      ConvertTempLayerEnt(id, pieces);
      for (const AcDbObjectId& piece : pieces) {
        ids.append(piece);
        converted.insert(piece);
      }
    }
    highlight.Append(picked);
  }
  return CheckBGBar() ? 1 : 0;
}
