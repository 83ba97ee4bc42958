// The component operation of ordinary beams, registered with the kernel under kind 27.
#pragma once
#include "kernel/LiangOpBase.h"

class CPTLiangOpBase : public CLiangOpBase {
 public:
  static constexpr int kKind = 27;
  static CPTLiangOpBase* Instance();
  static void Release();
  static bool Exists();
  ~CPTLiangOpBase() override = default;
};
