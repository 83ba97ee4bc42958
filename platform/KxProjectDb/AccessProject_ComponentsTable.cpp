// The component table over the loaded project.
#include "KxProjectDb/AccessProject_ComponentsTable.h"

#include "KxProjectDb/ComponentsContainer.h"
#include "KxProjectDb/ProjectData.h"
#include "KxProjectDb/ProjectNames.h"

// Lists the components of one floor and one type, and reads single section parameters, from the
// project held in memory. The array form scans the component map and appends id and name in step,
// so ids[i] and names[i] belong to the same component. The text form calls it and joins both
// arrays, relying on that pairing.
int CAccessProject_ComponentsTable::GetComsListData(int floorId, int comType, AcArray<int>& ids, CStringArray& names) {
  ids.setLogicalLength(0);
  names.RemoveAll();
  for (const auto& [id, c] : CProjectData::Instance().components()) {
    if (c.floor != floorId || c.type != comType) continue;
    ids.append(id);
    names.Add(CString(c.name.c_str()));
  }
  return 1;
}

int CAccessProject_ComponentsTable::GetComsListData(int floorId, int comType, CString& list) {
  AcArray<int> ids;
  CStringArray names;
  GetComsListData(floorId, comType, ids, names);
  CString nameText, idText;
  for (int i = 0; i < ids.length(); ++i) {
    if (i > 0) {
      nameText += L";";
      idText += L";";
    }
    nameText += names[i];
    CString n;
    n.Format(L"%d", ids[i]);
    idText += n;
  }
  // Without the empty case, the join would give a lone backslash instead of an empty text.
  list = ids.isEmpty() ? CString() : nameText + L"\\" + idText;
  return 1;
}

int CAccessProject_ComponentsTable::GetVectorParmValue(int comId, const wchar_t* name, CString& value) {
  return CComponentsContainer::GetComAttribute(comId, projectdb::kVectorParmType, name, value);
}
