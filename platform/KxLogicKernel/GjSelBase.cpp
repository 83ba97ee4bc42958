// The component selector over the editor's interactive selection.
#include "KxLogicKernel/GjSelBase.h"

#include "KxLogicKernel/GjOp.h"
#include "KxLogicKernel/YvPubFun.h"
#include "arx/Acad.h"
#include "arx/ed/Selection.h"

void CGjSelBase::SetGjOp(CGjOp* op) {
  ops_.setLogicalLength(0);
  if (op) ops_.append(op);
}

bool CGjSelBase::Admits(const AcDbObjectId& id) const {
  if (!ops_.isEmpty() && !YvPubFun::GetGJOpSuitable(id, ops_)) return false;
  if (!types_.isEmpty()) {
    int type = 0;
    YvPubFun::GetComTypeFromObjId(id, type);
    if (!types_.contains(type)) return false;
  }
  return true;
}

int CGjSelBase::Select(bool single) {
  AcDbObjectIdArray picked;
  const int rc = aced::getSelection(prompt_.IsEmpty() ? nullptr : prompt_.GetString(), picked, nullptr, single);
  if (rc == RTCAN) return RTCAN;
  selected_.setLogicalLength(0);
  if (rc != RTNORM) return RTNONE;
  bool haveCom = false;
  int firstCom = -1;
  for (const AcDbObjectId& id : picked) {
    if (!Admits(id)) continue;
    if (oneGj_) {
      int comId = -1;
      YvPubFun::GetComIdFromObjId(id, comId);
      if (!haveCom) {
        haveCom = true;
        firstCom = comId;
      } else if (comId != firstCom) {
        continue;
      }
    }
    selected_.append(id);
    if (single) break;
  }
  return selected_.isEmpty() ? RTNONE : RTNORM;
}

int CGjSelBase::DoUserMultiSel() { return Select(false); }

int CGjSelBase::DoUserSingleSel(int) { return Select(true); }
