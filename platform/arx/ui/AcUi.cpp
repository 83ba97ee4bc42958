// The host's dialog classes.
#include "arx/ui/AcUi.h"

#include "mfc/CWnd.h"

#include "mfc/WindowTable.h"

// Gives the dialog classes their run-time class records and hides a dialog while an editor command
// runs, showing it again on completion if asked.
IMPLEMENT_DYNAMIC(CAdUiBaseDialog, CDialog)
IMPLEMENT_DYNAMIC(CAdUiDialog, CAdUiBaseDialog)
IMPLEMENT_DYNAMIC(CAcUiDialog, CAdUiDialog)
IMPLEMENT_DYNAMIC(CAcUiPickButton, CButton)
IMPLEMENT_DYNAMIC(CAcUiComboBox, CComboBox)

namespace {
int& initCount() {
  static int n = 0;
  return n;
}
}  // namespace

void InitAcUiDLL() { ++initCount(); }
int acuiInitCount() { return initCount(); }

CAdUiBaseDialog::CAdUiBaseDialog(UINT templateId, CWnd* parent, HINSTANCE dialogResource) : CDialog(templateId, parent) {
  m_hDialogResource = dialogResource;
}

void CAdUiBaseDialog::BeginEditorCommand() {
  m_bEditorCommand = TRUE;
  ShowWindow(SW_HIDE);
}

void CAdUiBaseDialog::CompleteEditorCommand(BOOL restoreDialog) {
  m_bEditorCommand = FALSE;
  if (restoreDialog) ShowWindow(SW_SHOW);
}

void CAdUiBaseDialog::CancelEditorCommand() {
  // Clears the flag and shows the window again before the dialog ends with IDCANCEL.
  CompleteEditorCommand(TRUE);
  EndDialog(IDCANCEL);
}

BOOL CAcUiPickButton::AutoLoad() {
  // Without a window no bitmap is set and the caller gets FALSE.
  if (!m_hWnd) return FALSE;
  SetBitmapId(kAcUiPickBitmapId);
  return TRUE;
}

CWnd* acedGetAcadFrame() {
  // Built on the first call and shared by all callers, who must not delete it.
  static CWnd frame;
  return &frame;
}
