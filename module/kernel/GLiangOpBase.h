// The component operation of lintels, registered with the kernel under kind 28.
#pragma once
#include "kernel/LiangOpBase.h"

class CGLiangOpBase : public CLiangOpBase {
 public:
  static constexpr int kKind = 28;
  static CGLiangOpBase* Instance();
  static void Release();
  static bool Exists();
  ~CGLiangOpBase() override = default;
};
