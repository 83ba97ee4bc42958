// The singleton of the joint core zones operation.
#include "kernel/HeXinQuOpBase.h"

#include "kernel/OpSingleton.h"

CHeXinQuOpBase* CHeXinQuOpBase::Instance() { return TOpSingleton<CHeXinQuOpBase>::Instance(kKind); }
void CHeXinQuOpBase::Release() { TOpSingleton<CHeXinQuOpBase>::Release(kKind); }
bool CHeXinQuOpBase::Exists() { return TOpSingleton<CHeXinQuOpBase>::Exists(); }
