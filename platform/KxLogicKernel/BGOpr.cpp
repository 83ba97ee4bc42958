// The kernel's elevation operations on components.
#include "KxLogicKernel/BGOpr.h"

#include <algorithm>

#include "KxAcEntBase/KxAcLiang.h"
#include "KxLogicKernel/KcPubFun.h"

int BGOpr::GetBG(AcDbObjectId id, double& bottom, double& top, int mode) {
  if (mode != 0) return 0;
  return KcPubFun::GetDWHBG(id, bottom, top);
}

int BGOpr::GetDingBG(AcDbObjectId id, double& top, int mode) {
  double bottom = 0, t = 0;
  if (!GetBG(id, bottom, t, mode)) return 0;
  top = t;
  return 1;
}

int BGOpr::GetDingBGAtPoint(AcDbObjectId beam, const AcGePoint3d& pt, double& z, int mode) {
  if (mode != 0) return 0;
  CKxAcLiang* ent = nullptr;
  if (acdbOpenObject(ent, beam, AcDb::kForRead) != Acad::eOk || !ent) return 0;
  const int bgMode = ent->GetBGMode();
  double start = 0, end = 0;
  bool known = true;
  if (bgMode & 2) {
    start = ent->GetStartDingbg();
    end = ent->GetEndDingbg();
  } else if (bgMode & 1) {
    start = ent->GetStartDibg() + ent->GetHeight();
    end = ent->GetEndDibg() + ent->GetHeight();
  } else {
    known = false;
  }
  const CGeBorder border = ent->GetBorder();
  ent->close();
  if (!known) return 0;
  double t = 0;
  border.GetParamAtPoint(pt, t);
  t = std::clamp(t, 0.0, 1.0);
  z = start + (end - start) * t;
  return 1;
}

int BGOpr::GetDiBGAtPoint(AcDbObjectId beam, const AcGePoint3d& pt, double& z, int mode) {
  double top = 0;
  if (!GetDingBGAtPoint(beam, pt, top, mode)) return 0;
  double h = 0;
  {
    CKxAcLiang* ent = nullptr;
    if (acdbOpenObject(ent, beam, AcDb::kForRead) != Acad::eOk || !ent) return 0;
    h = ent->GetHeight();
    ent->close();
  }
  z = top - h;
  return 1;
}
