// The joint-zone settings dialog.
#include "generation/DlgAuto_JD_HighTQD.h"

#include <cmath>
#include <string>

#include "KxBaseClass/KxCommon.h"
#include "KxCommonUI/FaceRecorder.h"
#include "KxLogicDataOpr/UIFunction.h"
#include "KxLogicKernel/GjSelBase.h"
#include "KxRegInfoOpr/KxRegOpr.h"
#include "arx/Acad.h"
#include "arx/ed/Editor.h"
#include "mfc/CDataExchange.h"
#include "mfc/Crt.h"

// Collects the joint-zone settings and remembers them in a CFaceRecorder store. OnInitDialog loads
// the store into controls and members; OnOK checks the typed texts, reads them into the members,
// turns an angle into a projection width and saves. After OK, m_strProjectWidth therefore holds
// the slope in either mode. The range and the picked beams are not stored and start over at each
// opening.
IMPLEMENT_DYNAMIC(CDlgAuto_JD_HighTQD, CAcUiDialog)

BEGIN_MESSAGE_MAP(CDlgAuto_JD_HighTQD, CAcUiDialog)
ON_BN_CLICKED(IDC_RADIO_JD_PROJECT, &CDlgAuto_JD_HighTQD::OnProjectMode)
ON_BN_CLICKED(IDC_RADIO_JD_ANGLE, &CDlgAuto_JD_HighTQD::OnAngleMode)
ON_BN_CLICKED(IDC_BTN_JD_PICKRANGE, &CDlgAuto_JD_HighTQD::OnPickRange)
ON_BN_CLICKED(IDC_BTN_JD_DELETE, &CDlgAuto_JD_HighTQD::OnDelete)
END_MESSAGE_MAP()

CDlgAuto_JD_HighTQD::CDlgAuto_JD_HighTQD(CWnd* parent) : CAcUiDialog(IDD, parent) {}

CDlgAuto_JD_HighTQD::~CDlgAuto_JD_HighTQD() = default;

void CDlgAuto_JD_HighTQD::DoDataExchange(CDataExchange* dx) {
  CAcUiDialog::DoDataExchange(dx);
  DDX_Check(dx, IDC_CHECK_JD_TQ, m_bCheckTQ);
  DDX_Check(dx, IDC_CHECK_JD_TZ, m_bCheckTZ);
  DDX_Text(dx, IDC_EDIT_JD_ANG, m_dAng);
  DDX_Text(dx, IDC_EDIT_JD_PROJECTWIDTH, m_strProjectWidth);
  DDX_Text(dx, IDC_EDIT_JD_TOPWIDTH, m_strTopWidth);
  DDX_Text(dx, IDC_EDIT_JD_SUBTQD, m_nSubTQD);
  DDX_Control(dx, IDC_COMBO_JD_RANGE, m_cmbRange);
  DDX_CBIndex(dx, IDC_COMBO_JD_RANGE, m_nRange);
}

BOOL CDlgAuto_JD_HighTQD::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  m_nRange = 0;
  m_arrLiang.setLogicalLength(0);
  // Only a starting state: LoadSettings sets both radios again, and with nothing stored it chooses
  // angle mode.
  CheckDlgButton(IDC_RADIO_JD_PROJECT, 1);
  CheckDlgButton(IDC_RADIO_JD_ANGLE, 0);
  LoadSettings();
  // The base call showed the members before the reset and the loading, so they are sent to the
  // controls again, with range entry 0.
  UpdateData(FALSE);
  return TRUE;
}

// Reads the radio button and not a member, so ask only while the window exists.
BOOL CDlgAuto_JD_HighTQD::IsProjectMode() const { return IsDlgButtonChecked(IDC_RADIO_JD_PROJECT) ? TRUE : FALSE; }

