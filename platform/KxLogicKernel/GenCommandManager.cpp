// The generic-command manager.
#include "KxLogicKernel/GenCommandManager.h"

#include <algorithm>

#include "KxLogicKernel/GenCommandGDTZ.h"
#include "KxLogicKernel/GenCommandSBTG.h"
#include "KxLogicKernel/ModuleOwner.h"

// Keeps the commands in registration order and drives them through their virtual steps. RunCommand
// and SelectSame look a command up by name, place a Running guard on the stack so that
// GetCommandName and GetArgs answer for this run, and call the command between InitCommand and
// UnInitCommand. One command object serves all the entities in turn, so state that a command does
// not reset carries over to the next entity.
CGenCommandManager* CGenCommandManager::Instance() {
  static CGenCommandManager manager;
  return &manager;
}

CGenCommandManager::~CGenCommandManager() = default;

int CGenCommandManager::RegisterCommand(CGenCommand* cmd, const CString& name) {
  if (!cmd || name.IsEmpty()) return 0;
  for (Entry& e : entries_) {
    if (e.name == name) {
      // Registering the same object again must skip reset, which would delete the object and leave
      // the entry holding its dead address.
      if (e.cmd.get() != cmd) e.cmd.reset(cmd);
      return 1;
    }
  }
  entries_.push_back({name, std::unique_ptr<CGenCommand>(cmd)});
  return 1;
}

CGenCommand* CGenCommandManager::GetCommand(const CString& name) const {
  for (const Entry& e : entries_)
    if (e.name == name) return e.cmd.get();
  return nullptr;
}

void CGenCommandManager::GetCommandNames(CStringArray& names) const {
  names.RemoveAll();
  for (const Entry& e : entries_) names.Add(e.name);
}

void CGenCommandManager::GetArgs(CStringArray& args) const {
  args.RemoveAll();
  for (const CString& a : args_) args.Add(a);
}

// A command may run another one; each sees its own name and arguments.
struct CGenCommandManager::Running {
  // The initializers save the outer name and arguments before the body overwrites them. In the
  // body, name is the parameter (the new name); in the destructor it is the member (the saved
  // one). If A runs B, the guard of B saves "A" and puts it back when B ends.
  Running(CGenCommandManager* m, const CString& name, const CStringArray& args) : m(m), name(m->running_), saved(m->args_) {
    m->running_ = name;
    m->args_.clear();
    for (INT_PTR i = 0; i < args.GetSize(); ++i) m->args_.push_back(args[i]);
  }
  ~Running() {
    m->running_ = name;
    m->args_ = std::move(saved);
  }
  CGenCommandManager* m;
  CString name;
  std::vector<CString> saved;
};

int CGenCommandManager::RunCommand(const CString& name, const AcArray<AcDbObjectId>& ids, const CStringArray& args) {
  return RunCommand(name, ids, args, nullptr);
}

int CGenCommandManager::RunCommand(const CString& name, const AcArray<AcDbObjectId>& ids, const CStringArray& args,
                                   const std::function<void(CGenCommand*)>& prepare) {
  // entries_ still owns the object behind this plain pointer, so the command must not be replaced
  // or removed until the run ends.
  CGenCommand* cmd = GetCommand(name);
  if (!cmd) return -1;
  Running running(this, name, args);
  if (!cmd->DoFirstOP()) return 0;
  auto* gdtz = dynamic_cast<CGenCommandGDTZ*>(cmd);
  AcArray<AcDbObjectId> done;
  for (int i = 0; i < ids.length(); ++i) {
    cmd->InitCommand(ids[i]);
    if (gdtz) gdtz->InitParam();
    if (prepare) prepare(cmd);
    // An id listed twice is run twice and counted twice if both runs succeed.
    if (cmd->DoOP()) done.append(ids[i]);
    cmd->UnInitCommand();
  }
  // AfterOP is called even when done is empty.
  if (auto* sbtg = dynamic_cast<CGenCommandSBTG*>(cmd)) sbtg->AfterOP(done);
  return done.length();
}

int CGenCommandManager::SelectSame(const CString& name, AcDbObjectId example, const AcArray<AcDbObjectId>& candidates,
                                   const CStringArray& args, AcArray<AcDbObjectId>& picked) {
  CGenCommand* cmd = GetCommand(name);
  if (!cmd) return -1;
  Running running(this, name, args);
  cmd->InitCommand(example);
  int n = 0;
  // The entity stays the example until after the loop, so the candidates are tested while it is
  // still set. picked is not emptied first: if it held 2 ids and 3 candidates match, it ends with
  // 5 and the answer is 3.
  if (cmd->DoFirstOP() && cmd->DoOP()) {
    for (int i = 0; i < candidates.length(); ++i)
      if (cmd->IsValidGJ(candidates[i]) && cmd->IsSameCom(candidates[i])) {
        picked.append(candidates[i]);
        ++n;
      }
  }
  cmd->UnInitCommand();
  return n;
}

int CGenCommandManager::ReleaseModule(HINSTANCE instance) {
  kxkernel::ModuleKey module = kxkernel::ModuleOfInstance(instance);
  if (!module) return 0;
  auto end = std::remove_if(entries_.begin(), entries_.end(),
                            [&](const Entry& e) { return kxkernel::ModuleOfObject(e.cmd.get()) == module; });
  // The count must be taken before erase, which invalidates end.
  int n = static_cast<int>(entries_.end() - end);
  entries_.erase(end, entries_.end());
  return n;
}

void CGenCommandManager::RemoveAll() { entries_.clear(); }
