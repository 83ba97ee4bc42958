// The singleton of the haunches operation.
#include "kernel/JiayeOpBase.h"

#include "kernel/OpSingleton.h"

CJiayeOpBase* CJiayeOpBase::Instance() { return TOpSingleton<CJiayeOpBase>::Instance(kKind); }
void CJiayeOpBase::Release() { TOpSingleton<CJiayeOpBase>::Release(kKind); }
bool CJiayeOpBase::Exists() { return TOpSingleton<CJiayeOpBase>::Exists(); }
