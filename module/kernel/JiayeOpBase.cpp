// The operation of haunches: its singleton and its identification.
#include "kernel/JiayeOpBase.h"

#include "KxAcEntBase/KxAcJieYe.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "kernel/OpSingleton.h"
#include "logic/CompLogicLiang.h"

// Recognises haunches by entity class, component type and selection filter, and hands their
// database update to the beam logic. TOpSingleton manages the object under kKind.
CJiayeOpBase* CJiayeOpBase::Instance() { return TOpSingleton<CJiayeOpBase>::Instance(kKind); }
void CJiayeOpBase::Release() { TOpSingleton<CJiayeOpBase>::Release(kKind); }
bool CJiayeOpBase::Exists() { return TOpSingleton<CJiayeOpBase>::Exists(); }

int CJiayeOpBase::IsOpEntity(const AcDbObjectId& id) {
  TKxAcDbOpenAcTion<CKxAcJieYe> haunch(id, AcDb::kForRead, L"JiayeOpBase", __LINE__);
  // The open is tested first, so isKindOf is never called through a failed open.
  return haunch && haunch->isKindOf(CKxAcJieYe::desc()) ? 1 : 0;
}

int CJiayeOpBase::IsOpComType(int comType) { return comType == 114 ? 1 : 0; }

int CJiayeOpBase::GetSelFilter(resbuf*& filter) { return CKxAcJieYe::GetFilterForJiaye(filter); }

int CJiayeOpBase::UpDateFromDbImp(const AcArray<AcDbObjectId>& ids, int flags) {
  // Both arguments go through unchanged, so the beam logic alone interprets the flag bits.
  CCompLogicLiang::Instance()->UpdateJiaYeZhu(ids, flags);
  return 1;
}
