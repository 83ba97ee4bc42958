// The component operation of haunches, registered with the kernel under kind 81.
#pragma once
#include "KxLogicKernel/CusDotTypeOpBase.h"

class CJiayeOpBase : public CCusDotTypeOpBase {
 public:
  static constexpr int kKind = 81;
  static CJiayeOpBase* Instance();
  static void Release();
  static bool Exists();
  ~CJiayeOpBase() override = default;
};
