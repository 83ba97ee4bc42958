// The base of the operations of custom dot-type entities (haunches): it answers the component
// slots, the outline and the single update from the entity itself (a CKxAcEntity).
//   GetComId: the entity's component id (1), 0 when it does not open as a CKxAcEntity.
//   SetComId: the entity's own setter, opened for write; 1 when it accepted the component.
//   GetBoundary: the entity's closed outline (CKxAcEntity::GetBound) as points with bulges.
//   UpDateFromDbImp(id): 1 when the id opens as a CKxAcEntity; the entity is left as it is,
//   since it reads its component's values itself when it is drawn or measured.
#pragma once
#include "KxLogicKernel/DotTypeOpBase.h"

// The second, non-polymorphic base of custom dot-type ops; it holds nothing.
class CGjPlOPBase {};

class CCusDotTypeOpBase : public CDotTypeOpBase, public CGjPlOPBase {
  DECLARE_DYNAMIC(CCusDotTypeOpBase)
 public:
  CCusDotTypeOpBase() = default;

  using CGjOp::GetBoundary;
  using CGjOp::UpDateFromDbImp;
  int GetComId(const AcDbObjectId& id, int& comId) override;
  int SetComId(const AcDbObjectId& id, int comId) override;
  int GetBoundary(const AcDbObjectId& id, AcArray<AcGePoint3d>& pts, AcArray<double>& bulges) override;
  int UpDateFromDbImp(const AcDbObjectId& id, int flags) override;
};
