// The component selector over the editor's selection.
#include "KxLogicKernel/GjSelBase.h"

#include "KxLogicKernel/GjOp.h"
#include "KxLogicKernel/YvPubFun.h"
#include "arx/ed/AdsTypes.h"
#include "arx/ed/Selection.h"

void CGjSelBase::SetGjOp(CGjOp* op) {
  ops_ = AcArray<CGjOp*>();
  if (op) ops_.append(op);
}

bool CGjSelBase::Accepts(const AcDbObjectId& id) const {
  if (ops_.length() > 0) {
    bool served = false;
    for (int i = 0; i < ops_.length() && !served; ++i) served = ops_[i] && ops_[i]->IsOpEntity(id);
    if (!served) return false;
  }
  if (types_.length() == 0) return true;
  int type = 0;
  YvPubFun::GetComTypeFromObjId(id, type);
  return types_.contains(type);
}

int CGjSelBase::DoUserMultiSel() {
  AcDbObjectIdArray picked;
  const int rc = aced::getSelection(prompt_.IsEmpty() ? nullptr : prompt_.GetString(), picked);
  if (rc != RTNORM) return rc;
  AcArray<AcDbObjectId> kept;
  for (int i = 0; i < picked.length(); ++i)
    if (Accepts(picked[i])) kept.append(picked[i]);
  if (kept.length() == 0) return RTNONE;
  selected_ = kept;
  return RTNORM;
}
