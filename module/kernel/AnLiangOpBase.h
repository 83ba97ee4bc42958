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
};
