// The generic-command manager: one command object per command name, owned by the manager, and
// the state of the command that runs (its name and arguments).
//
// Choices: a command registered under a taken name replaces the old one, which is deleted; a
// null command or an empty name is refused (0) and the caller keeps the object. Names compare
// exactly. RunCommand is the kernel's command flow, so that the host and tests can drive what
// the manager holds. ReleaseModule deletes the commands whose class a module defines; the
// module shell calls it at unload, before the module's code goes away.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "KxLogicKernel/GenCommand.h"
#include "arx/AcArray.h"
#include "mfc/CArray.h"
#include "mfc/WinDef.h"

class CGenCommandManager {
 public:
  static CGenCommandManager* Instance();
  ~CGenCommandManager();

  int RegisterCommand(CGenCommand* cmd, const CString& name);
  // The command registered under name, or null.
  CGenCommand* GetCommand(const CString& name) const;
  // The registered names, in registration order.
  void GetCommandNames(CStringArray& names) const;
  int Count() const { return static_cast<int>(entries_.size()); }

  // The running command's name (empty when none runs) and arguments (args is replaced).
  CString GetCommandName() const { return running_; }
  void GetArgs(CStringArray& args) const;

  // Runs the command of name over ids with args: DoFirstOP once, then per id InitCommand,
  // InitParam for an elevation-adjustment command, DoOP and UnInitCommand; a follow-slab
  // command gets AfterOP with the ids whose DoOP answered nonzero. The name and arguments are
  // those of the running command meanwhile and are restored afterwards (also when a step
  // throws). Answers the number of ids whose DoOP answered nonzero; -1 when no command has the
  // name; 0 when DoFirstOP refuses.
  int RunCommand(const CString& name, const AcArray<AcDbObjectId>& ids, const CStringArray& args);
  // The same, with prepare called for each id after InitParam and before DoOP: the kernel's
  // edit of the parameter list that the user made.
  int RunCommand(const CString& name, const AcArray<AcDbObjectId>& ids, const CStringArray& args,
                 const std::function<void(CGenCommand*)>& prepare);
  // The pick flow: the command takes the example as its entity and runs on it (DoOP, which
  // fills the context); then the candidates that it accepts (IsValidGJ) and that have the
  // example's component (IsSameCom) are appended to picked, in candidate order. The name and
  // arguments are those of the running command meanwhile. -1 when no command has the name; 0,
  // nothing picked, when DoOP refuses the example; else the number picked.
  int SelectSame(const CString& name, AcDbObjectId example, const AcArray<AcDbObjectId>& candidates, const CStringArray& args,
                 AcArray<AcDbObjectId>& picked);

  // Deletes the commands whose class the module defines; answers how many.
  int ReleaseModule(HINSTANCE instance);
  // Deletes every command (the host's fresh start).
  void RemoveAll();

 private:
  CGenCommandManager() = default;
  // Makes name and args those of the running command until the returned guard goes.
  struct Running;
  struct Entry {
    CString name;
    std::unique_ptr<CGenCommand> cmd;
  };
  std::vector<Entry> entries_;
  CString running_;
  std::vector<CString> args_;
};
