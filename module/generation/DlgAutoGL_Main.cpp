// The automatic-lintel dialog: the rule list, its buttons, the rebinding of the rules when it
// opens, the pick of the range and the check of the rules on OK.
#include "generation/DlgAutoGL_Main.h"

#include "KxLogicDataOpr/ComParmsSetParmName.h"
#include "KxProjectDb/AccessProject_ComponentsTable.h"
#include "KxProjectDb/ComponentsContainer.h"
#include "KxProjectDb/YvComponentManager.h"
#include "arx/Acad.h"
#include "generation/DlgAutoGL_Condition.h"
#include "generation/RuleDialogSupport.h"
#include "mfc/CDataExchange.h"
#include "resources/LiangResource.h"
#include "shell/LiangApp.h"

namespace {
// Keeps the lintel rules in m_arrConditions and shows rule i in list row i, so add, modify and
// delete must change both at the same index. On opening, the rules are bound anew to the current
// floor's components before the rows are filled. Adding and modifying run the rule dialog and take
// its result only after IDOK and a successful BuildCondition. OK drops rules whose component is no
// longer a lintel.
constexpr int kLintelType = 106;
// The lintel section that rules generate: the lintel laid over an opening.
constexpr const wchar_t* kRuleLintelVectorId = L"10611";
}  // namespace

BEGIN_MESSAGE_MAP(CDlgAutoGL_Main, CAcUiDialog)
  ON_BN_CLICKED(IDC_BTN_ADD, &CDlgAutoGL_Main::OnAdd)
  ON_BN_CLICKED(IDC_BTN_MODIFY, &CDlgAutoGL_Main::OnModify)
  ON_BN_CLICKED(IDC_BTN_PICKRANGE, &CDlgAutoGL_Main::OnPickRange)
  ON_BN_CLICKED(IDC_BTN_DELETE, &CDlgAutoGL_Main::OnDelete)
  ON_NOTIFY(NM_DBLCLK, IDC_LIST_CONDITIONS, &CDlgAutoGL_Main::OnDblClkList)
END_MESSAGE_MAP()

void CDlgAutoGL_Main::DoDataExchange(CDataExchange* dx) {
  CAcUiDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_COMBO_RANGE, m_comboRange);
  DDX_Control(dx, IDC_LIST_CONDITIONS, m_listConditions);
  DDX_CBIndex(dx, IDC_COMBO_RANGE, m_nRange);
}

BOOL CDlgAutoGL_Main::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  g_strZoneVar = L"B";
  static const wchar_t* const headings[] = {L"洞口类型", L"洞口宽度", L"过梁类型"};
  static const int widths[] = {180, 180, 100};
  ruledlg::SetUpRuleList(m_listConditions, headings, widths, 3);
  // Every opening starts with range 0 and no picked ids; the UpdateData(FALSE) below puts the
  // index into the combo.
  m_nRange = 0;
  m_arrPickedIds.setLogicalLength(0);
  // Runs before FillList because it can remove rules, and rows made earlier would no longer match
  // the array.
  RevalidateConditions();
  FillList();
  UpdateData(FALSE);
  return TRUE;
}

void CDlgAutoGL_Main::ShowRule(int row, bool insert) {
  CStringArray texts;
  // The three elements must exist before they are passed by reference to GetDisplayTexts.
  texts.SetSize(3);
  m_arrConditions[row].GetDisplayTexts(texts[0], texts[1], texts[2]);
  ruledlg::ShowRow(m_listConditions, row, texts, insert);
}

void CDlgAutoGL_Main::FillList() {
  for (INT_PTR i = 0; i < m_arrConditions.GetSize(); ++i) ShowRule(static_cast<int>(i), true);
}

