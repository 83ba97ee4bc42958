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

  // Slot 7: 1 for a joint core zone; 0 for anything else or an id that does not open.
  int IsOpEntity(const AcDbObjectId& id) override;
  // Slot 10: 1 for the component types 116.
  int IsOpComType(int comType) override;
  // Slot 12: the entity class's own type filter.
  int GetSelFilter(resbuf*& filter) override;
};