void CDlgAuto_JD_HighTQD::LoadSettings() {
  CFaceRecorder store(CFaceRecorder::KN_DialogAutoJD_HighTQD);
  // Both support kinds count until the user says otherwise, as the generator's own defaults
  // have it: a first OK then builds zones instead of nothing.
  m_bCheckTQ = store.GetValueAsBOOL(L"bCheckTQ", 1);
  CheckDlgButton(IDC_CHECK_JD_TQ, m_bCheckTQ ? 1 : 0);
  m_bCheckTZ = store.GetValueAsBOOL(L"bCheckTZ", 1);
  CheckDlgButton(IDC_CHECK_JD_TZ, m_bCheckTZ ? 1 : 0);
  const BOOL project = store.GetValueAsBOOL(L"bUseProjectMode", 0);
  // Exactly 1 means project mode; the two calls always leave one radio on and the other off.
  CheckDlgButton(IDC_RADIO_JD_PROJECT, project == 1 ? 1 : 0);
  CheckDlgButton(IDC_RADIO_JD_ANGLE, project == 1 ? 0 : 1);
  const CString sub = store.GetValue(L"SubTQD", L"5", 1000);
  SetDlgItemText(IDC_EDIT_JD_SUBTQD, sub);
  // The fraction is cut off, so a stored "5.9" becomes 5, and the UpdateData in OnInitDialog then
  // shows 5.
  m_nSubTQD = static_cast<int>(_wtof(sub.GetString()));
  m_strTopWidth = store.GetValue(L"TopWidth", L"0.5*h", 1000);
  SetDlgItemText(IDC_EDIT_JD_TOPWIDTH, m_strTopWidth);
  m_strProjectWidth = store.GetValue(L"ProjectWidth", L"h", 1000);
  SetDlgItemText(IDC_EDIT_JD_PROJECTWIDTH, m_strProjectWidth);
  const CString ang = store.GetValue(L"Ang", L"45", 1000);
  SetDlgItemText(IDC_EDIT_JD_ANG, ang);
  m_dAng = _wtof(ang.GetString());
}

// The check boxes and the mode are read from the controls, the other values from the members, so
// it must run after UpdateData(TRUE) and before the window closes.
void CDlgAuto_JD_HighTQD::SaveSettings() {
  CFaceRecorder store(CFaceRecorder::KN_DialogAutoJD_HighTQD);
  store.WriteValue(L"bCheckTQ", kxcommon::SimpleStr(IsDlgButtonChecked(IDC_CHECK_JD_TQ) ? 1 : 0, 3));
  store.WriteValue(L"bCheckTZ", kxcommon::SimpleStr(IsDlgButtonChecked(IDC_CHECK_JD_TZ) ? 1 : 0, 3));
  store.WriteValue(L"bUseProjectMode", kxcommon::SimpleStr(IsProjectMode() ? 1 : 0, 3));
  store.WriteValue(L"SubTQD", kxcommon::SimpleStr(m_nSubTQD, 3));
  store.WriteValue(L"TopWidth", m_strTopWidth);
  store.WriteValue(L"ProjectWidth", m_strProjectWidth);
  store.WriteValue(L"Ang", kxcommon::SimpleStr(m_dAng, 3));
}

// Clears the other radio in code, so the pair stays exclusive however the template groups them.
void CDlgAuto_JD_HighTQD::OnProjectMode() { CheckDlgButton(IDC_RADIO_JD_ANGLE, 0); }

void CDlgAuto_JD_HighTQD::OnAngleMode() { CheckDlgButton(IDC_RADIO_JD_PROJECT, 0); }

void CDlgAuto_JD_HighTQD::OnPickRange() {
  CGjSelBase sel;
  sel.SetSelPromp(L"\n 请选择区域:");
  AcArray<int> types;
  types.append(101);
  types.append(102);
  types.append(113);
  sel.SetFilterComTypeArr(types);
  // The dialog gives way to the drawing between these two calls, so no return may be placed
  // between them.
  BeginEditorCommand();
  const int r = sel.DoUserMultiSel();
  CompleteEditorCommand();
  // Input waiting for the editor ends the dialog as a cancel, and nothing is saved.
  if (acedIsInputPending()) {
    OnCancel();
    return;
  }
  // Only a selection that kept beams replaces the range, so an empty pick never leaves the
  // generator an empty list under "当前选择".
  if (r != RTNORM) return;
  sel.GetSelIdArr(m_arrLiang);
  // Assumes that the combo starts with one entry: the first pick adds entry 1, and later picks
  // reuse it. m_nRange follows at the next UpdateData(TRUE).
  if (m_cmbRange.GetCount() < 2) m_cmbRange.AddString(L"当前选择");
  m_cmbRange.SetCurSel(1);
}

