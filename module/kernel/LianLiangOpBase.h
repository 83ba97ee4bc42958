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

  // Slot 7: 1 for a coupling beam; 0 for anything else or an id that does not open.
  int IsOpEntity(const AcDbObjectId& id) override;
  // Slot 10: 1 for the component types 111.
  int IsOpComType(int comType) override;
  // Slot 12: the entity class's own type filter.
  int GetSelFilter(resbuf*& filter) override;
  // Slot 45: 0 for every pair of types.
  int IsSameRealizeType(int typeA, int typeB) override;
};
