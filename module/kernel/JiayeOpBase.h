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

  // Attached objects: what the entities rest on (their bodies in the _Attach source file).
  // The foundation beams (types 104, 107) of the working drawing that lie at the haunch.
  int GetAttachObjsImp(const AcDbObjectId& id, AcArray<AcDbObjectId>& out) override;
  // End of attached objects.
  // Slot 27: the update from the project database, the beam logic's haunch update (with flag
  // bit 1 each haunch keeps or finds its column and is regenerated); its answer is not read: 1.
  // The single form (slot 28) stays the base's.
  using CCusDotTypeOpBase::UpDateFromDbImp;
  int UpDateFromDbImp(const AcArray<AcDbObjectId>& ids, int flags) override;
  // Slot 7: 1 for a haunch; 0 for anything else or an id that does not open.
  int IsOpEntity(const AcDbObjectId& id) override;
  // Slot 10: 1 for the component types 114.
  int IsOpComType(int comType) override;
  // Slot 12: the entity class's own type filter.
  int GetSelFilter(resbuf*& filter) override;
};
