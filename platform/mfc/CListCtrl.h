// The report list: columns with headings, rows of texts with data words and a selected state.
// Row indices out of range answer -1 or FALSE and change nothing.
#pragma once
#include "mfc/CWnd.h"

using POSITION = struct __POSITION*;

class CListCtrl : public CWnd {
  DECLARE_DYNAMIC(CListCtrl)
 public:
  int InsertColumn(int col, LPCTSTR heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
  BOOL DeleteColumn(int col);
  int GetColumnCount() const;
  CString GetColumnHeading(int col) const;
  // At row (clamped to [0, count]); answers the row or -1.
  int InsertItem(int row, LPCTSTR text);
  BOOL SetItemText(int row, int subItem, LPCTSTR text);
  CString GetItemText(int row, int subItem) const;
  int GetItemCount() const;
  BOOL DeleteItem(int row);
  BOOL DeleteAllItems();
  BOOL SetItemData(int row, DWORD_PTR data);
  DWORD_PTR GetItemData(int row) const;
  BOOL SetItemState(int row, UINT state, UINT mask);
  UINT GetItemState(int row, UINT mask) const;
  UINT GetSelectedCount() const;
  // The next row after start (-1 from the start) whose state has all the flags (LVNI_SELECTED).
  int GetNextItem(int start, int flags) const;
  POSITION GetFirstSelectedItemPosition() const;
  int GetNextSelectedItem(POSITION& pos) const;
  DWORD SetExtendedStyle(DWORD style);
  DWORD GetExtendedStyle() const;
  BOOL SetBkColor(COLORREF c);
  BOOL SetTextBkColor(COLORREF c);
  COLORREF GetBkColor() const;
  COLORREF GetTextBkColor() const;
};
