// The singleton of the concealed beams operation.
#include "kernel/AnLiangOpBase.h"

#include "kernel/OpSingleton.h"

CAnLiangOpBase* CAnLiangOpBase::Instance() { return TOpSingleton<CAnLiangOpBase>::Instance(kKind); }
void CAnLiangOpBase::Release() { TOpSingleton<CAnLiangOpBase>::Release(kKind); }
bool CAnLiangOpBase::Exists() { return TOpSingleton<CAnLiangOpBase>::Exists(); }
