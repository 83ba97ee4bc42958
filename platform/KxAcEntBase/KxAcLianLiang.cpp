// The coupling beam.
#include "KxAcEntBase/KxAcLianLiang.h"

// Registers the coupling beam as a creatable class under CKxAcLiang, whose geometry, filing and
// copying it uses unchanged; its filter names its own DXF type.
ACRX_DEFINE_CREATABLE(CKxAcLianLiang, CKxAcLiang, L"KXACLIANLIANG")

CKxAcLianLiang::CKxAcLianLiang() = default;
CKxAcLianLiang::CKxAcLianLiang(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge) : CKxAcLiang(begin, end, bulge) {}
CKxAcLianLiang::~CKxAcLianLiang() = default;

int CKxAcLianLiang::GetFilterForLianLiang(resbuf*& filter) { return TypeFilter(L"KXACLIANLIANG", filter); }
