// The floating-bar base: data kept in step with the controls on user edits.
#include "KxLogicKernel/KxDialogBase.h"

// While modeless, the dialog copies its controls into its members on Enter and on combo box
// changes; a modal one gets the host dialog's handling unchanged.
IMPLEMENT_DYNAMIC(CKxDialogBase, CAcUiDialog)

namespace {
constexpr WPARAM kKeyReturn = 0x0D;
constexpr WPARAM kKeyEscape = 0x1B;
}  // namespace

BOOL CKxDialogBase::PreTranslateMessage(MSG* msg) {
  if (msg && !IsModal() && GetSafeHwnd() && msg->message == WM_KEYDOWN) {
    if (msg->wParam == kKeyReturn) {
      UpdateData(TRUE);
      return TRUE;
    }
    if (msg->wParam == kKeyEscape) return TRUE;
  }
  return CAcUiDialog::PreTranslateMessage(msg);
}

BOOL CKxDialogBase::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT code = HIWORD(wParam);
  // A nonzero lParam means a control sent this; accelerators also carry code 1, the value of
  // CBN_SELCHANGE.
  if (!IsModal() && GetSafeHwnd() && lParam != 0 && (code == CBN_EDITCHANGE || code == CBN_SELCHANGE)) UpdateData(TRUE);
  return CAcUiDialog::OnCommand(wParam, lParam);
}
