// The host's dialog base: a toolkit dialog that can hand control to the editor for a pick.
// BeginEditorCommand hides the dialog; the editor's input functions then read the script
// lines after the dialog's block; CompleteEditorCommand(TRUE) shows the dialog again.
// CancelEditorCommand shows it again and ends it with IDCANCEL.
#pragma once
#include "mfc/CDialog.h"

class CAdUiBaseDialog : public CDialog {
  DECLARE_DYNAMIC(CAdUiBaseDialog)
 public:
  explicit CAdUiBaseDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE dialogResource = nullptr);

  void BeginEditorCommand();
  void CompleteEditorCommand(BOOL restoreDialog = TRUE);
  void CancelEditorCommand();
  // Between BeginEditorCommand and CompleteEditorCommand.
  BOOL EditorCommandActive() const { return m_bEditorCommand; }

 private:
  BOOL m_bEditorCommand = FALSE;
};
