// The raft bar.
#include "shell/DlgMTJC.h"

#include "mfc/CDataExchange.h"
#include "resources/LiangResource.h"

// Keeps the follow-top choice in m_nFollowTop, which is refreshed from the radio button on each
// query and on OK.
IMPLEMENT_DYNAMIC(CDlgMTJC, CKxDialogBase)

CDlgMTJC::CDlgMTJC(CWnd* parent) : CKxDialogBase(IDD_DLG_MTJC, parent) {}

void CDlgMTJC::DoDataExchange(CDataExchange* dx) {
  CKxDialogBase::DoDataExchange(dx);
  DDX_Check(dx, IDC_RADIO_FOLLOW_TOP, m_nFollowTop);
}

int CDlgMTJC::IsLiangFollowTop() {
  if (GetSafeHwnd()) UpdateData(TRUE);
  return m_nFollowTop;
}

void CDlgMTJC::OnOK() {
  // UpdateData needs a window; without one the flag stays as set.
  if (GetSafeHwnd()) UpdateData(TRUE);
  CKxDialogBase::OnOK();
}
