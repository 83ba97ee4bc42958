// Dialogs made from templates (mfc/DialogTemplate.h) found under the dialog's own resource
// instance, or else the current resource handle when the window is made; a missing template
// fails the run and the dialog is not created (DoModal answers -1, Create FALSE).
//
// DoModal plays the next input of the script, which must be `dialog N ... end` for this
// template; without one the run fails and DoModal answers IDCANCEL, taking nothing. With one:
// the window is made, OnInitDialog runs, then the actions in order until EndDialog is called:
//   set ID text    an edit or drop-down combo box takes the text, then EN_CHANGE / CBN_EDITCHANGE
//   check ID 0|1   a check box or radio button takes the state, then BN_CLICKED
//   choose ID item the combo or list box selects the item of that text, then CBN_SELCHANGE /
//                  LBN_SELCHANGE; a list view makes the row whose first column reads item its
//                  only selected row
//   click ID       a click (automatic check boxes toggle), then BN_CLICKED
//   ok, cancel     the IDOK / IDCANCEL command (by default OnOK / OnCancel)
// An action on a control the template lacks, of the wrong kind, disabled, or while the dialog is
// hidden fails the run with the action's file and line, and is skipped. Answers left after the
// dialog closed fail the run; a dialog still open when its answers run out fails the run and is
// cancelled (the IDCANCEL command, then EndDialog(IDCANCEL) if it is still open). Input that a
// handler asks for while the dialog is open (a pick after BeginEditorCommand, a message box) is
// taken from the lines after the block's end.
//
// Create makes a modeless window (a floating bar), hidden until ShowWindow. A script line
// `bar N set ID text` edits the control of the shown bar of template N (the latest made when
// several are) as `set` does in a dialog; `bar N click|select|dblclick|check|choose|show ID ...`
// acts on it as in a dialog block. `select` and `dblclick` send NM_CLICK after LVN_ITEMCHANGED.
// Transcript: "dialog" entries for opened / hidden / shown / closed, "input" entries for the
// actions, "bar" entries for created / shown / hidden / destroyed; a visibility entry is written
// only when the visibility changes.
#pragma once
#include "mfc/CWnd.h"

class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)
 public:
  CDialog() = default;
  explicit CDialog(UINT templateId, CWnd* parent = nullptr);
  ~CDialog() override;

  virtual INT_PTR DoModal();
  virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
  virtual BOOL OnInitDialog();
  // Ends a modal dialog with the code; a modeless one is hidden.
  void EndDialog(int result);

  UINT GetTemplateId() const { return m_nIDTemplate; }
  BOOL IsModal() const { return m_bModal; }
  // The code EndDialog was given, -1 before.
  int GetModalResult() const { return m_nModalResult; }

  void GotoDlgCtrl(CWnd* control);
  void NextDlgCtrl() const {}
  void PrevDlgCtrl() const {}
  void SetDefID(UINT id) { m_nDefID = id; }
  DWORD GetDefID() const { return m_nDefID; }

  // Base OK: UpdateData(TRUE), then EndDialog(IDOK) when it was accepted.
  virtual void OnOK();
  virtual void OnCancel();

 protected:
  UINT m_nIDTemplate = 0;
  CWnd* m_pParentWnd = nullptr;
  // Set by derived dialogs that carry their own resource instance.
  HINSTANCE m_hDialogResource = nullptr;

 private:
  BOOL CreateFromTemplate(bool modeless);
  bool m_bModal = false;
  bool m_bEnded = false;
  int m_nModalResult = -1;
  DWORD m_nDefID = IDOK;

  DECLARE_MESSAGE_MAP()
};

namespace mfc {
// Installs the input queue's handler of `bar N set ID text` lines (done on first Create).
void installBarHandler();
}  // namespace mfc
