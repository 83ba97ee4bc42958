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

  // Attached objects: what the entities rest on (their bodies in the _Attach source file).
  // The changed walls choose the ring beams' host wall anew.
  void UpdateAttachImp(const AcArray<AcDbObjectId>& own, const AcArray<AcDbObjectId>& changed) override;
  // A ring beam laid along walls: its stored wall (1 when it is a wall). Any other ring beam
  // rests on nothing: 1 with nothing appended.
  int GetAttachObjsImp(const AcDbObjectId& id, AcArray<AcDbObjectId>& out) override;
  // End of attached objects.
  // Slot 7: 1 for a ring beam; 0 for anything else or an id that does not open.
  int IsOpEntity(const AcDbObjectId& id) override;
  // Slot 10: 1 for the component types 105.
  int IsOpComType(int comType) override;
  // Slot 12: the entity class's own type filter.
  int GetSelFilter(resbuf*& filter) override;
};
