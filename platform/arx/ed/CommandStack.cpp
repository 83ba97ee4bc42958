// The command table and the running of commands.
#include "arx/ed/CommandStack.h"

#include <algorithm>
#include <cwctype>

#include "arx/doc/DocManager.h"
#include "script/Transcript.h"

namespace {

// Registers commands, finds them by name and runs them, nested where allowed. invoke looks a name
// up, decides whether it may start, and then lets a local scope object undo the running-name entry
// and the document lock however the function ends. Names are compared here character by character
// after upper-casing, and a null name matches nothing.
bool sameName(const std::wstring& a, const ACHAR* b) {
  if (!b) return false;
  size_t n = std::wcslen(b);
  if (a.size() != n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::towupper(a[i]) != std::towupper(b[i])) return false;
  return true;
}

bool blank(const ACHAR* s) { return !s || !*s; }

}  // namespace

AcEdCommandStack* AcEdCommandStack::instance() {
  static AcEdCommandStack s;
  return &s;
}

Acad::ErrorStatus AcEdCommandStack::addCommand(const ACHAR* group, const ACHAR* globalName, const ACHAR* localName,
                                               Adesk::Int32 flags, AcRxFunctionPtr function, AcEdUIContext* uiContext,
                                               int fcode, HINSTANCE resourceHandle, AcEdCommand** command) {
  // Cleared first, so the caller sees null on every failure.
  if (command) *command = nullptr;
  if (blank(group) || blank(globalName) || !function) return Acad::eInvalidInput;
  // Only the pair of group and global name must be unique; local names may repeat.
  for (const auto& c : commands_)
    if (sameName(c->group_, group) && sameName(c->global_, globalName)) return Acad::eDuplicateKey;
  auto c = std::make_unique<AcEdCommand>();
  c->group_ = group;
  c->global_ = globalName;
  c->local_ = blank(localName) ? globalName : localName;
  c->flags_ = flags;
  c->fn_ = function;
  c->ui_ = uiContext;
  c->fcode_ = fcode;
  c->resource_ = resourceHandle;
  // Taken before the move empties c. The command itself stays put when the vector grows, so the
  // pointer holds until the command is removed.
  if (command) *command = c.get();
  commands_.push_back(std::move(c));
  return Acad::eOk;
}

Acad::ErrorStatus AcEdCommandStack::removeGroup(const ACHAR* group) {
  // remove_if keeps the remaining commands in registration order, which the lookups depend on.
  auto it = std::remove_if(commands_.begin(), commands_.end(), [&](const auto& c) { return sameName(c->group_, group); });
  if (it == commands_.end()) return Acad::eKeyNotFound;
  commands_.erase(it, commands_.end());
  return Acad::eOk;
}

Acad::ErrorStatus AcEdCommandStack::removeCmd(const ACHAR* group, const ACHAR* globalName) {
  for (auto it = commands_.begin(); it != commands_.end(); ++it)
    if (sameName((*it)->group_, group) && sameName((*it)->global_, globalName)) {
      commands_.erase(it);
      return Acad::eOk;
    }
  return Acad::eKeyNotFound;
}

AcEdCommand* AcEdCommandStack::lookupGlobalCmd(const ACHAR* name) const {
  // Searches from the back, so the latest registration wins.
  for (auto it = commands_.rbegin(); it != commands_.rend(); ++it)
    if (sameName((*it)->global_, name)) return it->get();
  return nullptr;
}

AcEdCommand* AcEdCommandStack::lookupLocalCmd(const ACHAR* name) const {
  for (auto it = commands_.rbegin(); it != commands_.rend(); ++it)
    if (sameName((*it)->local_, name)) return it->get();
  return nullptr;
}

AcEdCommand* AcEdCommandStack::lookupCmd(const ACHAR* name) const {
  // A global match wins over a local one, even when the command with the local name was registered
  // later.
  if (AcEdCommand* c = lookupGlobalCmd(name)) return c;
  return lookupLocalCmd(name);
}

bool AcEdCommandStack::invoke(const ACHAR* name) {
  AcEdCommand* c = lookupCmd(name);
  if (!c) return false;
  auto& transcript = script::Transcript::instance();
  // Only the new command's flag counts, not that of the one running. With A running, a B without
  // the flag prints "B cannot run inside A." and leaves no "command" entry.
  if (!running_.empty() && !(c->flags_ & ACRX_CMD_TRANSPARENT)) {
    transcript.record("print", L"\n" + c->global_ + L" cannot run inside " + running_.back() + L".");
    return false;
  }
  // Copies: the command may remove its own group while it runs.
  const std::wstring global = c->global_;
  const Adesk::Int32 flags = c->flags_;
  const AcRxFunctionPtr fn = c->fn_;
  transcript.record("command", global);

  struct Scope {
    AcEdCommandStack* self;
    AcApDocument* doc = nullptr;
    AcDbDatabase* db = nullptr;
    ~Scope() {
      // The command may have closed the document it ran in.
      if (doc && acDocManager->document(db) == doc) acDocManager->unlockDocument(doc);
      self->running_.pop_back();
    }
  } scope{this};
  // The scope's destructor pops unconditionally, so the push comes before anything that can leave
  // early.
  running_.push_back(global);
  // For a session command, or with no current document, scope.doc stays null and nothing is
  // unlocked at the end.
  if (!(flags & ACRX_CMD_SESSION)) {
    scope.doc = acDocManager->curDocument();
    if (scope.doc) {
      // Remembered now because the destructor needs the key to check that the document still
      // exists, without touching a freed one.
      scope.db = scope.doc->database();
      acDocManager->lockDocument(scope.doc, AcAp::kWrite, global.c_str(), global.c_str(), false);
    }
  }
  fn();
  return true;
}

// The text belongs to the running_ entry, so the pointer is good only until that command ends.
const ACHAR* AcEdCommandStack::activeCommand() const { return running_.empty() ? nullptr : running_.back().c_str(); }

std::vector<const AcEdCommand*> AcEdCommandStack::commands() const {
  std::vector<const AcEdCommand*> out;
  for (const auto& c : commands_) out.push_back(c.get());
  return out;
}

// running_ is left alone, so a command that calls this still has its entry to pop when it ends.
void AcEdCommandStack::clear() { commands_.clear(); }

const ACHAR* acedActiveCommand() { return AcEdCommandStack::instance()->activeCommand(); }
