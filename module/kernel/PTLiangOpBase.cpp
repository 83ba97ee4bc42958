// The singleton of the ordinary beams operation.
#include "kernel/PTLiangOpBase.h"

#include "kernel/OpSingleton.h"

CPTLiangOpBase* CPTLiangOpBase::Instance() { return TOpSingleton<CPTLiangOpBase>::Instance(kKind); }
void CPTLiangOpBase::Release() { TOpSingleton<CPTLiangOpBase>::Release(kKind); }
bool CPTLiangOpBase::Exists() { return TOpSingleton<CPTLiangOpBase>::Exists(); }
