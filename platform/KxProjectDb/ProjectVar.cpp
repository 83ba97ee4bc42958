// The run mode from the project's configuration.
#include "KxProjectDb/ProjectVar.h"

#include "KxProjectDb/ProjectData.h"

int CProjectVar::GetRunMode() const { return static_cast<int>(CProjectData::Instance().configInt(L"Project", L"RunMode", 0)); }
