// The operation of ordinary beams: its singleton and its identification.
#include "kernel/PTLiangOpBase.h"

#include "KxAcEntBase/KxAcAnLiang.h"
#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcQuanLiang.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "kernel/OpSingleton.h"

// Identifies ordinary beams for the kernel, by entity or by component type number, and leaves
// making, releasing and testing the one instance to the shared singleton template.
CPTLiangOpBase* CPTLiangOpBase::Instance() { return TOpSingleton<CPTLiangOpBase>::Instance(kKind); }
void CPTLiangOpBase::Release() { TOpSingleton<CPTLiangOpBase>::Release(kKind); }
bool CPTLiangOpBase::Exists() { return TOpSingleton<CPTLiangOpBase>::Exists(); }

int CPTLiangOpBase::IsOpEntity(const AcDbObjectId& id) {
  TKxAcDbOpenAcTion<CKxAcLiang> beam(id, AcDb::kForRead, L"LiangOpBase", __LINE__);
  // The opener is tested first, so an id that did not open as a beam ends here with 0 and the
  // class tests are not reached. A beam of any of the three excluded classes also gives 0.
  return beam && !beam->isKindOf(CKxAcQuanLiang::desc()) && !beam->isKindOf(CKxAcGuoLiang::desc()) &&
         !beam->isKindOf(CKxAcAnLiang::desc()) ? 1 : 0;
}

int CPTLiangOpBase::IsOpComType(int comType) {
  switch (comType) {
    case 101: case 102: case 104: case 107: case 108: case 113: return 1;
    default: return 0;
  }
}

int CPTLiangOpBase::IsSameRealizeType(int, int) { return 0; }
