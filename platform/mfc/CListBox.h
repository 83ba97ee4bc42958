// The list box (single selection): items with data words and the selected index; LB_ERR (-1) for none.
#pragma once
#include "mfc/CWnd.h"

class CListBox : public CWnd {
  DECLARE_DYNAMIC(CListBox)
 public:
  int AddString(LPCTSTR text);
  int InsertString(int index, LPCTSTR text);
  int DeleteString(UINT index);
  void ResetContent();
  int GetCount() const;
  int GetCurSel() const;
  int SetCurSel(int index);
  void GetText(int index, CString& text) const;
  int GetTextLen(int index) const;
  DWORD_PTR GetItemData(int index) const;
  int SetItemData(int index, DWORD_PTR data);
  int FindStringExact(int startAfter, LPCTSTR text) const;
  int FindString(int startAfter, LPCTSTR prefix) const;
  int SelectString(int startAfter, LPCTSTR prefix);
};
