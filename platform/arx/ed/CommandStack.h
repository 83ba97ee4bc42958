// The host's command table: modules register commands under a group with a global and a local
// name and flags; the host looks them up by name and runs them from the command prompt.
//
// Names compare without regard to case; a name may be the global or the local one. A second
// command of the same global name in the same group answers eDuplicateKey; the same name in
// another group is allowed and the one registered last is found. invoke() records a "command"
// entry with the global name, keeps the running command's name for its duration, and (without
// ACRX_CMD_SESSION) holds a write lock on the current document while the command runs. A command
// may start while another runs only when it is ACRX_CMD_TRANSPARENT; otherwise invoke prints why
// and answers false. Exceptions of the command pass on to the caller, the state restored.
#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "arx/Acad.h"
#include "mfc/WinDef.h"

using AcRxFunctionPtr = void (*)();

constexpr Adesk::Int32 ACRX_CMD_MODAL = 0x00000000;
constexpr Adesk::Int32 ACRX_CMD_TRANSPARENT = 0x00000001;
constexpr Adesk::Int32 ACRX_CMD_USEPICKSET = 0x00000002;
constexpr Adesk::Int32 ACRX_CMD_REDRAW = 0x00000004;
constexpr Adesk::Int32 ACRX_CMD_NOPERSPECTIVE = 0x00000008;
constexpr Adesk::Int32 ACRX_CMD_NOMULTIPLE = 0x00000010;
constexpr Adesk::Int32 ACRX_CMD_NOTILEMODE = 0x00000020;
constexpr Adesk::Int32 ACRX_CMD_NOPAPERSPACE = 0x00000040;
constexpr Adesk::Int32 ACRX_CMD_PLOTONLY = 0x00000080;
constexpr Adesk::Int32 ACRX_CMD_NOOEM = 0x00000100;
constexpr Adesk::Int32 ACRX_CMD_UNDEFINED = 0x00000200;
constexpr Adesk::Int32 ACRX_CMD_INPROGRESS = 0x00000400;
constexpr Adesk::Int32 ACRX_CMD_DEFUN = 0x00000800;
constexpr Adesk::Int32 ACRX_CMD_NONEWSTACK = 0x00010000;
constexpr Adesk::Int32 ACRX_CMD_NOINTERNALLOCK = 0x00020000;
constexpr Adesk::Int32 ACRX_CMD_DOCREADLOCK = 0x00080000;
constexpr Adesk::Int32 ACRX_CMD_DOCEXCLUSIVELOCK = 0x00100000;
constexpr Adesk::Int32 ACRX_CMD_SESSION = 0x00200000;
constexpr Adesk::Int32 ACRX_CMD_INTERRUPTIBLE = 0x00400000;
constexpr Adesk::Int32 ACRX_CMD_NOHISTORY = 0x00800000;

class AcEdUIContext;

class AcEdCommand {
 public:
  const ACHAR* groupName() const { return group_.c_str(); }
  const ACHAR* globalName() const { return global_.c_str(); }
  const ACHAR* localName() const { return local_.c_str(); }
  Adesk::Int32 commandFlags() const { return flags_; }
  AcRxFunctionPtr functionAddr() const { return fn_; }
  AcEdUIContext* UIContext() const { return ui_; }
  int functionCode() const { return fcode_; }
  HINSTANCE resourceHandle() const { return resource_; }

 private:
  friend class AcEdCommandStack;
  std::wstring group_, global_, local_;
  Adesk::Int32 flags_ = 0;
  AcRxFunctionPtr fn_ = nullptr;
  AcEdUIContext* ui_ = nullptr;
  int fcode_ = -1;
  HINSTANCE resource_ = nullptr;
};

class AcEdCommandStack {
 public:
  static AcEdCommandStack* instance();

  // eInvalidInput for a missing group, name or function; eDuplicateKey as above.
  Acad::ErrorStatus addCommand(const ACHAR* group, const ACHAR* globalName, const ACHAR* localName, Adesk::Int32 flags,
                               AcRxFunctionPtr function, AcEdUIContext* uiContext = nullptr, int fcode = -1,
                               HINSTANCE resourceHandle = nullptr, AcEdCommand** command = nullptr);
  // Removes every command of the group; eKeyNotFound when it has none.
  Acad::ErrorStatus removeGroup(const ACHAR* group);
  Acad::ErrorStatus removeCmd(const ACHAR* group, const ACHAR* globalName);

  // By global or local name; null when there is none.
  AcEdCommand* lookupCmd(const ACHAR* name) const;
  AcEdCommand* lookupGlobalCmd(const ACHAR* name) const;
  AcEdCommand* lookupLocalCmd(const ACHAR* name) const;

  // Runs the command of that name; false when there is none (or it may not start now).
  bool invoke(const ACHAR* name);
  // The global name of the command running innermost; null at the command prompt.
  const ACHAR* activeCommand() const;
  // Every command in registration order.
  std::vector<const AcEdCommand*> commands() const;
  // Forgets every command (the host's fresh start).
  void clear();

 private:
  std::vector<std::unique_ptr<AcEdCommand>> commands_;
  std::deque<std::wstring> running_;  // a deque keeps activeCommand()'s text in place
};

#define acedRegCmds (AcEdCommandStack::instance())

// The global name of the running command, or null (the host's CMDNAMES).
const ACHAR* acedActiveCommand();
