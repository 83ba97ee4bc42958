// The operation registry: one component operation per operation kind. The registry does not
// own the operations; each module unregisters its own before deleting them.
//
// Choices: registering another op under a taken kind replaces the one there (the last
// registration wins, as with commands); a null op is refused. UnRegistMe removes only the op
// that is registered under that kind, so a null op or a foreign kind removes nothing.
// GetMe leaves op null when the kind has none. Kinds are kept in ascending order.
#pragma once
#include "arx/AcArray.h"
#include "mfc/WinDef.h"

class CGjOp;

class CRegistOpSingle {
 public:
  // Operation kinds in use: walls, columns, raft, the openings (12-19), 20, the beams, haunches
  // and joint core zones.
  enum EOpSingle_T {
    eOpWall = 0,
    eOpColumn = 1,
    eOpRaft = 4,
    eOpOpeningFirst = 12,
    eOpOpeningLast = 19,
    eOp20 = 20,
    eOpPTLiang = 27,
    eOpGLiang = 28,
    eOpQLiang = 29,
    eOpLianLiang = 30,
    eOpAnLiang = 31,
    eOpHeXinQu = 32,
    eOpJiaYe = 81,
  };

  // 1 when registered, 0 for a null op.
  static int RegistMe(int kind, CGjOp* op);
  // 1 when op was registered under kind and is removed, else 0.
  static int UnRegistMe(int kind, CGjOp* op);
  // 1 and the op when the kind has one, else 0 and null.
  static int GetMe(int kind, CGjOp*& op);
  static CGjOp* GetMe(int kind);
  // The ops of the kinds that have one, in the order of the kinds asked (repeats kept).
  static AcArray<CGjOp*> GetMe(const AcArray<int>& kinds);
  // The op of the lowest kind that serves the component type (IsOpComType), or null.
  static CGjOp* GetMeByComType(int comType);
  // Every registered op, in ascending kind.
  static AcArray<CGjOp*> GetAllOps();
  // The kind under which op is registered, or -1.
  static int GetOpType(const CGjOp* op);
  static int Count();
  // Forgets the ops whose class the module defines (ops are not deleted); answers how many.
  static int ReleaseModule(HINSTANCE instance);
  static void RemoveAll();
};
