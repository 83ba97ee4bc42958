// The operation of lintels: its singleton and its identification.
#include "kernel/GLiangOpBase.h"

#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxCadBase/KxPoly.h"
#include "arx/db/Polyline.h"
#include "kernel/OpSingleton.h"

// Binds lintels to the kernel's operation slots: one instance under kKind, recognition by entity
// class and type code, and the outline read from the entity. Calls that take an id open it for
// reading as a beam first and answer 0 when that fails.
CGLiangOpBase* CGLiangOpBase::Instance() { return TOpSingleton<CGLiangOpBase>::Instance(kKind); }
void CGLiangOpBase::Release() { TOpSingleton<CGLiangOpBase>::Release(kKind); }
bool CGLiangOpBase::Exists() { return TOpSingleton<CGLiangOpBase>::Exists(); }

int CGLiangOpBase::IsOpEntity(const AcDbObjectId& id) {
  TKxAcDbOpenAcTion<CKxAcLiang> beam(id, AcDb::kForRead, L"LiangOpBase", __LINE__);
  return beam && beam->isKindOf(CKxAcGuoLiang::desc()) ? 1 : 0;
}

int CGLiangOpBase::IsOpComType(int comType) { return comType == 106 ? 1 : 0; }

int CGLiangOpBase::GetSelFilter(resbuf*& filter) { return CKxAcGuoLiang::GetFilterForGuoLiang(filter); }

int CGLiangOpBase::GetBoundary(const AcDbObjectId& id, AcArray<AcGePoint3d>& pts, AcArray<double>& bulges) {
  TKxAcDbOpenAcTion<CKxAcLiang> beam(id, AcDb::kForRead, L"LiangOpBase", __LINE__);
  if (!beam) return 0;
  AcDbPolyline outline;
  const int result = beam->GetBound(outline);
  // The points and bulges are filled only from an outline that GetBound reported; otherwise the
  // caller's arrays stay as they came.
  if (result) KxPoly::GetPlPtAndBugle(outline, pts, bulges);
  return result;
}
