// Elevation rules answered from the loaded project.
#include "KxProjectDb/ProjectGdtz.h"

#include "KxProjectDb/ProjectData.h"

int CProjectGdtz::GetBg(int comId, int& mode, double& startParm, double& endParm) {
  const CProjectData::ElevationRule* r = CProjectData::Instance().elevationRule(comId);
  if (!r) return 0;
  mode = r->mode;
  startParm = r->start;
  endParm = r->end;
  return 1;
}
