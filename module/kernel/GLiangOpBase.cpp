// The singleton of the lintels operation.
#include "kernel/GLiangOpBase.h"

#include "kernel/OpSingleton.h"

CGLiangOpBase* CGLiangOpBase::Instance() { return TOpSingleton<CGLiangOpBase>::Instance(kKind); }
void CGLiangOpBase::Release() { TOpSingleton<CGLiangOpBase>::Release(kKind); }
bool CGLiangOpBase::Exists() { return TOpSingleton<CGLiangOpBase>::Exists(); }
