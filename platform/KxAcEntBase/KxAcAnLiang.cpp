// The concealed beam.
#include "KxAcEntBase/KxAcAnLiang.h"

// Registers the concealed beam as a creatable class, hands its centre line to CKxAcLiang and
// filters by the registered class name.
ACRX_DEFINE_CREATABLE(CKxAcAnLiang, CKxAcLiang, L"KXACANLIANG")

CKxAcAnLiang::CKxAcAnLiang() = default;
CKxAcAnLiang::CKxAcAnLiang(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge) : CKxAcLiang(begin, end, bulge) {}
CKxAcAnLiang::~CKxAcAnLiang() = default;

int CKxAcAnLiang::GetFilterForAnLiang(resbuf*& filter) { return TypeFilter(L"KXACANLIANG", filter); }
