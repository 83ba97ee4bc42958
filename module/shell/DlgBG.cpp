// The elevation bar and the elevation-text rule of the bars.
#include "shell/DlgBG.h"

#include "KxBaseClass/KxCommon.h"
#include "mfc/CDataExchange.h"
#include "mfc/Crt.h"
#include "resources/LiangResource.h"

// Turns the elevation box's text into a number: the data exchange copies the box into m_strBG, and
// GetBG and IsFollowProp read that copy, not the control.
IMPLEMENT_DYNAMIC(CDlgBG, CKxDialogBase)

namespace {
constexpr const wchar_t* kFollowProp = L"随属性";
}  // namespace

int ParseBarElevation(const CString& text, double& value) {
  // The keyword must match without trimming; the caller then gets -1 as value, and IsFollowProp
  // makes the same comparison without parsing.
  if (text == kFollowProp) {
    value = -1;
    return 1;
  }
  if (kxcommon::IsNumeric(text.GetString())) {
    value = _wtof(text.GetString());
    return 1;
  }
  return 0;
}

CDlgBG::CDlgBG(CWnd* parent) : CKxDialogBase(IDD_DLG_BG, parent) {}

void CDlgBG::DoDataExchange(CDataExchange* dx) {
  CKxDialogBase::DoDataExchange(dx);
  DDX_Control(dx, IDC_COMBO_BG, m_cbBG);
  DDX_CBString(dx, IDC_COMBO_BG, m_strBG);
}

int CDlgBG::IsFollowProp() const { return m_strBG == kFollowProp ? 1 : 0; }

int CDlgBG::GetBG(double& value) const { return ParseBarElevation(m_strBG, value); }
