// The operation of joint core zones: its singleton and its identification.
#include "kernel/HeXinQuOpBase.h"

#include "KxAcEntBase/KxAcHeXinQu.h"
#include "KxArxBase/KxFunEnt.h"
#include "kernel/OpSingleton.h"

// Answers the identification questions about joint core zones in three ways that must keep
// describing the same entities: by entity class, by component type number and by selection filter.
// TOpSingleton manages the object, with kKind given to Instance and Release.
CHeXinQuOpBase* CHeXinQuOpBase::Instance() { return TOpSingleton<CHeXinQuOpBase>::Instance(kKind); }
void CHeXinQuOpBase::Release() { TOpSingleton<CHeXinQuOpBase>::Release(kKind); }
bool CHeXinQuOpBase::Exists() { return TOpSingleton<CHeXinQuOpBase>::Exists(); }

int CHeXinQuOpBase::IsOpEntity(const AcDbObjectId& id) { return KxFun::ent::IsKindOf(id, CKxAcHeXinQu::desc()); }

int CHeXinQuOpBase::IsOpComType(int comType) { return comType == 116 ? 1 : 0; }

int CHeXinQuOpBase::GetSelFilter(resbuf*& filter) { return CKxAcHeXinQu::GetFilterForHeXinQu(filter); }
