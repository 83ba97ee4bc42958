// The custom dot-type base answers from the component entity itself.
#include "KxLogicKernel/CusDotTypeOpBase.h"

#include "KxAcEntBase/KxAcEntity.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "arx/db/Polyline.h"

// Serves a dot-type entity's component id, outline and update by opening it as a CKxAcEntity on
// each call, for write only when the component is set. Nothing is kept between calls, and a failed
// open answers 0.
IMPLEMENT_DYNAMIC(CCusDotTypeOpBase, CDotTypeOpBase)

int CCusDotTypeOpBase::GetComId(const AcDbObjectId& id, int& comId) {
  TKxAcDbOpenAcTion<CKxAcEntity> ent(id, AcDb::kForRead, __FILE__, __LINE__);
  if (!ent) return 0;
  comId = ent->GetComId();
  return 1;
}

int CCusDotTypeOpBase::SetComId(const AcDbObjectId& id, int comId) {
  TKxAcDbOpenAcTion<CKxAcEntity> ent(id, AcDb::kForWrite, __FILE__, __LINE__);
  if (!ent) return 0;
  return ent->SetComId(comId) ? 1 : 0;
}

int CCusDotTypeOpBase::GetBoundary(const AcDbObjectId& id, AcArray<AcGePoint3d>& pts, AcArray<double>& bulges) {
  TKxAcDbOpenAcTion<CKxAcEntity> ent(id, AcDb::kForRead, __FILE__, __LINE__);
  if (!ent) return 0;
  AcDbPolyline bound;
  // Leaving before the loop keeps both output arrays as they were when there is no outline.
  if (!ent->GetBound(bound)) return 0;
  for (unsigned i = 0; i < bound.numVerts(); ++i) {
    AcGePoint3d p;
    double b = 0;
    bound.getPointAt(i, p);
    bound.getBulgeAt(i, b);
    // Point and bulge are appended in pairs after whatever the arrays already hold; they are not
    // cleared first.
    pts.append(p);
    bulges.append(b);
  }
  return 1;
}

int CCusDotTypeOpBase::UpDateFromDbImp(const AcDbObjectId& id, int) {
  TKxAcDbOpenAcTion<CKxAcEntity> ent(id, AcDb::kForRead, __FILE__, __LINE__);
  return ent ? 1 : 0;
}
