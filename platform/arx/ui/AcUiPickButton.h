// The pick button: a push button showing the host's pick picture.
#pragma once
#include "mfc/CButton.h"

// The bitmap id the pick button shows once loaded; the host's own, apart from module ids.
constexpr int kAcUiPickBitmapId = 0x7F01;

class CAcUiPickButton : public CButton {
  DECLARE_DYNAMIC(CAcUiPickButton)
 public:
  // Loads the host's pick picture into the button; FALSE when the button has no window yet.
  BOOL AutoLoad();
};
