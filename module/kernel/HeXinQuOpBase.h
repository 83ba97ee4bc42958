// The component operation of joint core zones, registered with the kernel under kind 32.
#pragma once
#include "KxLogicKernel/DotTypeOpBase.h"

class CHeXinQuOpBase : public CDotTypeOpBase {
 public:
  static constexpr int kKind = 32;
  static CHeXinQuOpBase* Instance();
  static void Release();
  static bool Exists();
  ~CHeXinQuOpBase() override = default;
};
