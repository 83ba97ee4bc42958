// The layout choice: the manual flag is the check state of "手工生成".
#include "generation/DlgAuto.h"

#include "mfc/CDataExchange.h"
#include "resources/LiangResource.h"

void CDlgAuto::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Check(dx, IDC_RADIO_MANUAL, m_nManual);
}

BOOL CDlgAuto::OnInitDialog() {
  CDialog::OnInitDialog();
  m_nManual = 1;
  UpdateData(FALSE);
  return TRUE;
}
