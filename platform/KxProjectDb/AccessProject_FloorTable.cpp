// The floor table over the loaded project.
#include "KxProjectDb/AccessProject_FloorTable.h"

#include "KxDataSet/NDataModelDataSet.h"
#include "KxProjectDb/ProjectData.h"

namespace {
// The table's field names; they equal CProject_FloorTable::CFieldInfo's, which live above this
// library.
constexpr const wchar_t* kId = L"id";
constexpr const wchar_t* kName = L"lcmc";
constexpr const wchar_t* kShowId = L"showid";
}  // namespace

NDataModelDataSet* CAccessProject_FloorTable::GetDataSet() const {
  const auto& floors = CProjectData::Instance().floors();
  // Tested before the allocation, so the null answer leaves the caller nothing to delete.
  if (floors.empty()) return nullptr;
  auto* set = new NDataModelDataSet;
  set->AddField(kId, NDataModelBaseDataSet::kFieldText, 0);
  set->AddField(kName, NDataModelBaseDataSet::kFieldText, 0);
  set->AddField(kShowId, NDataModelBaseDataSet::kFieldText, 0);
  for (const auto& [id, f] : floors) {
    // The cells are written at the index InsertRow returns, not at the position asked for.
    const int r = set->InsertRow(set->GetRowCount() + 1);
    set->SetAsString(r, kId, CString(std::to_wstring(id).c_str()));
    set->SetAsString(r, kName, CString(f.name.c_str()));
    // Order 0 counts as not given: a floor with id 3 and order 0 shows 3, with order 7 it shows 7.
    set->SetAsString(r, kShowId, CString(std::to_wstring(f.order != 0 ? f.order : id).c_str()));
  }
  return set;
}
