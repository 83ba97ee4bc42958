// The operation of ring beams: its singleton and its identification.
#include "kernel/QLiangOpBase.h"

#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcQuanLiang.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "kernel/OpSingleton.h"

// Identifies ring beams for the kernel by entity class, component type and selection filter; the
// one instance is kept by the shared singleton template under this class's kind.
CQLiangOpBase* CQLiangOpBase::Instance() { return TOpSingleton<CQLiangOpBase>::Instance(kKind); }
void CQLiangOpBase::Release() { TOpSingleton<CQLiangOpBase>::Release(kKind); }
bool CQLiangOpBase::Exists() { return TOpSingleton<CQLiangOpBase>::Exists(); }

int CQLiangOpBase::IsOpEntity(const AcDbObjectId& id) {
  TKxAcDbOpenAcTion<CKxAcLiang> beam(id, AcDb::kForRead, L"LiangOpBase", __LINE__);
  // The id is opened as a general beam and narrowed here, so a beam of another class gives 0 just
  // as a failed open does.
  return beam && beam->isKindOf(CKxAcQuanLiang::desc()) ? 1 : 0;
}

int CQLiangOpBase::IsOpComType(int comType) { return comType == 105 ? 1 : 0; }

int CQLiangOpBase::GetSelFilter(resbuf*& filter) { return CKxAcQuanLiang::GetFilterForQuanLiang(filter); }
