// The combo box: a list of items with data words, the selected index, and for the drop-down
// styles an edit part whose text is the window text. Index answers are CB_ERR (-1) for none.
// Selecting an item puts its text into the edit part; typing in the edit part clears the
// selection. A sorted box keeps AddString's items in order (ordinal, Latin letters without case).
#pragma once
#include "mfc/CWnd.h"

class CComboBox : public CWnd {
  DECLARE_DYNAMIC(CComboBox)
 public:
  int AddString(LPCTSTR text);
  // At index (-1 appends), unsorted.
  int InsertString(int index, LPCTSTR text);
  // The count left, or CB_ERR for a bad index.
  int DeleteString(UINT index);
  void ResetContent();
  int GetCount() const;
  int GetCurSel() const;
  // CB_ERR for an index outside [0, count), which clears the selection as the window system does.
  int SetCurSel(int index);
  void GetLBText(int index, CString& text) const;
  int GetLBText(int index, LPTSTR buffer) const;
  int GetLBTextLen(int index) const;
  DWORD_PTR GetItemData(int index) const;
  int SetItemData(int index, DWORD_PTR data);
  // Search after startAfter (-1 from the start), wrapping around; CB_ERR when nothing fits.
  int FindStringExact(int startAfter, LPCTSTR text) const;
  int FindString(int startAfter, LPCTSTR prefix) const;
  // Selects the first item that starts with the text (no case); CB_ERR when none does.
  int SelectString(int startAfter, LPCTSTR prefix);
  void LimitText(int max) { (void)max; }
  void SetEditSel(int start, int end) { (void)start, (void)end; }
  void ShowDropDown(BOOL show = TRUE) { (void)show; }
};
