// The section dialog: the rectangular beams of a pick, their section typed or the component's.
#include "shell/DlgBJM.h"

#include "KxBaseClass/KxCommon.h"
#include "KxLogicDataOpr/UIFunction.h"
#include "KxLogicKernel/GjSelBase.h"
#include "KxLogicKernel/RegistOpSingle.h"
#include "KxProjectDb/ComponentsContainer.h"
#include "KxRegInfoOpr/FrtChk.h"
#include "arx/ed/AdsTypes.h"
#include "arx/ed/Editor.h"
#include "logic/CompLogicLiang.h"
#include "mfc/CDataExchange.h"
#include "mfc/Crt.h"
#include "resources/LiangResource.h"
#include "shell/LiangQuery.h"

// Edits the section of the rectangular beams held in m_liangs. SetLiangs or a pick in the drawing
// supplies the ids, FillFromLiangs drops the non-rectangular ones and shows the first beam's size,
// and OnApply has CCompLogicLiang reset the section or set the typed one. SetLiangs belongs before
// the dialog opens, since its ids are filtered in OnInitDialog.
IMPLEMENT_DYNAMIC(CDlgBJM, CAcUiDialog)

BEGIN_MESSAGE_MAP(CDlgBJM, CAcUiDialog)
  ON_BN_CLICKED(IDC_BTN_SELLIANG, &CDlgBJM::OnSelectLiang)
  ON_BN_CLICKED(IDC_BTN_APPLY, &CDlgBJM::OnApply)
  ON_BN_CLICKED(IDC_CHECK_FOLLOWPROP, &CDlgBJM::OnCheckFollowProp)
  ON_EN_CHANGE(IDC_EDIT_HEIGHT, &CDlgBJM::OnChangeHeight)
  ON_EN_CHANGE(IDC_EDIT_WIDTH, &CDlgBJM::OnChangeWidth)
END_MESSAGE_MAP()

CDlgBJM::CDlgBJM(CWnd* parent) : CAcUiDialog(IDD_DLG_BJM, parent) {}
CDlgBJM::~CDlgBJM() = default;

void CDlgBJM::DoDataExchange(CDataExchange* dx) {
  CAcUiDialog::DoDataExchange(dx);
  DDX_Text(dx, IDC_EDIT_HEIGHT, m_strHeight);
  DDX_Text(dx, IDC_EDIT_WIDTH, m_strWidth);
  DDX_Text(dx, IDC_STATIC_BJMCOUNT, m_strLabel);
  DDX_Check(dx, IDC_CHECK_FOLLOWPROP, m_bFollowProp);
}

void CDlgBJM::SetLiangs(const AcArray<AcDbObjectId>& ids) { m_liangs = ids; }

int CDlgBJM::IsRectLiang(AcDbObjectId beam) {
  int comId = 0;
  if (!GetLiangComId(beam, comId)) return 0;
  int flag = 1;
  CComponentsContainer::CheckVectorMode(comId, flag);
  return flag;
}

int CDlgBJM::FillFromLiangs(const AcArray<AcDbObjectId>& beams) {
  // A copy is needed because OnInitDialog passes m_liangs itself. The loop runs from the end since
  // removeAt shifts later items down: removing index 1 of 4 moves only 2 and 3, both tested
  // already.
  AcArray<AcDbObjectId> kept = beams;
  for (int i = kept.length() - 1; i >= 0; --i)
    if (!IsRectLiang(kept[i])) kept.removeAt(i);
  m_liangs = kept;
  // With no beam left the two texts keep their last values, 650 and 250 at first, and the label
  // shows 0.
  if (!m_liangs.isEmpty()) {
    m_strHeight = kxcommon::SimpleStr(CCompLogicLiang::Instance()->GetHeight(m_liangs[0]), 3);
    m_strWidth = kxcommon::SimpleStr(CCompLogicLiang::Instance()->GetWidth(m_liangs[0]), 3);
  }
  m_strLabel.Format(L"已选中%d个矩形梁", m_liangs.length());
  UpdateData(FALSE);
  return 1;
}

BOOL CDlgBJM::OnInitDialog() {
  CDialog::OnInitDialog();
  return FillFromLiangs(m_liangs);
}

void CDlgBJM::OnSelectLiang() {
  // Each way out must complete the editor command, or the dialog would not come back; a cancelled
  // pick keeps the old beams.
  BeginEditorCommand();
  CGjSelBase sel;
  sel.SetGjOp(CRegistOpSingle::GetMe(CRegistOpSingle::eOpPTLiang));
  sel.SetSelPromp(L"\n请选择梁(非圈梁过梁):");
  if (sel.DoUserMultiSel() != RTNORM) {
    CompleteEditorCommand(TRUE);
    return;
  }
  AcArray<AcDbObjectId> picked;
  sel.GetSelIdArr(picked);
  CompleteEditorCommand(TRUE);
  // Pending input means another command is waiting, so the dialog closes without taking the pick.
  if (acedIsInputPending()) {
    OnCancel();
    return;
  }
  FillFromLiangs(picked);
}

void CDlgBJM::OnApply() {
  UpdateData(TRUE);
  // The component's section needs no typed values: texts left in the disabled boxes do not
  // stand in the way.
  if (m_bFollowProp) {
    CCompLogicLiang::Instance()->ResetLiangJM(m_liangs);
    return;
  }
  CString detail;
  if (!FrtChk::IsLargeThan(m_strHeight, 0.0, L"", detail)) {
    UIFunction::KXMessageBox(CString(L"\n 输入的高度不符合格式:\n ") + detail, L"", 64);
    return;
  }
  if (!FrtChk::IsLargeThan(m_strWidth, 0.0, L"", detail)) {
    UIFunction::KXMessageBox(CString(L"\n 输入的宽度不符合格式:\n") + detail, L"", 64);
    return;
  }
  const double height = _wtof(m_strHeight.GetString());
  const double width = _wtof(m_strWidth.GetString());
  // SetLiangJM takes the width first; both are doubles, so a swap would compile unnoticed.
  CCompLogicLiang::Instance()->SetLiangJM(m_liangs, width, height);
}

void CDlgBJM::OnOK() {
  OnApply();
  CAcUiDialog::OnOK();
}

void CDlgBJM::OnCheckFollowProp() {
  CWnd* box = GetDlgItem(IDC_CHECK_FOLLOWPROP);
  // Asks the control directly, so the typed texts are not exchanged here; a missing box counts as
  // unticked.
  m_bFollowProp = box && box->SendMessage(BM_GETCHECK) == BST_CHECKED ? 1 : 0;
  if (CWnd* h = GetDlgItem(IDC_EDIT_HEIGHT)) h->EnableWindow(m_bFollowProp == 0);
  if (CWnd* w = GetDlgItem(IDC_EDIT_WIDTH)) w->EnableWindow(m_bFollowProp == 0);
}
