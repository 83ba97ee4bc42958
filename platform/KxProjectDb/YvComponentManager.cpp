// The component list of the project, answered from the loaded project.
#include "KxProjectDb/YvComponentManager.h"

#include "KxProjectDb/ProjectData.h"
#include "KxProjectDb/ProjectNames.h"

CYvComponentManager* CYvComponentManager::Instance() {
  static CYvComponentManager instance;
  return &instance;
}

int CYvComponentManager::GetCurComID() const { return CProjectData::Instance().currentComponent(); }

int CYvComponentManager::GetCurFloorID() const { return CProjectData::Instance().currentFloor(); }

int CYvComponentManager::GetComType(int comId) const {
  int type = CProjectData::Instance().componentType(comId);
  return isKnownComponentType(type) ? type : 0;
}

int CYvComponentManager::GetCurComType() const { return GetComType(GetCurComID()); }

int CYvComponentManager::GetComName(int comId, CString& name) const {
  const CProjectData::Component* c = CProjectData::Instance().component(comId);
  if (!c) return 0;
  name = CString(c->name);
  return 1;
}

int CYvComponentManager::GetFloorId(int comId, int& floorId) const {
  const CProjectData::Component* c = CProjectData::Instance().component(comId);
  if (!c) return 0;
  floorId = c->floor;
  return 1;
}

int CYvComponentManager::GetVectorParmValue(int comId, const wchar_t* name, CString& value) const {
  if (!name) return 0;
  const std::wstring* text = CProjectData::Instance().attribute(comId, projectdb::kVectorParmType, name);
  if (!text) return 0;
  value = CString(*text);
  return 1;
}
