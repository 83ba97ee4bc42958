// The component operation of concealed beams, registered with the kernel under kind 31.
#pragma once
#include "kernel/LiangOpBase.h"

class CAnLiangOpBase : public CLiangOpBase {
 public:
  static constexpr int kKind = 31;
  static CAnLiangOpBase* Instance();
  static void Release();
  static bool Exists();
  ~CAnLiangOpBase() override = default;

  // Attached objects: what the entities rest on (their bodies in the _Attach source file).
  // The changed walls choose the concealed beams' host wall anew.
  void UpdateAttachImp(const AcArray<AcDbObjectId>& own, const AcArray<AcDbObjectId>& changed) override;
  // End of attached objects.
  // Slot 7: 1 for a concealed beam; 0 for anything else or an id that does not open.
  int IsOpEntity(const AcDbObjectId& id) override;
  // Slot 10: 1 for the component types 112.
  int IsOpComType(int comType) override;
  // Slot 12: the entity class's own type filter.
  int GetSelFilter(resbuf*& filter) override;
};
