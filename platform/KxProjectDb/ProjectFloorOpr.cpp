// Floor data answered from the loaded project.
#include "KxProjectDb/ProjectFloorOpr.h"

#include <cmath>

#include "KxProjectDb/ProjectData.h"

int CProjectFloorOpr::GetFloorLDMBG(int floorId, double& elevation) {
  const CProjectData::Floor* f = CProjectData::Instance().floor(floorId);
  if (!f) return 0;
  elevation = f->elevation;
  return 1;
}

int CProjectFloorOpr::GetFloorCg(int floorId, int& height) {
  const CProjectData::Floor* f = CProjectData::Instance().floor(floorId);
  if (!f) return 0;
  height = static_cast<int>(std::lround(f->height));
  return 1;
}
