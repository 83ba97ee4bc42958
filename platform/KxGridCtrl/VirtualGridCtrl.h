// The virtual grid control: a window of the class "CGridCtrl" that keeps no cell texts of its
// own. It holds its columns, its row count and the current cell, and asks GetCellText for what
// a cell shows. A user's edit of a cell goes to the parent as the cell-edit notification; the
// parent accepts it with result 0 (the grid then stores the notification's text through
// SetCellText) or refuses it with result 2 (the cell keeps its text). Moving the current cell
// tells the parent the cell-change notification.
//
// Scripted actions (platform/README.md): `cell ID ROW COL` makes a cell current, `edit ID ROW
// COL text` types into it, `rclick ID ROW COL` presses the right button over it, `key ID CODE`
// presses a key while the grid has the focus. A cell outside the rows or the columns, a hidden
// column, or an edit while editing is not allowed fails the run.
#pragma once
#include <vector>

#include "KxGridCtrl/GridColumn.h"
#include "mfc/CWnd.h"

// The grid's notification codes (WM_NOTIFY) and the record of the cell-edit one.
constexpr UINT kGridNotifyCellEdit = 0xFF48u;     // -184
constexpr UINT kGridNotifyCellChanged = 0xFF47u;  // -185
struct NM_GRIDCELLEDIT {
  NMHDR hdr;
  int nRow = -1;    // from 0
  int nCol = -1;    // from 0
  CString strText;  // the typed text; the parent may change what is stored
};
constexpr LRESULT kGridEditAccept = 0;
constexpr LRESULT kGridEditRefuse = 2;

class CVirtualGridCtrl : public CWnd {
  DECLARE_DYNAMIC(CVirtualGridCtrl)
 public:
  CVirtualGridCtrl() = default;

  int GetRowCount() const { return rows_; }
  void SetRowCount(int n);
  int GetColCount() const { return static_cast<int>(columns_.size()); }
  // Null outside the columns.
  CGridColumn* GetColumn(int col);
  const CGridColumn* GetColumn(int col) const;
  int AddColumn(const CString& caption, const CString& title, int width);
  void ClearColumns();
  // The column of the caption, -1 when none has it.
  int FindColumn(const wchar_t* caption) const;

  // The current cell; -1 when there is none.
  int GetRow() const { return row_; }
  int GetCol() const { return col_; }
  void SetRow(int row);
  void SetCol(int col);

  void SetAllowEdit(BOOL allow) { allowEdit_ = allow; }
  BOOL GetAllowEdit() const { return allowEdit_; }
  void SetAlwaysSelected(BOOL on) { alwaysSelected_ = on; }
  BOOL GetAlwaysSelected() const { return alwaysSelected_; }
  // The column edits from a pick list (style 2); the list shows the texts in their order.
  void SetPickList(int col, const CStringArray& list);

  // What a cell shows; the virtual grid itself shows nothing.
  virtual CString GetCellText(int row, int col) const;
  // Stores an accepted edit; FALSE when the grid has nowhere to keep it.
  virtual BOOL SetCellText(int row, int col, const CString& text);
  // A key pressed in the grid: nonzero when handled. Left unhandled, the arrow keys move the
  // current cell.
  virtual BOOL OnKeyDown(UINT key, UINT repeat, UINT flags);

  // The user's edit of a cell: the current cell moves there, the parent is asked, and an
  // accepted text is stored. TRUE when it was accepted.
  BOOL EditCell(int row, int col, const CString& text);

  std::string OnScriptAction(const std::wstring& verb, const std::vector<int>& numbers, const std::wstring& text) override;
  bool ScriptShow(std::wstring& out) const override;

 protected:
  LRESULT OnKeyDownMessage(WPARAM key, LPARAM);
  std::string CheckCell(int row, int col) const;
  void MoveTo(int row, int col);

  std::vector<CGridColumn> columns_;

 private:
  int rows_ = 0;
  int row_ = -1, col_ = -1;
  BOOL allowEdit_ = FALSE;
  BOOL alwaysSelected_ = FALSE;

  DECLARE_MESSAGE_MAP()
};
