// The test command: it shows the layout choice dialog and, when the user chooses to generate
// automatically, the rule-based ring-beam dialog, so that the dialogs no generation step opens
// yet can be tried out. Nothing is drawn; what the ring-beam dialog keeps is its value store.
#include "generation/DlgAuto.h"
#include "generation/DlgAutoQL.h"
#include "shell/CmdsLiangCommands.h"
#include "shell/LiangApp.h"

void CCmdsLiangCommands::OnTest() {
  CDlgAuto choice(nullptr);
  INT_PTR rc = IDCANCEL;
  {
    CLiangResourceScope resources;
    rc = choice.DoModal();
  }
  if (rc != IDOK || choice.m_nManual != 0) return;
  CDlgAutoQL rules(nullptr);
  CLiangResourceScope resources;
  rules.DoModal();
}
