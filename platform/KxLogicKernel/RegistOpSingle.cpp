// The operation registry as an ordered map of kinds.
#include "KxLogicKernel/RegistOpSingle.h"

#include <map>

#include "KxLogicKernel/GjOp.h"
#include "KxLogicKernel/ModuleOwner.h"

namespace {
// Keeps one op pointer per kind in a map created at first use, so registration also works during
// static initialization. The map's order makes the searches by component type and by op answer the
// lowest matching kind. Those pointers are called through later, so an op must stay alive while it
// is registered.
std::map<int, CGjOp*>& ops() {
  static std::map<int, CGjOp*> m;
  return m;
}
}  // namespace

int CRegistOpSingle::RegistMe(int kind, CGjOp* op) {
  if (!op) return 0;
  ops()[kind] = op;
  return 1;
}

int CRegistOpSingle::UnRegistMe(int kind, CGjOp* op) {
  auto it = ops().find(kind);
  // Comparing the op protects a replacement: if B took kind 27 over from A, a late UnRegistMe(27,
  // A) answers 0 and B stays.
  if (!op || it == ops().end() || it->second != op) return 0;
  ops().erase(it);
  return 1;
}

int CRegistOpSingle::GetMe(int kind, CGjOp*& op) {
  op = GetMe(kind);
  return op ? 1 : 0;
}

CGjOp* CRegistOpSingle::GetMe(int kind) {
  auto it = ops().find(kind);
  return it == ops().end() ? nullptr : it->second;
}

AcArray<CGjOp*> CRegistOpSingle::GetMe(const AcArray<int>& kinds) {
  AcArray<CGjOp*> out;
  for (int i = 0; i < kinds.length(); ++i)
    if (CGjOp* op = GetMe(kinds[i])) out.append(op);
  return out;
}

CGjOp* CRegistOpSingle::GetMeByComType(int comType) {
  for (auto& [kind, op] : ops())
    if (op->IsOpComType(comType)) return op;
  return nullptr;
}

AcArray<CGjOp*> CRegistOpSingle::GetAllOps() {
  AcArray<CGjOp*> out;
  for (auto& [kind, op] : ops()) out.append(op);
  return out;
}

int CRegistOpSingle::GetOpType(const CGjOp* op) {
  if (!op) return -1;
  for (auto& [kind, o] : ops())
    if (o == op) return kind;
  return -1;
}

int CRegistOpSingle::Count() { return static_cast<int>(ops().size()); }

int CRegistOpSingle::ReleaseModule(HINSTANCE instance) {
  kxkernel::ModuleKey module = kxkernel::ModuleOfInstance(instance);
  if (!module) return 0;
  int n = 0;
  for (auto it = ops().begin(); it != ops().end();) {
    // Reads the virtual table of the op, which must therefore still exist at this point.
    if (kxkernel::ModuleOfObject(it->second) == module) {
      it = ops().erase(it);
      ++n;
    } else {
      ++it;
    }
  }
  return n;
}

void CRegistOpSingle::RemoveAll() { ops().clear(); }
