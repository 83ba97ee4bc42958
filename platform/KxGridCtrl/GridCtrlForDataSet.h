// The virtual grid over a data set: row r of the grid is row r + 1 of the set, and a column
// shows the field its caption names. The grid does not own the set. A layout text gives the
// columns as "caption,title,width" items joined by ";"; binding a set to a grid without
// columns makes one column per field of the set.
#pragma once
#include "KxGridCtrl/VirtualGridCtrl.h"
#include "mfc/CArray.h"

class NDataModelDataSet;

class CGridCtrlForDataSet : public CVirtualGridCtrl {
  DECLARE_DYNAMIC(CGridCtrlForDataSet)
 public:
  // Binds the set (or none) and takes its row count.
  void SetDataSet(NDataModelDataSet* set);
  // The bound set; the argument is the library's and is ignored.
  NDataModelDataSet* GetDataSet(int which = 1) const;
  // The set edits go to; a derived grid may answer another one.
  virtual NDataModelDataSet* GetCurDataSet() const { return set_; }

  CString GetCellText(int row, int col) const override;
  BOOL SetCellText(int row, int col, const CString& text) override;

  // Hides the columns whose captions are among the keys, also those a later layout or set
  // brings; their values stay in the set.
  void HideColumns(const CStringArray& keys);
  // Replaces the columns by those of the layout text; an empty text keeps them.
  void LoadGridSet(const CString& layout);

 private:
  void ApplyHidden();
  NDataModelDataSet* set_ = nullptr;
  CStringArray hidden_;
};
