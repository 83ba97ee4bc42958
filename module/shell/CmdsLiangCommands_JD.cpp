// The handler of LIANG_HEXINQUSET: one joint-zone generator for the run.
#include "generation/AutoBuildJD_HightTQD.h"
#include "shell/CmdsLiangCommands.h"

void CCmdsLiangCommands::OnLiangHeXinQuSet() {
  CAutoBuildJD_HightTQD generator;
  generator.Run();
}
