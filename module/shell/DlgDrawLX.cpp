// The drawing bar and its live hand-over of the two texts to the running jig.
#include "shell/DlgDrawLX.h"

#include "KxLogicKernel/KxEntJig.h"
#include "mfc/CDataExchange.h"
#include "resources/LiangResource.h"
#include "shell/DlgBG.h"

IMPLEMENT_DYNAMIC(CDlgDrawLX, CKxDialogBase)

BEGIN_MESSAGE_MAP(CDlgDrawLX, CKxDialogBase)
  ON_CBN_EDITCHANGE(IDC_COMBO_LEFTDIST, &CDlgDrawLX::OnEditChangeLeftDist)
  ON_CBN_SELCHANGE(IDC_COMBO_LEFTDIST, &CDlgDrawLX::OnSelChangeLeftDist)
  ON_NOTIFY(NM_THEMECHANGED, IDC_COMBO_LEFTDIST, &CDlgDrawLX::OnThemeChangedLeftDist)
  ON_CBN_EDITCHANGE(IDC_COMBO_DINGBG, &CDlgDrawLX::OnEditChangeDingBG)
  ON_CBN_SELCHANGE(IDC_COMBO_DINGBG, &CDlgDrawLX::OnSelChangeDingBG)
  ON_NOTIFY(NM_THEMECHANGED, IDC_COMBO_DINGBG, &CDlgDrawLX::OnThemeChangedDingBG)
END_MESSAGE_MAP()

namespace {
constexpr const wchar_t* kFollowProp = L"随属性";

// The item the user chose, copied into the bar's text; false when nothing is selected.
bool TakeSelection(CComboBox& box, CString& text) {
  const int index = static_cast<int>(box.SendMessage(CB_GETCURSEL));
  if (index == CB_ERR) return false;
  box.GetLBText(index, text);
  return true;
}
}  // namespace

CDlgDrawLX::CDlgDrawLX(CWnd* parent) : CKxDialogBase(IDD_DLG_DRAWLX, parent) {}

void CDlgDrawLX::DoDataExchange(CDataExchange* dx) {
  CKxDialogBase::DoDataExchange(dx);
  DDX_Text(dx, IDC_STATIC_DINGBG, m_strLabel);
  DDX_Control(dx, IDC_COMBO_LEFTDIST, m_cbLeftDist);
  DDX_Control(dx, IDC_COMBO_DINGBG, m_cbDingBG);
  DDX_CBString(dx, IDC_COMBO_DINGBG, m_strDingBG);
  DDX_CBString(dx, IDC_COMBO_LEFTDIST, m_strLeftDist);
}

int CDlgDrawLX::IsDingBGFollowProp() const { return m_strDingBG == kFollowProp ? 1 : 0; }

int CDlgDrawLX::GetDingBG(double& value) const { return ParseBarElevation(m_strDingBG, value); }

CString CDlgDrawLX::GetLeftDistText() const {
  CString text = m_strLeftDist;
  text.Trim();
  return text;
}

// The texts go to the updater untrimmed and unparsed: the jig reads them as the user typed them,
// and each drawing pass hands over the trimmed and parsed values itself.
void CDlgDrawLX::OnEditChangeLeftDist() {
  UpdateData(TRUE);
  CKxEntJig::CUpdate::Instance()->SetLeftDist(m_strLeftDist);
}

void CDlgDrawLX::OnSelChangeLeftDist() {
  if (!TakeSelection(m_cbLeftDist, m_strLeftDist)) return;
  CKxEntJig::CUpdate::Instance()->SetLeftDist(m_strLeftDist);
}

void CDlgDrawLX::OnThemeChangedLeftDist(NMHDR*, LRESULT* result) {
  OnEditChangeLeftDist();
  *result = 0;
}

void CDlgDrawLX::OnEditChangeDingBG() {
  UpdateData(TRUE);
  CKxEntJig::CUpdate::Instance()->SetDingBG(m_strDingBG);
}

void CDlgDrawLX::OnSelChangeDingBG() {
  if (!TakeSelection(m_cbDingBG, m_strDingBG)) return;
  CKxEntJig::CUpdate::Instance()->SetDingBG(m_strDingBG);
}

void CDlgDrawLX::OnThemeChangedDingBG(NMHDR*, LRESULT* result) {
  OnEditChangeDingBG();
  *result = 0;
}
