// The table data set: rows of keyed texts.
#include "KxDataSet/NDataModelDataSet.h"

#include "mfc/Crt.h"

int NDataModelDataSet::InsertRow(int pos) {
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
  return &rows_[static_cast<size_t>(row - 1)];
}

CString NDataModelDataSet::GetAsString(int row, const wchar_t* field) const {
  const Row* r = GetRow(row);
  if (!r || !field) return CString();
  for (const auto& [key, value] : *r)
    if (key == field) return CString(value.c_str());
  return CString();
}

int NDataModelDataSet::GetAsInteger(int row, const wchar_t* field) const {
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
