// The kernel's dialog base of the floating bars: a host dialog that keeps its members in step
// with its controls while it floats beside the drawing, so that a reader of a bar sees what the
// bar shows without exchanging the data itself.
#pragma once
#include "arx/ui/AcUiDialog.h"

class CKxDialogBase : public CAcUiDialog {
  DECLARE_DYNAMIC(CKxDialogBase)
 public:
  explicit CKxDialogBase(UINT templateId, CWnd* parent = nullptr, HINSTANCE dialogResource = nullptr)
      : CAcUiDialog(templateId, parent, dialogResource) {}

  // A modeless bar takes Enter and Esc itself: Enter exchanges the data from the controls,
  // neither closes the bar (it belongs to its owner, which hides it). Answers TRUE for those.
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  // A modeless dialog exchanges all its data from the controls (UpdateData(TRUE)) on every edit
  // (CBN_EDITCHANGE) and selection change (CBN_SELCHANGE) of a combo box, before its own
  // handlers run; a modal dialog exchanges at OK as usual. Programmatic changes send neither
  // notification, so loading the controls never triggers an exchange half-way.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};
