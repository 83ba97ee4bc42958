// The ring-beam grid: cell texts, Enter, the popup menu and its two commands.
#include "generation/GridCtrl_ParmAutoQL.h"

#include "KxDataSet/NDataModelDataSet.h"
#include "KxLogicDataOpr/UIFunction.h"
#include "mfc/CMenu.h"
#include "mfc/WndClass.h"
#include "resources/LiangResource.h"

// Shows data set 1 as grid cells and edits it by keyboard and popup menu. Grid rows count from 0
// and data-set rows from 1, so each access to the set adds 1. A new row is left to the parent
// window, while a deletion is done here and reported afterwards.
IMPLEMENT_DYNCREATE(CGridCtrl_ParmAutoQL, CGridCtrl_ComParams)

BEGIN_MESSAGE_MAP(CGridCtrl_ParmAutoQL, CGridCtrl_ComParams)
  ON_WM_RBUTTONDOWN()
  ON_COMMAND(ID_GRID_ADDROW, &CGridCtrl_ParmAutoQL::OnAddRow)
  ON_COMMAND(ID_GRID_DELETEROW, &CGridCtrl_ParmAutoQL::OnDeleteRow)
END_MESSAGE_MAP()

namespace {
constexpr UINT kEnter = 13;
}

CString CGridCtrl_ParmAutoQL::GetCellText(int row, int col) const {
  const NDataModelDataSet* set = GetDataSet(1);
  const CGridColumn* column = GetColumn(col);
  if (row < 0 || col < 0 || !set || !column || row >= set->GetRowCount()) return CString();
  // A column is tied to its field by the caption text, so changing a caption changes which field
  // the cells read.
  if (set->GetColNum(column->GetCaption().GetString()) < 0) return CString();
  return set->GetAsString(row + 1, column->GetCaption().GetString());
}

BOOL CGridCtrl_ParmAutoQL::OnKeyDown(UINT key, UINT, UINT) {
  // FALSE reports the key as not handled here.
  if (key != kEnter) return FALSE;
  MoveToNextColumn();
  return TRUE;
}

void CGridCtrl_ParmAutoQL::MoveToNextColumn() {
  const int col = GetCol();
  if (col >= 0 && col < GetColCount() - 1) SetCol(col + 1);
}

void CGridCtrl_ParmAutoQL::OnRButtonDown(UINT, CPoint) {
  if (!GetDataSet(1)) return;
  CMenu menu;
  if (!menu.LoadMenu(IDR_MENU_GRIDEDIT)) return;
  CMenu* popup = menu.GetSubMenu(0);
  if (!popup) return;
  POINT at{};
  // TrackPopupMenu wants screen coordinates, which GetCursorPos gives; the handler's own point is
  // relative to the grid's client area.
  GetCursorPos(&at);
  SetCursor(LoadCursor(nullptr, IDC_ARROW));
  popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, at.x, at.y, this);
}

void CGridCtrl_ParmAutoQL::OnAddRow() {
  if (CWnd* parent = GetParent()) parent->SendMessage(WM_AUTOQL_ADDROW, 0, 0);
}

void CGridCtrl_ParmAutoQL::OnDeleteRow() {
  const int row = GetRow();
  NDataModelDataSet* set = GetDataSet(1);
  if (row < 0 || !set) return;
  if (UIFunction::KXMessageBox(L"是否确定删除此行", L"", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  // The set shrinks first and the grid then takes its row count from it. Deleting grid row 3
  // removes set row 4, selects row 2 and reports row 3, the index from before the deletion.
  // Deleting row 0 leaves the selection call out.
  set->DeleteRow(row + 1);
  SetRowCount(set->GetRowCount());
  if (row > 0) SetRow(row - 1);
  if (CWnd* parent = GetParent()) parent->SendMessage(WM_AUTOQL_ROWDELETED, 2, row);
  Invalidate();
}

void CGridCtrl_ParmAutoQL::RemoveFromPickList(int col, const CString& text) {
  CGridColumn* column = GetColumn(col);
  if (!column) return;
  CStringArray list;
  // The changes are made on a copy, which SetPickList then hands over whole.
  list.Copy(column->GetPickList());
  // Running from the end keeps RemoveAt from shifting entries not yet compared, so repeated texts
  // go too.
  for (INT_PTR i = list.GetSize() - 1; i >= 0; --i)
    if (list[i] == text) list.RemoveAt(i);
  SetPickList(col, list);
}

void CGridCtrl_ParmAutoQL::AddToPickList(int col, const CString& text) {
  CGridColumn* column = GetColumn(col);
  if (!column) return;
  CStringArray list;
  list.Copy(column->GetPickList());
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
    if (list[i] == text) return;
  // A new text goes to the top of the list; one already present returned above and keeps its
  // place.
  list.InsertAt(0, text);
  SetPickList(col, list);
}
