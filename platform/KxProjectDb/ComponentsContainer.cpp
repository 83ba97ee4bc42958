// Component attributes answered from the loaded project.
#include "KxProjectDb/ComponentsContainer.h"

#include "KxProjectDb/ProjectData.h"
#include "KxProjectDb/ProjectNames.h"
#include "mfc/Crt.h"

// Reads component attributes from the loaded project and turns a null lookup result into a zero
// answer. The typed form checks its pointers first, because the lookup takes wide strings and
// building one from null is undefined. The plain form passes an empty type, which selects the
// attributes kept outside the groups.
int CComponentsContainer::GetComAttribute(int comId, const wchar_t* parmType, const wchar_t* name, CString& text) {
  if (!parmType || !name) return 0;
  const std::wstring* v = CProjectData::Instance().attribute(comId, parmType, name);
  if (!v) return 0;
  text = CString(*v);
  return 1;
}

int CComponentsContainer::GetComAttribute(int comId, const wchar_t* name, CString& text) {
  return GetComAttribute(comId, L"", name, text);
}

int CComponentsContainer::GetComAttrDisParmName(int comId, const wchar_t* name, CString& display) {
  // The component is checked separately because a null attribute alone cannot tell an unknown
  // component from one without a display name.
  if (!name || !CProjectData::Instance().component(comId)) return 0;
  const std::wstring* v = CProjectData::Instance().attribute(comId, kDisplayNameParmType, name);
  display = v ? CString(*v) : CString(name);
  return 1;
}

int CComponentsContainer::GetComParms_VectorID(int comId) {
  const std::wstring* v = CProjectData::Instance().attribute(comId, projectdb::kGeneralParmType, projectdb::kVectorId);
  return v ? _wtoi(v->c_str()) : 0;
}

int CComponentsContainer::CheckVectorMode(int comId, int& flag) {
  const CProjectData& p = CProjectData::Instance();
  if (!p.component(comId)) return 0;
  // Only the presence of both attributes counts; their texts are not parsed.
  bool rect = p.attribute(comId, projectdb::kVectorParmType, projectdb::kWidth) &&
              p.attribute(comId, projectdb::kVectorParmType, projectdb::kLength);
  flag = rect ? 1 : 0;
  return 1;
}

int CComponentsContainer::CheckVectorMode_Zhu(int comId) {
  int flag = 0;
  return CheckVectorMode(comId, flag) && flag == 1 ? 1 : 0;
}
