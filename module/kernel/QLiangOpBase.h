// The component operation of ring beams, registered with the kernel under kind 29.
#pragma once
#include "kernel/LiangOpBase.h"

class CQLiangOpBase : public CLiangOpBase {
 public:
  static constexpr int kKind = 29;
  static CQLiangOpBase* Instance();
  static void Release();
  static bool Exists();
  ~CQLiangOpBase() override = default;
};