void CDlgAuto_JD_HighTQD::OnDelete() { EndDialog(kResultDelete); }

int CDlgAuto_JD_HighTQD::CheckStrengthDiff(const CString& text) { return CKxRegOpr::CheckValue_Face(2, text.GetString()) ? 1 : 0; }

int CDlgAuto_JD_HighTQD::CheckAngle(const CString& text) {
  if (!CKxRegOpr::CheckValue_Face(6, text.GetString())) return 0;
  const double v = _wtof(text.GetString());
  // Both ends are allowed. The limits keep the angle away from 0, where OnOK would divide by a
  // zero tangent, and from 90, where the width would shrink to nothing.
  return v >= 1 && v <= 89 ? 1 : 0;
}

int CDlgAuto_JD_HighTQD::CheckWidthExpr(const CString& text) {
  std::wstring s = text.GetString();
  if (s == L"h") return 1;
  // A width is a number of millimetres or a number of beam heights ("0.5*h"): one factor of h
  // at the end, so that "2*h*h" is refused.
  if (s.size() >= 2 && s.compare(s.size() - 2, 2, L"*h") == 0) s.erase(s.size() - 2);
  // What is left must pass as a plain number: "0.5*h" is tested as "0.5", and "300" as it stands.
  return CKxRegOpr::CheckValue_Face(7, s.c_str()) ? 1 : 0;
}

// Tests the text now in the control, not the member, so the colour can follow typing before any
// UpdateData.
COLORREF CDlgAuto_JD_HighTQD::OnCtlColor(int id) const {
  CString text;
  GetDlgItemText(id, text);
  int ok = 1;
  switch (id) {
    case IDC_EDIT_JD_TOPWIDTH:
    case IDC_EDIT_JD_PROJECTWIDTH: ok = CheckWidthExpr(text); break;
    case IDC_EDIT_JD_SUBTQD: ok = CheckStrengthDiff(text); break;
    case IDC_EDIT_JD_ANG: ok = CheckAngle(text); break;
    default: break;
  }
  return ok ? 0 : 255;
}

void CDlgAuto_JD_HighTQD::OnOK() {
  CString sub, top, project, ang;
  GetDlgItemText(IDC_EDIT_JD_SUBTQD, sub);
  GetDlgItemText(IDC_EDIT_JD_TOPWIDTH, top);
  GetDlgItemText(IDC_EDIT_JD_PROJECTWIDTH, project);
  GetDlgItemText(IDC_EDIT_JD_ANG, ang);
  // In angle mode the projection width is computed from the angle, so its box is not checked.
  const bool projectMode = IsProjectMode() != 0;
  // The angle is checked in project mode too, because m_dAng is read and saved in both modes.
  if (!CheckStrengthDiff(sub) || !CheckWidthExpr(top) || (projectMode && !CheckWidthExpr(project)) || !CheckAngle(ang)) {
    UIFunction::KXMessageBox(L"红色文本框处输入错误", L"", 64);
    return;
  }
  if (!UpdateData(TRUE)) return;
  if (!projectMode) {
    // The projection is the height divided by the tangent: 45 degrees gives 1 times h, 30 degrees
    // about 1.732 times h.
    m_strProjectWidth = kxcommon::SimpleStr(1 / std::tan(m_dAng * M_PI / 180), 3);
    m_strProjectWidth += L"*h";
  }
  // The base OnOK reads the controls once more, so the computed width must be in its box by then;
  // otherwise the old text would overwrite m_strProjectWidth.
  UpdateData(FALSE);
  SaveSettings();
  CAcUiDialog::OnOK();
}
