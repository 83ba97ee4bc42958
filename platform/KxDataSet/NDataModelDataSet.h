// The table data sets of the data library: rows of texts keyed by field name. Rows are numbered
// from 1; a field a row has not been given reads as "" (0 as a number). A set may define its
// fields (key, type, flag) in column order, so that cells are also reached by column number;
// a set without field definitions (the span data) takes any key.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "mfc/CObject.h"
#include "mfc/CString.h"

// The notification target a data set can report its changes to; headless nothing listens.
class CNotifyPtr {
 public:
  virtual ~CNotifyPtr() = default;
};

class NDataModelBase : public CObject {
  DECLARE_DYNAMIC(NDataModelBase)
};

class NDataModelBaseDataSet : public NDataModelBase {
  DECLARE_DYNAMIC(NDataModelBaseDataSet)
 public:
  // Field type 15 is a text; the stand-in keeps every value as text whatever the type.
  static constexpr int kFieldText = 15;
  // Appends a field definition; the answer is its column number (from 0), or the column of a
  // field of that key already defined.
  int AddField(const wchar_t* key, int type, int flag);
  int GetFieldCount() const { return static_cast<int>(fields_.size()); }
  // The key of the column, "" outside the fields.
  CString GetFieldName(int col) const;
  // The column of the key, -1 when the set defines no such field.
  int GetColNum(const wchar_t* key) const;
  // The field definition of a derived set; the answer is the field count.
  virtual int InitFields() { return GetFieldCount(); }

 protected:
  struct Field {
    std::wstring key;
    int type = kFieldText;
    int flag = 0;
  };
  std::vector<Field> fields_;
};

class NDataModelDataSet : public NDataModelBaseDataSet {
  DECLARE_DYNAMIC(NDataModelDataSet)
 public:
  using Row = std::vector<std::pair<std::wstring, std::wstring>>;

  int GetRowCount() const { return static_cast<int>(rows_.size()); }
  // Inserts an empty row before row pos; a pos outside 1 ... count appends. The new row's number.
  int InsertRow(int pos = 0);
  // 1 when the row existed and is gone.
  int DeleteRow(int row);
  // The field's text of the row; "" for a row or field that does not exist.
  CString GetAsString(int row, const wchar_t* field) const;
  // The same by column number of the defined fields.
  CString GetAsString(int row, int col) const;
  int GetAsInteger(int row, const wchar_t* field) const;
  // Sets (or adds) the field of the row; 0 when the row does not exist.
  int SetAsString(int row, const wchar_t* field, const CString& value);
  // The row's fields in the order they were first set; null for a row that does not exist.
  const Row* GetRow(int row) const;
  // Appends a copy of a row (of this or another set); the new row's number.
  int AppendRow(const Row& row);

  // Marks the field of the column as the primary key (flag nonzero) or not. The stand-in keeps
  // the mark only: callers keep keys unique themselves. 0 for a column outside the fields.
  int SetFieldPK(int col, int flag);
  int GetFieldPK() const { return pk_; }

  // Sorting by fields, in the order they were added: flag nonzero ascending, else descending.
  // Values that are both numbers compare as numbers, others as texts; the sort is stable.
  void ResetSortField() { sort_.clear(); }
  void AddSortField(const wchar_t* field, int flag);
  void Sort();

 private:
  std::vector<Row> rows_;
  int pk_ = -1;
  std::vector<std::pair<std::wstring, bool>> sort_;
};
