// The singleton of the coupling beams operation.
#include "kernel/LianLiangOpBase.h"

#include "kernel/OpSingleton.h"

CLianLiangOpBase* CLianLiangOpBase::Instance() { return TOpSingleton<CLianLiangOpBase>::Instance(kKind); }
void CLianLiangOpBase::Release() { TOpSingleton<CLianLiangOpBase>::Release(kKind); }
bool CLianLiangOpBase::Exists() { return TOpSingleton<CLianLiangOpBase>::Exists(); }
