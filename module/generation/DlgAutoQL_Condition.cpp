// The ring-beam rule dialog: loading a rule, the zone buttons, the property window and building
// the rule on OK.
#include "generation/DlgAutoQL_Condition.h"

#include "KxBaseClass/KxCommon.h"
#include "KxLogicDataOpr/UIFunction.h"
#include "generation/RuleDialogSupport.h"
#include "mfc/CDataExchange.h"
#include "resources/LiangResource.h"

namespace {
// Edits one rule in members that outlive the window. SetCondition fills them before DoModal, the
// base OnInitDialog shows them, and OnOK reads the controls back and closes only when a trial
// BuildCondition succeeds. The caller then runs BuildCondition a second time, after the window has
// gone, to fetch the rule, so what that method needs must already sit in members.
constexpr int kRingBeamType = 105;
constexpr const wchar_t* kFollowProp = L"随属性";
}  // namespace

BEGIN_MESSAGE_MAP(CDlgAutoQL_Condition, CAcUiDialog)
  ON_BN_CLICKED(IDC_BTN_PROPERTIES, &CDlgAutoQL_Condition::OnProperties)
  ON_BN_CLICKED(IDC_BTN_ADD, &CDlgAutoQL_Condition::OnAddZone)
  ON_BN_CLICKED(IDC_BTN_DELETE, &CDlgAutoQL_Condition::OnDeleteZone)
END_MESSAGE_MAP()

CDlgAutoQL_Condition::CDlgAutoQL_Condition(CWnd* parent) : CAcUiDialog(IDD, parent) {}

void CDlgAutoQL_Condition::DoDataExchange(CDataExchange* dx) {
  CAcUiDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_LIST_ZONES, m_listZones);
  DDX_Control(dx, IDC_COMBO_QLCOMPONENT, m_comboComponent);
  DDX_Check(dx, IDC_CHECK_BRICKOUTER, m_bBrickOuter);
  DDX_Check(dx, IDC_CHECK_BRICKINNER, m_bBrickInner);
  DDX_Check(dx, IDC_CHECK_PARTITIONWALL, m_bPartition);
  DDX_Check(dx, IDC_CHECK_CURTAINWALL, m_bCurtain);
  DDX_Text(dx, IDC_EDIT_ZONEMAX, m_strMax);
  DDX_Text(dx, IDC_EDIT_ZONEMIN, m_strMin);
  DDX_CBIndex(dx, IDC_COMBO_ZONEMINOP, m_nMinOp);
  DDX_CBIndex(dx, IDC_COMBO_ZONEMAXOP, m_nMaxOp);
  DDX_CBString(dx, IDC_COMBO_QLELEVATION, m_strElevation);
}

// Call it before DoModal: it only sets members, and OnInitDialog brings them to the controls.
int CDlgAutoQL_Condition::SetCondition(const CCondition_AutoQL& rule) {
  m_bEditMode = 1;
  m_nComponentId = rule.componentId;
  m_arrZones.Copy(rule.zones);
  // The four flags start at 1 in a new dialog, so they are cleared before hostTypes sets its own:
  // {304, 307} leaves just m_bBrickOuter and m_bPartition on.
  m_bBrickOuter = m_bBrickInner = m_bPartition = m_bCurtain = 0;
  for (int type : rule.hostTypes) {
    if (type == 304) m_bBrickOuter = 1;
    else if (type == 305) m_bBrickInner = 1;
    else if (type == 307) m_bPartition = 1;
    else if (type == 309) m_bCurtain = 1;
  }
  m_strElevation = rule.ElevationOrEmpty();
  if (m_strElevation.IsEmpty()) m_strElevation = kFollowProp;
  return 1;
}

BOOL CDlgAutoQL_Condition::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  // The combo is attached by DDX_Control during the base call, and its rows must exist before
  // SelectComponent looks for m_nComponentId.
  FillQLCombo();
  if (m_bEditMode) {
    ruledlg::SelectComponent(m_comboComponent, m_nComponentId);
    ruledlg::ListZones(m_listZones, m_arrZones);
  }
  return TRUE;
}

void CDlgAutoQL_Condition::FillQLCombo() { ruledlg::FillComponentCombo(m_comboComponent, kRingBeamType); }

void CDlgAutoQL_Condition::OnProperties() { ruledlg::OpenProperties(*this, kRingBeamType, m_comboComponent); }

void CDlgAutoQL_Condition::OnAddZone() {
  // The limits and operators are read from the controls first; a failed exchange adds no zone.
  if (!UpdateData(TRUE)) return;
  ruledlg::AddZone(m_strMin, m_strMax, m_nMinOp, m_nMaxOp, m_listZones, m_arrZones);
}

void CDlgAutoQL_Condition::OnDeleteZone() { ruledlg::DeleteSelectedZone(m_listZones, m_arrZones); }

void CDlgAutoQL_Condition::OnOK() {
  if (!UpdateData(TRUE)) return;
  const int sel = m_comboComponent.GetCurSel();
  if (sel < 0) {
    UIFunction::KXMessageBox(L"没有选择圈梁类型", L"", 0);
    return;
  }
  // Kept in a member now, because the combo cannot be read once the window is gone.
  m_nComponentId = static_cast<int>(m_comboComponent.GetItemData(sel));
  // The trial rule is thrown away; a failed build has shown its message and leaves the dialog open
  // for correction.
  CCondition_AutoQL trial;
  if (BuildCondition(trial)) EndDialog(IDOK);
}

int CDlgAutoQL_Condition::BuildCondition(CCondition_AutoQL& rule) {
  // After DoModal the combo has no window, so this test is skipped and the id stored by OnOK
  // counts.
  if (m_comboComponent.GetSafeHwnd() && m_comboComponent.GetCurSel() < 0) {
    UIFunction::KXMessageBox(L"没有选择圈梁类型", L"", 0);
    return 0;
  }
  AcArray<int> types;
  if (m_bBrickOuter) types.append(304);
  if (m_bBrickInner) types.append(305);
  if (m_bPartition) types.append(307);
  if (m_bCurtain) types.append(309);
  if (types.isEmpty()) {
    UIFunction::KXMessageBox(L"没有选择墙类别", L"", 0);
    return 0;
  }
  rule.componentId = m_nComponentId;
  rule.zones.Copy(m_arrZones);
  rule.hostTypes = types;
  // Merging works on the rule's copy, so m_arrZones stays as it was for the second build.
  rule.MergeZones();
  if (m_arrZones.GetSize() == 0) {
    UIFunction::KXMessageBox(L"没有墙高度范围", L"", 0);
    return 0;
  }
  // The elevation is a number or "随属性"; any other text is a typing slip, not a wish to
  // follow the component.
  CString elevation = m_strElevation;
  // Trimming comes first, so blanks around the text neither break the comparison nor reach the
  // rule.
  elevation.Trim();
  if (elevation != kFollowProp && !kxcommon::IsNumeric(elevation)) {
    UIFunction::KXMessageBox(L"标高输入的格式不对", L"", 0);
    return 0;
  }
  rule.elevation = elevation;
  return 1;
}
