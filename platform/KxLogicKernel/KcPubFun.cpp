// The kernel's helpers for openings.
#include "KxLogicKernel/KcPubFun.h"

#include <cmath>

#include "KxAcEntBase/KxAcDwhEnt.h"
#include "KxAcEntBase/KxAcPc_Diff.h"
#include "KxAcEntBase/KxAcKcEntContainer.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxLogicDataOpr/ComParmsSetParmName.h"
#include "KxProjectDb/ComponentsContainer.h"
#include "KxProjectDb/ProjectFloorOpr.h"
#include "arx/db/Database.h"
#include "mfc/Crt.h"

// The helpers combine the drawing, reached through the working database or an opening's id, with
// the project database, read by component or floor id. GetDWHBG crosses from one to the other
// through the entity's component id.
AcDbObjectId KcPubFun::GetCurDWGKcContainer() {
  return CKxAcKcEntContainer::Find(acdbHostApplicationServices()->workingDatabase());
}

int KcPubFun::GetDWHBG(AcDbObjectId opening, double& bottom, double& top) {
  int comId = -1;
  {
    // Either opening class: along its wall, or along a centre line of its own.
    TKxAcDbOpenAcTion<CKxAcEntity> ent(opening, AcDb::kForRead, __FILE__, __LINE__);
    if (!ent || !(CKxAcDwhEnt::cast(ent.get()) || CKxAcPc_Diff::cast(ent.get()))) return 0;
    comId = ent->GetComId();
  }
  CString sill, height;
  if (!CComponentsContainer::GetComAttribute(comId, L"hd", sill) ||
      !CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::Vector_ParmType, L"Height", height))
    return 0;
  // Both texts are read before either output is written. A sill of 900 and a height of 1500 give
  // 900 and 2400; text that is no number counts as 0.
  bottom = _wtof(sill);
  top = bottom + _wtof(height);
  return 1;
}

int KcPubFun::GetKckjGDC(int floorId, int beamFloorId, double, double, int& c1, int& c2, int& c3) {
  c1 = c2 = c3 = 0;
  double base = 0, beamBase = 0;
  if (!CProjectFloorOpr::GetFloorLDMBG(floorId, base) || !CProjectFloorOpr::GetFloorLDMBG(beamFloorId, beamBase)) return 0;
  c1 = static_cast<int>(std::lround(base));
  c2 = static_cast<int>(std::lround(beamBase));
  // The difference is taken after rounding: 3000.4 and 2999.5 both become 3000, so c3 is 0
  // although the bases differ by 0.9.
  c3 = c1 - c2;
  return 1;
}
