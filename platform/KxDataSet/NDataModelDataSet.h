// A table data set of the data library: rows of texts keyed by field name. Rows are numbered
// from 1; a field a row has not been given reads as "" (0 as a number).
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "mfc/CString.h"

class NDataModelDataSet {
 public:
  using Row = std::vector<std::pair<std::wstring, std::wstring>>;

  int GetRowCount() const { return static_cast<int>(rows_.size()); }
  // Inserts an empty row before row pos; a pos outside 1 ... count appends. The new row's number.
  int InsertRow(int pos = 0);
  // 1 when the row existed and is gone.
  int DeleteRow(int row);
  // The field's text of the row; "" for a row or field that does not exist.
  CString GetAsString(int row, const wchar_t* field) const;
  int GetAsInteger(int row, const wchar_t* field) const;
  // Sets (or adds) the field of the row; 0 when the row does not exist.
  int SetAsString(int row, const wchar_t* field, const CString& value);
  // The row's fields in the order they were first set; null for a row that does not exist.
  const Row* GetRow(int row) const;
  // Appends a copy of a row (of this or another set); the new row's number.
  int AppendRow(const Row& row);

 private:
  std::vector<Row> rows_;
};
