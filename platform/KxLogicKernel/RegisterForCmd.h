// The delete-command registry: the operations that take part in the kernel's generic delete,
// in registration order. It does not own them. Registering an op twice keeps one entry;
// unregistering an op that is not there (or null) does nothing and answers 0.
#pragma once
#include "arx/AcArray.h"
#include "mfc/WinDef.h"

class CGjOp;

class CRegisterForCmd {
 public:
  // 1 when op is registered (also when it already was), 0 for null.
  static int RegistForDeletCmd(CGjOp* op);
  static int UnRegistForDeleteCmd(CGjOp* op);
  static bool IsRegistered(const CGjOp* op);
  static AcArray<CGjOp*> GetDeleteOps();
  static int Count();
  // Forgets the ops whose class the module defines; answers how many.
  static int ReleaseModule(HINSTANCE instance);
  static void RemoveAll();
};
