// The kernel's elevation operations on components.
#include "KxLogicKernel/BGOpr.h"

#include <algorithm>

#include "KxAcEntBase/KxAcBan.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxLogicKernel/EntBG.h"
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

int BGOpr::FollowBG(AcDbObjectId beam, int beamMode, AcDbObjectId slab, int slabMode, const AcGePoint3d&, double) {
  if ((beamMode != 1 && beamMode != 2) || (slabMode != 1 && slabMode != 2)) return 0;
  CKxAcBan* ban = nullptr;
  if (acdbOpenObject(ban, slab, AcDb::kForRead) != Acad::eOk) return 0;
  const double z = slabMode == 2 ? ban->GetDingBG() : ban->GetDiBG();
  ban->close();
  CKxAcOneLineEnt* ent = nullptr;
  if (acdbOpenObject(ent, beam, AcDb::kForWrite) != Acad::eOk) return 0;
  ent->SetBGMode(beamMode);
  if (beamMode == 2) ent->SetDingbg(z, z);
  else ent->SetDibg(z, z);
  ent->close();
  return 1;
}

CEntBG* BGOpr::GetAreaEntBG(AcDbObjectId id) {
  CKxAcBan* ban = nullptr;
  if (acdbOpenObject(ban, id, AcDb::kForRead) != Acad::eOk) return nullptr;
  auto* bg = new CEntBG(ban->GetDiBG(), ban->GetDingBG());
  ban->close();
  return bg;
}
