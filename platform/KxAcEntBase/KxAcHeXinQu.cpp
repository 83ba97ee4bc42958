// The joint core zone entity.
#include "KxAcEntBase/KxAcHeXinQu.h"

#include "arx/db/Resbuf.h"

// Registers the core zone class and builds a selection filter whose type name must match the one
// registered here.
ACRX_DEFINE_CREATABLE(CKxAcHeXinQu, CKxAcDotPolyEnt, L"KXACHEXINQU")

CKxAcHeXinQu::CKxAcHeXinQu() = default;
CKxAcHeXinQu::~CKxAcHeXinQu() = default;

int CKxAcHeXinQu::GetFilterForHeXinQu(resbuf*& filter) {
  filter = acutBuildList(RTDXF0, L"KXACHEXINQU", RTNONE);
  return filter ? 1 : 0;
}
