// The delete mode of the joint-zone generator: zones are marked on their beams window by
// window, then removed together on Enter; Esc or a failed selection removes none. Marks never
// outlive the delete mode, also when an exception ends it.
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntData/JD_HighTQD.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxFunCad.h"
#include "KxCadBase/AreaOpr.h"
#include "KxLogicKernel/YvPubFun.h"
#include "arx/Acad.h"
#include "arx/ed/Editor.h"
#include "generation/AutoBuildJD_HightTQD.h"
#include "shell/ArrayUtil.h"

namespace {

// Clears the marks of every touched beam unless the removal took them.
class MarksGuard {
 public:
  explicit MarksGuard(const AcArray<AcDbObjectId>& touched) : touched_(touched) {}
  ~MarksGuard() {
    if (!done_) Clear(touched_);
  }
  MarksGuard(const MarksGuard&) = delete;
  MarksGuard& operator=(const MarksGuard&) = delete;
  void Done() { done_ = true; }
  static void Clear(const AcArray<AcDbObjectId>& beams) {
    for (int i = 0; i < beams.length(); ++i) {
      TKxAcDbOpenAcTion<CKxAcLiang> beam(beams[i], AcDb::kForWrite, __FILE__, __LINE__);
      if (beam) beam->ClearJD_HighTQDSelected();
    }
  }

 private:
  const AcArray<AcDbObjectId>& touched_;
  bool done_ = false;
};

}  // namespace

void CAutoBuildJD_HightTQD::MarkZonesInWindow(const AcArray<AcDbObjectId>& beams, const CGeArea& window) {
  for (int b = 0; b < beams.length(); ++b) {
    AcArray<int> hit;
    {
      TKxAcDbOpenAcTion<CKxAcLiang> beam(beams[b], AcDb::kForRead, __FILE__, __LINE__);
      if (!beam) continue;
      AcArray<CJD_HighTQD*> zones;
      beam->GetJD_HighTQD(zones);
      for (int i = 0; i < zones.length(); ++i) {
        const CGeBorder bottom = beam->GetBottomBorder(*zones[i]);
        AcArray<AcGePoint3d> pts;
        int n = 0;
        if (window.IsBorderIn(bottom, 1.0) || window.IntersectWith(bottom, n, pts, 1.0) > 0) hit.append(i);
      }
      DeleteAllAndClear(zones);
    }
    TKxAcDbOpenAcTion<CKxAcLiang> beam(beams[b], AcDb::kForWrite, __FILE__, __LINE__);
    if (beam) beam->AppendJD_HighTQDSelected(hit);
  }
}

void CAutoBuildJD_HightTQD::DeleteInteractive() {
  AcArray<int> types;
  types.append(101);
  types.append(102);
  types.append(113);
  AcArray<AcDbObjectId> touched;
  MarksGuard guard(touched);
  int r = RTNORM;
  for (;;) {
    AcArray<AcDbObjectId> picked;
    AcGePoint3d c1, c2;
    r = KxFun::cad::OneSel(picked, L"\n 请选择节点高强砼(框选中与节点相交处地方):", c1, c2);
    if (r != RTNORM) break;
    AcArray<AcDbObjectId> beams;
    YvPubFun::GetObjsOfComtype(picked, types, beams);
    // One click gives a window of no size: a square of 100 around the point stands for it.
    const CGeArea window = c1.distanceTo(c2) <= 1.0 ? AreaOpr::GetRect(c1, 100.0, AcGeVector3d(1, 0, 0)) : AreaOpr::GetRect(c1, c2);
    MarkZonesInWindow(beams, window);
    for (int i = 0; i < beams.length(); ++i) touched.append(beams[i]);
  }
  RemoveSameIds(touched);
  if (r != RTNONE) return;  // the guard clears the marks
  int removed = 0;
  for (int i = 0; i < touched.length(); ++i) {
    TKxAcDbOpenAcTion<CKxAcLiang> beam(touched[i], AcDb::kForWrite, __FILE__, __LINE__);
    if (beam) removed += beam->RemoveJD_HighTQDSelected();
  }
  guard.Done();
  acutPrintf(L"\n 删除%d处节点高强砼,是否回到布置界面", removed);
}
