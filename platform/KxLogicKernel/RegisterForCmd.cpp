// The delete-command registry as an ordered list.
#include "KxLogicKernel/RegisterForCmd.h"

#include <algorithm>
#include <vector>

#include "KxLogicKernel/GjOp.h"
#include "KxLogicKernel/ModuleOwner.h"

namespace {
// Holds the ops of the delete command in a vector created at first use, which keeps registration
// order. Registration goes through IsRegistered, so an op stands there once and a single erase
// removes it fully. GetDeleteOps hands out a copy of the list, which later changes do not touch.
std::vector<CGjOp*>& ops() {
  static std::vector<CGjOp*> v;
  return v;
}
}  // namespace

int CRegisterForCmd::RegistForDeletCmd(CGjOp* op) {
  if (!op) return 0;
  if (!IsRegistered(op)) ops().push_back(op);
  return 1;
}

int CRegisterForCmd::UnRegistForDeleteCmd(CGjOp* op) {
  auto it = std::find(ops().begin(), ops().end(), op);
  if (!op || it == ops().end()) return 0;
  ops().erase(it);
  return 1;
}

bool CRegisterForCmd::IsRegistered(const CGjOp* op) {
  return op && std::find(ops().begin(), ops().end(), op) != ops().end();
}

AcArray<CGjOp*> CRegisterForCmd::GetDeleteOps() {
  AcArray<CGjOp*> out;
  for (CGjOp* op : ops()) out.append(op);
  return out;
}

int CRegisterForCmd::Count() { return static_cast<int>(ops().size()); }

int CRegisterForCmd::ReleaseModule(HINSTANCE instance) {
  kxkernel::ModuleKey module = kxkernel::ModuleOfInstance(instance);
  if (!module) return 0;
  auto& v = ops();
  // remove_if moves the kept ops forward in their order; the tail's length is the count, taken
  // before erase invalidates end.
  auto end = std::remove_if(v.begin(), v.end(), [&](CGjOp* op) { return kxkernel::ModuleOfObject(op) == module; });
  int n = static_cast<int>(v.end() - end);
  v.erase(end, v.end());
  return n;
}

void CRegisterForCmd::RemoveAll() { ops().clear(); }
