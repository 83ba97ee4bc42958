// Push buttons, check boxes and radio buttons. Check states are BST_UNCHECKED 0, BST_CHECKED 1,
// BST_INDETERMINATE 2; checking a radio button clears the others of its group.
#pragma once
#include "mfc/CWnd.h"

class CButton : public CWnd {
  DECLARE_DYNAMIC(CButton)
 public:
  int GetCheck() const;
  void SetCheck(int state);
  // A click as the user makes it: an automatic check box toggles, an automatic radio button
  // checks itself, then the parent is told BN_CLICKED.
  void Click();
  // The bitmap id the button shows (0 for none).
  int GetBitmapId() const;
  void SetBitmapId(int id);
};
