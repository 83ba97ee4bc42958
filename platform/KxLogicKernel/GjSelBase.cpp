// The component selector over the drawing library's picks and windows.
#include "KxLogicKernel/GjSelBase.h"

#include "KxArxBase/KxFunCad.h"
#include "KxLogicKernel/GjOp.h"
#include "KxLogicKernel/YvPubFun.h"
#include "arx/Acad.h"

bool CGjSelBase::Admits(const AcDbObjectId& id) const {
  if (!ops_.isEmpty()) {
    bool served = false;
    for (int i = 0; i < ops_.length() && !served; ++i) served = ops_[i] && ops_[i]->IsOpEntity(id);
    if (!served) return false;
  }
  if (types_.isEmpty()) return true;
  int type = 0;
  YvPubFun::GetComTypeFromObjId(id, type);
  return types_.contains(type);
}

int CGjSelBase::DoUserMultiSel() {
  AcArray<AcDbObjectId> kept;
  for (;;) {
    AcArray<AcDbObjectId> picked;
    AcGePoint3d c1, c2;
    const int r = KxFun::cad::OneSel(picked, prompt_.GetString(), c1, c2);
    if (r == RTCAN) return RTCAN;
    if (r != RTNORM) break;
    for (int i = 0; i < picked.length(); ++i)
      if (!kept.contains(picked[i]) && Admits(picked[i])) kept.append(picked[i]);
  }
  if (kept.isEmpty()) return RTNONE;
  selected_ = kept;
  return RTNORM;
}
