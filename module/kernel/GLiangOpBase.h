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

  // Attached objects: what the entities rest on (their bodies in the _Attach source file).
  // The changed openings and walls choose the lintels' opening and wall anew.
  void UpdateAttachImp(const AcArray<AcDbObjectId>& own, const AcArray<AcDbObjectId>& changed) override;
  // The stored wall and opening of the lintel; without a stored opening, the opening of the
  // drawing that the lintel crosses. 1 when an opening was found (its id appended).
  int GetAttachObjsImp(const AcDbObjectId& id, AcArray<AcDbObjectId>& out) override;
  // End of attached objects.
};
