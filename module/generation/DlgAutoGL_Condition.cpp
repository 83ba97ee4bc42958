// The lintel rule dialog: loading a rule, the zone buttons, the property window and building
// the rule on OK.
#include "generation/DlgAutoGL_Condition.h"

#include "KxLogicDataOpr/UIFunction.h"
#include "generation/RuleDialogSupport.h"
#include "mfc/CDataExchange.h"
#include "resources/LiangResource.h"

namespace {
// Edits a private copy of one lintel rule. For a modify, SetCondition fills the members before the
// window exists and OnInitDialog then shows them; the zone buttons change m_arrZones while the
// dialog is open. OnOK checks the input by building a trial rule, and the caller calls
// BuildCondition again after DoModal to get the real one. What BuildCondition needs must therefore
// be in members, not just in controls.
constexpr int kLintelType = 106;
}

BEGIN_MESSAGE_MAP(CDlgAutoGL_Condition, CAcUiDialog)
  ON_BN_CLICKED(IDC_BTN_PROPERTIES, &CDlgAutoGL_Condition::OnProperties)
  ON_BN_CLICKED(IDC_BTN_ADD, &CDlgAutoGL_Condition::OnAddZone)
  ON_BN_CLICKED(IDC_BTN_DELETE, &CDlgAutoGL_Condition::OnDeleteZone)
END_MESSAGE_MAP()

CDlgAutoGL_Condition::CDlgAutoGL_Condition(CWnd* parent) : CAcUiDialog(IDD, parent) {}

void CDlgAutoGL_Condition::DoDataExchange(CDataExchange* dx) {
  CAcUiDialog::DoDataExchange(dx);
  // The first exchange, run by the base OnInitDialog, attaches the control members; before that
  // the list and combo can't be used.
  DDX_Control(dx, IDC_LIST_ZONES, m_listZones);
  DDX_Control(dx, IDC_COMBO_GLCOMPONENT, m_comboComponent);
  DDX_Check(dx, IDC_CHECK_DOOR, m_bDoor);
  DDX_Check(dx, IDC_CHECK_WINDOW, m_bWindow);
  DDX_Check(dx, IDC_CHECK_WALLHOLE, m_bWallHole);
  DDX_Check(dx, IDC_CHECK_BAYWINDOW, m_bBayWindow);
  DDX_Check(dx, IDC_CHECK_NICHE, m_bNiche);
  DDX_Text(dx, IDC_EDIT_ZONEMAX, m_strMax);
  DDX_Text(dx, IDC_EDIT_ZONEMIN, m_strMin);
  DDX_CBIndex(dx, IDC_COMBO_ZONEMINOP, m_nMinOp);
  DDX_CBIndex(dx, IDC_COMBO_ZONEMAXOP, m_nMaxOp);
}

int CDlgAutoGL_Condition::SetCondition(const CCondition_AutoGL& rule) {
  m_bEditMode = 1;
  m_nComponentId = rule.componentId;
  m_arrZones.Copy(rule.zones);
  // The flags start at 1 for a new rule, so they are cleared before the rule's own types set them
  // again.
  m_bDoor = m_bWindow = m_bWallHole = m_bBayWindow = m_bNiche = 0;
  for (int type : rule.hostTypes) {
    if (type == 601) m_bDoor = 1;
    else if (type == 602) m_bWindow = 1;
    else if (type == 603) m_bWallHole = 1;
    else if (type == 604 || type == 605) m_bBayWindow = 1;
    else if (type == 607) m_bNiche = 1;
  }
  return 1;
}

BOOL CDlgAutoGL_Condition::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  // The combo must have its entries before ShowCondition can select the rule's component in it.
  FillComponentCombo();
  if (m_bEditMode) ShowCondition();
  return TRUE;
}

void CDlgAutoGL_Condition::FillComponentCombo() { ruledlg::FillComponentCombo(m_comboComponent, kLintelType); }

void CDlgAutoGL_Condition::ShowCondition() {
  ruledlg::SelectComponent(m_comboComponent, m_nComponentId);
  ruledlg::ListZones(m_listZones, m_arrZones);
}

void CDlgAutoGL_Condition::OnProperties() { ruledlg::OpenProperties(*this, kLintelType, m_comboComponent); }

void CDlgAutoGL_Condition::OnAddZone() {
  // Brings the typed bounds and the chosen operators into the members that AddZone reads.
  if (!UpdateData(TRUE)) return;
  ruledlg::AddZone(m_strMin, m_strMax, m_nMinOp, m_nMaxOp, m_listZones, m_arrZones);
}

void CDlgAutoGL_Condition::OnDeleteZone() { ruledlg::DeleteSelectedZone(m_listZones, m_arrZones); }

void CDlgAutoGL_Condition::OnOK() {
  if (!UpdateData(TRUE)) return;
  const int sel = m_comboComponent.GetCurSel();
  if (sel < 0) {
    UIFunction::KXMessageBox(L"没有过梁类型", L"", 0);
    return;
  }
  // Stored before the trial build, which copies m_nComponentId into the rule.
  m_nComponentId = static_cast<int>(m_comboComponent.GetItemData(sel));
  // The trial is thrown away; it only decides whether the dialog may close. On a failure
  // BuildCondition has shown its message and the window stays open with the input kept.
  CCondition_AutoGL trial;
  if (BuildCondition(trial)) EndDialog(IDOK);
}

int CDlgAutoGL_Condition::BuildCondition(CCondition_AutoGL& rule) {
  // After the window closed the combo is gone; the component was taken from it on OK.
  if (m_comboComponent.GetSafeHwnd() && m_comboComponent.GetCurSel() < 0) {
    UIFunction::KXMessageBox(L"没有选择过梁类型", L"", 0);
    return 0;
  }
  AcArray<int> types;
  if (m_bDoor) types.append(601);
  if (m_bWindow) types.append(602);
  if (m_bWallHole) types.append(603);
  // One check box stands for both 604 and 605, so they are written together, and SetCondition sets
  // the box when it meets either.
  if (m_bBayWindow) {
    types.append(604);
    types.append(605);
  }
  if (m_bNiche) types.append(607);
  if (types.isEmpty()) {
    UIFunction::KXMessageBox(L"没有选择洞类型", L"", 0);
    return 0;
  }
  rule.componentId = m_nComponentId;
  rule.zones.Copy(m_arrZones);
  rule.hostTypes = types;
  // Merges the rule's copy; m_arrZones keeps the zones as they were entered, so a second build
  // starts from the same input.
  rule.MergeZones();
  if (m_arrZones.GetSize() == 0) {
    UIFunction::KXMessageBox(L"没有洞口宽度范围", L"", 0);
    return 0;
  }
  return 1;
}
