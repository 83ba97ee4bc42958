// The kernel's elevation operations on components.
#include "KxLogicKernel/BGOpr.h"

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
