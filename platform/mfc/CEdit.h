// The edit box. Its text is the window text; a text change, typed or set, tells the parent EN_CHANGE.
#pragma once
#include "mfc/CWnd.h"

class CEdit : public CWnd {
  DECLARE_DYNAMIC(CEdit)
 public:
  // Selections and limits have no effect headless.
  void SetSel(int start, int end, BOOL noScroll = FALSE) { (void)start, (void)end, (void)noScroll; }
  void SetLimitText(UINT max) { (void)max; }
  void LimitText(int max = 0) { (void)max; }
  void SetReadOnly(BOOL readOnly = TRUE);
  void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE);
};
