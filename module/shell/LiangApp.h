// The module's start-up and unload, its globals (instance, extension module, build stamp), and
// the small services around dialogs and redraws that every part of the module uses.
#pragma once
#include "mfc/WinDef.h"

class AcTransactionManager;

// The group of all the module's commands.
constexpr const wchar_t* kLiangCmdGroup = L"QEXQEXTORVANE";

// The module's instance: the owner of its window classes and its resources.
HINSTANCE LiangModuleInstance();

// The DLL's attach and detach steps (DllMain).
void LiangProcessAttach(HINSTANCE instance);
void LiangProcessDetach();

void InitApp();
void UnloadApp();

// Registers one command of the module's group (the command stack's result is not examined).
void AddCommand(const wchar_t* group, const wchar_t* globalName, const wchar_t* localName, int flags, void (*callback)());

// 1 when a component is chosen in the component list, else 0: the gate of the commands that
// create beams of the current component.
int HasCurComponent();

// The partner of pushing the module's resource handle around a dialog; the argument is ignored
// so that it can serve as a scope-exit action.
void PopResourceHandle(void* ignored = nullptr);
// Holds the module's resource handle pushed for its life and pops it however the scope is left.
class CLiangResourceScope {
 public:
  CLiangResourceScope();
  ~CLiangResourceScope();
  CLiangResourceScope(const CLiangResourceScope&) = delete;
  CLiangResourceScope& operator=(const CLiangResourceScope&) = delete;
};
// The transaction manager of the current document, or null when there is none.
AcTransactionManager* GetCurTransactionManager();
