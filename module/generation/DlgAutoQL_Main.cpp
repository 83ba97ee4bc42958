// The automatic-ring-beam dialog: the rule list, its buttons, the pick of the range with the
// walls that take no ring beam left out, and the check of the rules on OK.
#include "generation/DlgAutoQL_Main.h"

#include "KxLogicDataOpr/UIFunction.h"
#include "KxLogicKernel/YvPubFun.h"
#include "KxProjectDb/YvComponentManager.h"
#include "arx/Acad.h"
#include "generation/DlgAutoQL_Condition.h"
#include "generation/RuleDialogSupport.h"
#include "mfc/CDataExchange.h"
#include "resources/LiangResource.h"
#include "shell/LiangApp.h"

namespace {
// Keeps the rules in m_arrConditions and shows rule i in list row i, so add, modify and delete
// change array and list at the same index. Add and modify run a fresh CDlgAutoQL_Condition and
// take its rule only after IDOK and a successful BuildCondition. The rules outlive the window and
// refill the list at each opening, while the range and the picked ids start anew. OK drops the
// rules whose component is not of type 105.
constexpr int kRingBeamType = 105;
}  // namespace

BEGIN_MESSAGE_MAP(CDlgAutoQL_Main, CAcUiDialog)
  ON_BN_CLICKED(IDC_BTN_ADD, &CDlgAutoQL_Main::OnAdd)
  ON_BN_CLICKED(IDC_BTN_MODIFY, &CDlgAutoQL_Main::OnModify)
  ON_BN_CLICKED(IDC_BTN_PICKRANGE, &CDlgAutoQL_Main::OnPickRange)
  ON_BN_CLICKED(IDC_BTN_DELETE, &CDlgAutoQL_Main::OnDelete)
  ON_NOTIFY(NM_DBLCLK, IDC_LIST_CONDITIONS, &CDlgAutoQL_Main::OnDblClkList)
END_MESSAGE_MAP()

void CDlgAutoQL_Main::DoDataExchange(CDataExchange* dx) {
  CAcUiDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_COMBO_RANGE, m_comboRange);
  DDX_Control(dx, IDC_LIST_CONDITIONS, m_listConditions);
  DDX_CBIndex(dx, IDC_COMBO_RANGE, m_nRange);
  DDX_Check(dx, IDC_CHECK_OVEROPENINGS, m_bOverOpenings);
}

BOOL CDlgAutoQL_Main::OnInitDialog() {
  // m_bOverOpenings is not reset here, so it keeps its value from one opening to the next.
  m_nRange = 0;
  m_arrPickedIds.setLogicalLength(0);
  CAcUiDialog::OnInitDialog();
  g_strZoneVar = L"H";
  static const wchar_t* const headings[] = {L"墙类型", L"墙高度", L"圈梁类型", L"圈梁标高"};
  static const int widths[] = {150, 150, 80, 80};
  ruledlg::SetUpRuleList(m_listConditions, headings, widths, 4);
  RefillList();
  UpdateData(FALSE);
  return TRUE;
}

void CDlgAutoQL_Main::ShowRule(int row, bool insert) {
  CStringArray texts;
  // The four elements must exist before they are handed over to be filled; their order is that of
  // the headings in OnInitDialog.
  texts.SetSize(4);
  m_arrConditions[row].GetDisplayTexts(texts[0], texts[1], texts[2], texts[3]);
  ruledlg::ShowRow(m_listConditions, row, texts, insert);
}

void CDlgAutoQL_Main::RefillList() {
  m_listConditions.DeleteAllItems();
  for (INT_PTR i = 0; i < m_arrConditions.GetSize(); ++i) ShowRule(static_cast<int>(i), true);
}

void CDlgAutoQL_Main::OnAdd() {
  CDlgAutoQL_Condition dlg(nullptr);
  INT_PTR rc = IDCANCEL;
  {
    // The scope object ends with this block, so it covers DoModal but not the messages
    // BuildCondition may show.
    CLiangResourceScope resources;
    rc = dlg.DoModal();
  }
  if (rc != IDOK) return;
  CCondition_AutoQL rule;
  if (!dlg.BuildCondition(rule)) return;
  m_arrConditions.Add(rule);
  ShowRule(static_cast<int>(m_arrConditions.GetSize() - 1), true);
}

void CDlgAutoQL_Main::OnModify() {
  CArray<int, int> rows;
  ruledlg::GetSelectedRows(m_listConditions, rows);
  if (rows.GetSize() == 0) return;
  // With several rows selected, only the first one returned is edited.
  const int i = rows[0];
  CDlgAutoQL_Condition dlg(nullptr);
  dlg.SetCondition(m_arrConditions[i]);
  INT_PTR rc = IDCANCEL;
  {
    CLiangResourceScope resources;
    rc = dlg.DoModal();
  }
  if (rc != IDOK) return;
  CCondition_AutoQL rule;
  if (!dlg.BuildCondition(rule)) return;
  // Removing and inserting at the same index keeps the rule's place, so row i can be rewritten
  // instead of added.
  m_arrConditions.RemoveAt(i);
  m_arrConditions.InsertAt(i, rule);
  ShowRule(i, false);
}

void CDlgAutoQL_Main::OnDblClkList(NMHDR*, LRESULT* result) {
  OnModify();
  *result = 0;
}

void CDlgAutoQL_Main::OnDelete() {
  CArray<int, int> rows;
  ruledlg::GetSelectedRows(m_listConditions, rows);
  // Works from the back, relying on rows being in ascending order: for rows 1 and 3, deleting 1
  // first would move the old row 3 to 2.
  for (INT_PTR k = rows.GetSize() - 1; k >= 0; --k) {
    m_listConditions.DeleteItem(rows[k]);
    m_arrConditions.RemoveAt(rows[k]);
  }
}

void CDlgAutoQL_Main::OnPickRange() { ruledlg::PickRingBeamRange(*this, m_arrPickedIds, m_comboRange); }

void CDlgAutoQL_Main::OnOK() {
  if (!UpdateData(TRUE)) return;
  // Counting down keeps the indices still to be visited valid after RemoveAt. An empty rule list
  // also ends with IDOK.
  for (INT_PTR i = m_arrConditions.GetSize() - 1; i >= 0; --i)
    if (CYvComponentManager::Instance()->GetComType(m_arrConditions[i].componentId) != kRingBeamType)
      m_arrConditions.RemoveAt(i);
  EndDialog(IDOK);
}
