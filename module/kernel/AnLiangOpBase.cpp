// The operation of concealed beams: its singleton and its identification.
#include "kernel/AnLiangOpBase.h"

#include "KxAcEntBase/KxAcAnLiang.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "kernel/OpSingleton.h"

// Binds concealed beams to the kernel's operation slots, with the one instance held by
// TOpSingleton and the entity class and type code deciding what belongs to it.
CAnLiangOpBase* CAnLiangOpBase::Instance() { return TOpSingleton<CAnLiangOpBase>::Instance(kKind); }
void CAnLiangOpBase::Release() { TOpSingleton<CAnLiangOpBase>::Release(kKind); }
bool CAnLiangOpBase::Exists() { return TOpSingleton<CAnLiangOpBase>::Exists(); }

int CAnLiangOpBase::IsOpEntity(const AcDbObjectId& id) {
  TKxAcDbOpenAcTion<CKxAcLiang> beam(id, AcDb::kForRead, L"LiangOpBase", __LINE__);
  // The id is opened as a general beam, so the class test is what turns other beams away.
  return beam && beam->isKindOf(CKxAcAnLiang::desc()) ? 1 : 0;
}

int CAnLiangOpBase::IsOpComType(int comType) { return comType == 112 ? 1 : 0; }

int CAnLiangOpBase::GetSelFilter(resbuf*& filter) { return CKxAcAnLiang::GetFilterForAnLiang(filter); }
