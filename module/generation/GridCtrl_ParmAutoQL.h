// The ring-beam grid of the rule-based ring-beam dialog: cells are the fields of the bound
// data set, Enter moves one column right, the right button offers adding and deleting rows.
// Adding asks the parent (message 1112); deleting asks the user, then tells the parent which
// row went (message 1113, wParam 2, lParam the row).
#pragma once
#include "KxCommonUI/GridCtrl_ComParams.h"

constexpr UINT WM_AUTOQL_ADDROW = WM_USER + 88;      // 1112
constexpr UINT WM_AUTOQL_ROWDELETED = WM_USER + 89;  // 1113

class CGridCtrl_ParmAutoQL : public CGridCtrl_ComParams {
  DECLARE_DYNCREATE(CGridCtrl_ParmAutoQL)
 public:
  // The value of the field the column names at data-set row row + 1; "" out of range or for a
  // field the set does not have.
  CString GetCellText(int row, int col) const override;
  NDataModelDataSet* GetCurDataSet() const override { return GetDataSet(1); }
  BOOL OnKeyDown(UINT key, UINT repeat, UINT flags) override;
  // One column right; the last column stays.
  void MoveToNextColumn();

  void OnAddRow();
  void OnDeleteRow();

  void RemoveFromPickList(int col, const CString& text);
  void AddToPickList(int col, const CString& text);
  void AppendRow() { SetRowCount(GetRowCount() + 1); }

 protected:
  afx_msg void OnRButtonDown(UINT flags, CPoint point);

  DECLARE_MESSAGE_MAP()
};
