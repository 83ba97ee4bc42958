// The host's combo box: the toolkit's, with nothing added headless.
#pragma once
#include "mfc/CComboBox.h"

class CAcUiComboBox : public CComboBox {
  DECLARE_DYNAMIC(CAcUiComboBox)
};
