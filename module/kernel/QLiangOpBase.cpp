// The singleton of the ring beams operation.
#include "kernel/QLiangOpBase.h"

#include "kernel/OpSingleton.h"

CQLiangOpBase* CQLiangOpBase::Instance() { return TOpSingleton<CQLiangOpBase>::Instance(kKind); }
void CQLiangOpBase::Release() { TOpSingleton<CQLiangOpBase>::Release(kKind); }
bool CQLiangOpBase::Exists() { return TOpSingleton<CQLiangOpBase>::Exists(); }
