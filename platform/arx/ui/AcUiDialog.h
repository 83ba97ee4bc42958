// The host-aware dialog base of every module dialog: template id, parent and an optional
// resource instance of its own (otherwise the current resource handle serves).
#pragma once
#include "arx/ui/AdUiDialog.h"

class CAcUiDialog : public CAdUiDialog {
  DECLARE_DYNAMIC(CAcUiDialog)
 public:
  explicit CAcUiDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE dialogResource = nullptr)
      : CAdUiDialog(templateId, parent, dialogResource) {}
};
