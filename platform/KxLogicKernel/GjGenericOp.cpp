// The kernel's generic operations over the operation registry.
#include "KxLogicKernel/GjGenericOp.h"

#include <utility>
#include <vector>

#include "KxArxBase/KxFunEnt.h"
#include "KxLogicKernel/GjOp.h"
#include "KxLogicKernel/LineTypeOpBase.h"
#include "KxLogicKernel/RegistOpSingle.h"
#include "KxLogicKernel/RegisterForCmd.h"
#include "KxLogicKernel/YvPubFun.h"

namespace GjGenericOp {

namespace {

// The ids per serving op, ops in the order first met; unserved ids apart.
struct ByOp {
  // A vector searched in sequence keeps the ops in first-met order; a map keyed by pointer would
  // order them by address.
  std::vector<std::pair<CGjOp*, AcArray<AcDbObjectId>>> groups;
  AcArray<AcDbObjectId> unserved;
};

// For ids a, b, c served by ops P, Q, P, the groups are P with a and c, then Q with b.
ByOp splitByOp(const AcArray<AcDbObjectId>& ids) {
  ByOp out;
  for (int i = 0; i < ids.length(); ++i) {
    CGjOp* op = GetOpOfEntity(ids[i]);
    if (!op) {
      out.unserved.append(ids[i]);
      continue;
    }
    auto it = out.groups.begin();
    while (it != out.groups.end() && it->first != op) ++it;
    // The iterator is taken from insert because growing the vector can invalidate the old one.
    if (it == out.groups.end()) it = out.groups.insert(out.groups.end(), {op, AcArray<AcDbObjectId>()});
    it->second.append(ids[i]);
  }
  return out;
}

}  // namespace

CGjOp* GetOpOfEntity(const AcDbObjectId& id) {
  int type = 0;
  if (YvPubFun::GetComTypeFromObjId(id, type))
    if (CGjOp* op = CRegistOpSingle::GetMeByComType(type); op && op->IsOpEntity(id)) return op;
  // Reached when the type cannot be read, when no op is registered for it, or when that op refuses
  // the entity.
  const AcArray<CGjOp*> all = CRegistOpSingle::GetAllOps();
  for (int i = 0; i < all.length(); ++i)
    if (all[i]->IsOpEntity(id)) return all[i];
  return nullptr;
}

int GripStretch(const AcDbObjectId& id, const AcGePoint2d& pt, double bulge, int startGrip) {
  CGjOp* op = GetOpOfEntity(id);
  if (!op) return 0;
  const int result = op->UpdateByGjFlex(id, pt, bulge, startGrip);
  if (result) {
    AcArray<AcDbObjectId> kept;
    // The validation's answer and the kept list are dropped. The caller gets the stretch result
    // even if validation erased the entity, so a nonzero answer does not promise that id can still
    // be opened.
    op->ValideOperateImp(AcArray<AcDbObjectId>{id}, kept);
  }
  return result;
}

int Erase(const AcArray<AcDbObjectId>& ids) {
  ByOp split = splitByOp(ids);
  int all = 1;
  // A failing op does not stop the loop; the remaining groups are still erased.
  for (auto& [op, own] : split.groups) {
    if (CRegisterForCmd::IsRegistered(op)) {
      if (op->EraseImp(own) != 1) all = 0;
    } else {
      // The result of a plain erase does not enter the answer, so 1 speaks only for the ops called
      // through EraseImp.
      KxFun::ent::Erase(own);
    }
  }
  KxFun::ent::Erase(split.unserved);
  return all;
}

int Validate(const AcArray<AcDbObjectId>& ids, AcArray<AcDbObjectId>& out) {
  ByOp split = splitByOp(ids);
  int all = 1;
  for (auto& [op, own] : split.groups)
    if (op->ValideOperateImp(own, out) != 1) all = 0;
  // Unserved ids go last, whatever their place in ids: if a is unserved and b is served and kept,
  // b comes before a. Nothing here empties out beforehand.
  for (int i = 0; i < split.unserved.length(); ++i) out.append(split.unserved[i]);
  return all;
}

int GetTip(const AcDbObjectId& id, CString& tip1, CString& tip2, CString& tip3, CString& tip4) {
  CGjOp* op = GetOpOfEntity(id);
  return op ? op->GetTipInfoImp(id, tip1, tip2, tip3, tip4) : 0;
}

int GetSize(const AcDbObjectId& id, CString& text) {
  CGjOp* op = GetOpOfEntity(id);
  return op ? op->GetSizeInfoImp(id, text) : 0;
}

// The targets are neither grouped nor checked here; the op of the source receives them all,
// including those that another op serves.
int CopyFormat(const AcArray<AcDbObjectId>& targets, const AcDbObjectId& source) {
  CGjOp* op = GetOpOfEntity(source);
  return op ? op->CopyFormatImp(targets, source) : 0;
}

int GetClickEdge(int kind, const AcGePoint3d& pick, AcDbObjectId& id, CGeBorder& border) {
  CGjOp* op = CRegistOpSingle::GetMe(kind);
  return op ? op->GetClickEdgeImp(pick, id, border) : 0;
}

int Move(const AcArray<AcDbObjectId>& ids, const AcGeVector3d& offset) {
  int all = 1;
  // The loop binds directly to a member of the temporary, which keeps the whole ByOp alive until
  // the loop ends. Unserved ids do not lower the answer, so a list made up only of them gives 1.
  for (auto& [op, own] : splitByOp(ids).groups)
    if (op->MoveEntImp(own, offset) != 1) all = 0;
  return all;
}

int UpdateFromDb(const AcArray<AcDbObjectId>& ids, int flags) {
  int all = 1;
  for (auto& [op, own] : splitByOp(ids).groups)
    if (op->UpDateFromDbImp(own, flags) != 1) all = 0;
  return all;
}

int SetUseDefaultBG(const AcDbObjectId& id) {
  CGjOp* op = GetOpOfEntity(id);
  return op ? op->SetUseDefaultBG(id) : 0;
}

double GetDefaultHeight(const AcDbObjectId& id) {
  CGjOp* op = GetOpOfEntity(id);
  return op ? op->GetDefaultHeight(id) : 0.0;
}

// This calls UpdateXDataToEntImp, a different slot from the similarly named UpdateXDataToEnt.
int UpgradeStoredData(const AcDbObjectId& id) {
  CGjOp* op = GetOpOfEntity(id);
  return op ? op->UpdateXDataToEntImp(id) : 0;
}

int GetBoundary(const AcDbObjectId& id, AcArray<AcGePoint3d>& pts, AcArray<double>& bulges) {
  CGjOp* op = GetOpOfEntity(id);
  return op ? op->GetBoundary(id, pts, bulges) : 0;
}

int GetBG(const AcDbObjectId& id, int& kind, AcArray<double>& values) {
  // dynamic_cast turns a null op into null, so the one test below covers both no op and an op of
  // another type. The cast also reaches the GetBG that fills numbers; the one declared by CGjOp
  // fills points.
  auto* op = dynamic_cast<CLineTypeOpBase*>(GetOpOfEntity(id));
  return op ? op->GetBG(id, kind, values) : 0;
}

int SetBG(const AcDbObjectId& id, int kind, const AcArray<double>& values) {
  auto* op = dynamic_cast<CLineTypeOpBase*>(GetOpOfEntity(id));
  return op ? op->SetBG(id, kind, values) : 0;
}

}  // namespace GjGenericOp