// Finds each rule's component again by name among the current floor's lintels and stores the id
// found there. A rule with id 12 named "GL1" gets id 40 if the floor lists "GL1" as 40 with the
// required section. A same-named component of another section is passed over and the search goes
// on; a rule without a match is removed.
void CDlgAutoGL_Main::RevalidateConditions() {
  AcArray<int> ids;
  CStringArray names;
  CAccessProject_ComponentsTable::GetComsListData(CYvComponentManager::Instance()->GetCurFloorID(), kLintelType, ids, names);
  for (INT_PTR i = 0; i < m_arrConditions.GetSize();) {
    CString host, zones, name;
    m_arrConditions[i].GetDisplayTexts(host, zones, name);
    bool bound = false;
    for (int k = 0; k < ids.length() && !bound; ++k) {
      if (names[k] != name) continue;
      CString vectorId;
      if (CComponentsContainer::GetComAttribute(ids[k], CComParmsSet_ParmName::YV_ParmType, CComParmsSet_ParmName::VectorID,
                                                vectorId) &&
          vectorId == kRuleLintelVectorId) {
        m_arrConditions[i].componentId = ids[k];
        bound = true;
      }
    }
    // The index moves on only when the rule stays, since RemoveAt brings the next rule to i.
    if (bound) ++i;
    else m_arrConditions.RemoveAt(i);
  }
}

void CDlgAutoGL_Main::GetSelectedRows(CArray<int, int>& rows) const { ruledlg::GetSelectedRows(m_listConditions, rows); }

void CDlgAutoGL_Main::OnAdd() {
  CDlgAutoGL_Condition dlg(nullptr);
  INT_PTR rc = IDCANCEL;
  {
    CLiangResourceScope resources;
    rc = dlg.DoModal();
  }
  if (rc != IDOK) return;
  CCondition_AutoGL rule;
  // The window is already closed here, so the rule is built from the dialog's members.
  if (!dlg.BuildCondition(rule)) return;
  m_arrConditions.Add(rule);
  ShowRule(static_cast<int>(m_arrConditions.GetSize() - 1), true);
}

void CDlgAutoGL_Main::OnModify() {
  CArray<int, int> rows;
  GetSelectedRows(rows);
  if (rows.GetSize() == 0) return;
  // With several rows selected, only the first one returned is edited.
  const int i = rows[0];
  CDlgAutoGL_Condition dlg(nullptr);
  dlg.SetCondition(m_arrConditions[i]);
  INT_PTR rc = IDCANCEL;
  {
    CLiangResourceScope resources;
    rc = dlg.DoModal();
  }
  if (rc != IDOK) return;
  CCondition_AutoGL rule;
  if (!dlg.BuildCondition(rule)) return;
  // Removing and inserting at the same index keeps the rule's place, so its row is rewritten
  // rather than added.
  m_arrConditions.RemoveAt(i);
  m_arrConditions.InsertAt(i, rule);
  ShowRule(i, false);
}

void CDlgAutoGL_Main::OnDblClkList(NMHDR*, LRESULT* result) {
  OnModify();
  *result = 0;
}

void CDlgAutoGL_Main::OnDelete() {
  CArray<int, int> rows;
  GetSelectedRows(rows);
  // Goes from the last selected row to the first. With rows 1 and 3, deleting 1 first would move
  // row 3 to 2 and the wrong rule would go; this relies on ascending rows.
  for (INT_PTR k = rows.GetSize() - 1; k >= 0; --k) {
    m_listConditions.DeleteItem(rows[k]);
    m_arrConditions.RemoveAt(rows[k]);
  }
}

void CDlgAutoGL_Main::OnPickRange() {
  AcArray<int> kinds;
  for (int kind : {12, 13, 14, 17, 15, 16}) kinds.append(kind);
  bool pending = false;
  // The range becomes 1 only after a normal pick that isn't pending. OnOK reads m_nRange from the
  // combo again, so the combo's selection decides in the end.
  if (ruledlg::PickRange(*this, kinds, m_arrPickedIds, m_comboRange, pending) == RTNORM && !pending) m_nRange = 1;
}

void CDlgAutoGL_Main::OnOK() {
  if (!UpdateData(TRUE)) return;
  // Only the array is trimmed, not the list, because the dialog closes right after. Going
  // backwards keeps the remaining indices valid.
  for (INT_PTR i = m_arrConditions.GetSize() - 1; i >= 0; --i)
    if (CYvComponentManager::Instance()->GetComType(m_arrConditions[i].componentId) != kLintelType) m_arrConditions.RemoveAt(i);
  EndDialog(IDOK);
}
