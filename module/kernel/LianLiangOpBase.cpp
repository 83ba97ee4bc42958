// The operation of coupling beams: its singleton and its identification.
#include "kernel/LianLiangOpBase.h"

#include "KxAcEntBase/KxAcLianLiang.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "kernel/OpSingleton.h"

// Narrows the inherited beam operation to coupling beams through its own entity test, type number
// and filter, under its own kKind in TOpSingleton.
CLianLiangOpBase* CLianLiangOpBase::Instance() { return TOpSingleton<CLianLiangOpBase>::Instance(kKind); }
void CLianLiangOpBase::Release() { TOpSingleton<CLianLiangOpBase>::Release(kKind); }
bool CLianLiangOpBase::Exists() { return TOpSingleton<CLianLiangOpBase>::Exists(); }

int CLianLiangOpBase::IsOpEntity(const AcDbObjectId& id) {
  // Opens as the general beam class and lets isKindOf narrow it, so a beam of another class still
  // answers 0.
  TKxAcDbOpenAcTion<CKxAcLiang> beam(id, AcDb::kForRead, L"LiangOpBase", __LINE__);
  return beam && beam->isKindOf(CKxAcLianLiang::desc()) ? 1 : 0;
}

int CLianLiangOpBase::IsOpComType(int comType) { return comType == 111 ? 1 : 0; }

int CLianLiangOpBase::GetSelFilter(resbuf*& filter) { return CKxAcLianLiang::GetFilterForLianLiang(filter); }

// The arguments are ignored, so even two equal types answer 0.
int CLianLiangOpBase::IsSameRealizeType(int, int) { return 0; }
