// The table data sets: field definitions, rows of keyed texts, sorting.
#include "KxDataSet/NDataModelDataSet.h"

#include <algorithm>

#include "KxBaseClass/KxCommon.h"
#include "mfc/Crt.h"

// Keeps a table as a list of rows, each a list of key and text pairs, beside an independent list
// of field definitions. Writing a cell does not consult the definitions; they only translate
// column numbers into keys. Cells are found by a linear search of the row, and numbers are
// converted from the text at each read. Sorting reorders the rows themselves, so row numbers held
// by a caller may then name other rows.
IMPLEMENT_DYNAMIC(NDataModelBase, CObject)
IMPLEMENT_DYNAMIC(NDataModelBaseDataSet, NDataModelBase)
IMPLEMENT_DYNAMIC(NDataModelDataSet, NDataModelBaseDataSet)

int NDataModelBaseDataSet::AddField(const wchar_t* key, int type, int flag) {
  const int have = GetColNum(key);
  // A repeated key keeps its first type and flag; the new ones are ignored.
  if (have >= 0) return have;
  fields_.push_back(Field{key ? key : L"", type, flag});
  return GetFieldCount() - 1;
}

CString NDataModelBaseDataSet::GetFieldName(int col) const {
  if (col < 0 || col >= GetFieldCount()) return CString();
  return CString(fields_[static_cast<size_t>(col)].key.c_str());
}

int NDataModelBaseDataSet::GetColNum(const wchar_t* key) const {
  if (!key) return -1;
  for (size_t i = 0; i < fields_.size(); ++i)
    if (fields_[i].key == key) return static_cast<int>(i);
  return -1;
}

int NDataModelDataSet::InsertRow(int pos) {
  // The default position 0 lands here, so InsertRow() without an argument appends.
  if (pos < 1 || pos > GetRowCount()) {
    rows_.emplace_back();
    return GetRowCount();
  }
  rows_.insert(rows_.begin() + (pos - 1), Row());
  return pos;
}

int NDataModelDataSet::DeleteRow(int row) {
  if (row < 1 || row > GetRowCount()) return 0;
  rows_.erase(rows_.begin() + (row - 1));
  return 1;
}

const NDataModelDataSet::Row* NDataModelDataSet::GetRow(int row) const {
  if (row < 1 || row > GetRowCount()) return nullptr;
  // The pointer leads into the row vector, so inserting, deleting or sorting rows can make it
  // invalid or leave it on another row.
  return &rows_[static_cast<size_t>(row - 1)];
}

CString NDataModelDataSet::GetAsString(int row, const wchar_t* field) const {
  const Row* r = GetRow(row);
  if (!r || !field) return CString();
  for (const auto& [key, value] : *r)
    if (key == field) return CString(value.c_str());
  return CString();
}

CString NDataModelDataSet::GetAsString(int row, int col) const {
  if (col < 0 || col >= GetFieldCount()) return CString();
  return GetAsString(row, fields_[static_cast<size_t>(col)].key.c_str());
}

int NDataModelDataSet::GetAsInteger(int row, const wchar_t* field) const {
  // A missing cell reads as "" and so gives 0, and "12abc" gives 12.
  return _wtoi(GetAsString(row, field).GetString());
}

int NDataModelDataSet::SetAsString(int row, const wchar_t* field, const CString& value) {
  if (row < 1 || row > GetRowCount() || !field) return 0;
  Row& r = rows_[static_cast<size_t>(row - 1)];
  for (auto& [key, text] : r)
    if (key == field) {
      text = value.GetString();
      return 1;
    }
  r.emplace_back(field, value.GetString());
  return 1;
}

int NDataModelDataSet::AppendRow(const Row& row) {
  rows_.push_back(row);
  return GetRowCount();
}

int NDataModelDataSet::SetFieldPK(int col, int flag) {
  if (col < 0 || col >= GetFieldCount()) return 0;
  // There is one mark for the whole set: marking a second column replaces the first, and clearing
  // a column that is not marked changes nothing.
  if (flag) pk_ = col;
  else if (pk_ == col) pk_ = -1;
  return 1;
}

void NDataModelDataSet::AddSortField(const wchar_t* field, int flag) {
  if (field) sort_.emplace_back(field, flag != 0);
}

void NDataModelDataSet::Sort() {
  if (sort_.empty()) return;
  auto value = [](const Row& r, const std::wstring& field) -> std::wstring {
    for (const auto& [key, text] : r)
      if (key == field) return text;
    // A row without the field compares as an empty text.
    return {};
  };
  std::stable_sort(rows_.begin(), rows_.end(), [&](const Row& a, const Row& b) {
    for (const auto& [field, ascending] : sort_) {
      const std::wstring va = value(a, field), vb = value(b, field);
      int order = 0;
      // Numbers need their own comparison: 9 comes before 10, while as texts "10" comes before
      // "9". If just one of the two is numeric, both compare as texts.
      if (kxcommon::IsNumeric(va.c_str()) && kxcommon::IsNumeric(vb.c_str())) {
        const double da = _wtof(va.c_str()), db = _wtof(vb.c_str());
        order = da < db ? -1 : (db < da ? 1 : 0);
      } else {
        order = va.compare(vb) < 0 ? -1 : (vb.compare(va) < 0 ? 1 : 0);
      }
      // The first field that differs decides; later sort fields matter only on a tie.
      if (order != 0) return ascending ? order < 0 : order > 0;
    }
    // Rows equal in all sort fields must answer false both ways, as the sort requires of its
    // comparison; they then keep their present order.
    return false;
  });
}
