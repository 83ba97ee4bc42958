// The host's dialog with its (headless: inert) position memory.
#pragma once
#include "arx/ui/AdUiBaseDialog.h"

class CAdUiDialog : public CAdUiBaseDialog {
  DECLARE_DYNAMIC(CAdUiDialog)
 public:
  explicit CAdUiDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE dialogResource = nullptr)
      : CAdUiBaseDialog(templateId, parent, dialogResource) {}
};
