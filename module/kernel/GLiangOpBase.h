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
  // Slot 7: 1 for a lintel; 0 for anything else or an id that does not open.
  int IsOpEntity(const AcDbObjectId& id) override;
  // Slot 10: 1 for the component types 106.
  int IsOpComType(int comType) override;
  // Slot 12: the entity class's own type filter.
  int GetSelFilter(resbuf*& filter) override;
  // Slot 13: the lintel's own outline (CKxAcEntity::GetBound) as points with bulges; its answer,
  // 0 for an id that is no beam.
  using CGjOp::GetBoundary;
  int GetBoundary(const AcDbObjectId& id, AcArray<AcGePoint3d>& pts, AcArray<double>& bulges) override;
};
