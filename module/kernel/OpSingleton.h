// The life of a component-operation singleton: made on first use and registered with the
// kernel's operation registry under its kind and with its delete-command registry; released at
// unload, unregistered from both (also when it was never made) before it is deleted.
#pragma once
#include "KxLogicKernel/RegistOpSingle.h"
#include "KxLogicKernel/RegisterForCmd.h"

template <class Op>
class TOpSingleton {
 public:
  static Op* Instance(int kind) {
    if (!op_) {
      op_ = new Op();
      CRegistOpSingle::RegistMe(kind, op_);
      CRegisterForCmd::RegistForDeletCmd(op_);
    }
    return op_;
  }
  static void Release(int kind) {
    CRegisterForCmd::UnRegistForDeleteCmd(op_);
    CRegistOpSingle::UnRegistMe(kind, op_);
    delete op_;
    op_ = nullptr;
  }
  static bool Exists() { return op_ != nullptr; }

 private:
  static inline Op* op_ = nullptr;
};
