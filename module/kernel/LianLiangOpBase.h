// The component operation of coupling beams, registered with the kernel under kind 30.
#pragma once
#include "kernel/LiangOpBase.h"

class CLianLiangOpBase : public CLiangOpBase {
 public:
  static constexpr int kKind = 30;
  static CLianLiangOpBase* Instance();
  static void Release();
  static bool Exists();
  ~CLianLiangOpBase() override = default;
};
