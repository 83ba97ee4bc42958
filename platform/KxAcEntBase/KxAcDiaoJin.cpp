// The hanging rebar entity.
#include "KxAcEntBase/KxAcDiaoJin.h"

ACRX_DEFINE_CREATABLE(CKxAcDiaoJin, CKxAcDotEnt, L"KXACDIAOJIN")

CKxAcDiaoJin::CKxAcDiaoJin() = default;
CKxAcDiaoJin::~CKxAcDiaoJin() = default;
