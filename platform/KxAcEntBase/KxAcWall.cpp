// The wall entity.
#include "KxAcEntBase/KxAcWall.h"

#include "KxProjectDb/ProjectData.h"

// The plan style is looked up from the component's type in the project data at each call, not
// stored, so it follows a change of that type.
ACRX_DEFINE_CREATABLE(CKxAcWall, CKxAcOneLineEnt, L"KXACWALL")

CKxAcWall::CKxAcWall() = default;
CKxAcWall::CKxAcWall(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge) : CKxAcOneLineEnt(begin, end, bulge) {}
CKxAcWall::~CKxAcWall() = default;

std::string CKxAcWall::DrawStyle() const {
  int type = CProjectData::Instance().componentType(GetComId());
  if (!IsWallType(type)) return "wall";
  return IsConcreteType(type) ? "wall-concrete" : "wall-brick";
}
