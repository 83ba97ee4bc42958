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

  // Slot 7: 1 for a haunch; 0 for anything else or an id that does not open.
  int IsOpEntity(const AcDbObjectId& id) override;
  // Slot 10: 1 for the component types 114.
  int IsOpComType(int comType) override;
  // Slot 12: the entity class's own type filter.
  int GetSelFilter(resbuf*& filter) override;
};
