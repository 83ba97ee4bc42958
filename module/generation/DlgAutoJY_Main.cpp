// The automatic-haunch dialog.
#include "generation/DlgAutoJY_Main.h"

#include "KxComponentsService/KXUI_Context.h"
#include "KxLogicKernel/GjSelBase.h"
#include "KxLogicKernel/RegistOpSingle.h"
#include "KxProjectDb/ComponentsContainer.h"
#include "KxProjectDb/YvComponentManager.h"
#include "KxYvUI/YVUIFunction.h"
#include "arx/ed/AdsTypes.h"
#include "arx/ed/Editor.h"
#include "mfc/CDataExchange.h"
#include "mfc/MessageBox.h"
#include "resources/LiangResource.h"

IMPLEMENT_DYNAMIC(CDlgAutoJY_Main, CAcUiDialog)

BEGIN_MESSAGE_MAP(CDlgAutoJY_Main, CAcUiDialog)
  ON_BN_CLICKED(IDC_BTN_JY_ADD, &CDlgAutoJY_Main::OnAdd)
  ON_BN_CLICKED(IDC_BTN_JY_PICK, &CDlgAutoJY_Main::OnPickRange)
  ON_BN_CLICKED(IDC_BTN_JY_DELETE, &CDlgAutoJY_Main::OnDelete)
  ON_BN_CLICKED(IDC_BTN_JY_MODIFY, &CDlgAutoJY_Main::OnModify)
  ON_BN_CLICKED(IDC_BTN_JY_PROPERTY, &CDlgAutoJY_Main::OnProperty)
  ON_CBN_SELCHANGE(IDC_COMBO_JY_RANGE, &CDlgAutoJY_Main::OnRangeChanged)
END_MESSAGE_MAP()

namespace {
const wchar_t* const kWholeDrawing = L"整个图形";
const wchar_t* const kCurrentSelection = L"当前选择";
}  // namespace

CDlgAutoJY_Main::CDlgAutoJY_Main(CWnd* parent) : CAcUiDialog(IDD, parent) {}

CString CDlgAutoJY_Main::HaunchFormText(int comId) {
  switch (CComponentsContainer::GetComParms_VectorID(comId)) {
    case 11401: return CString(L"T1型加腋");
    case 11402: return CString(L"T2型加腋");
    case 11403: return CString(L"一字型加腋");
    case 11404: return CString(L"十字型加腋");
    case 11405: return CString(L"L型加腋");
    default: return CString();
  }
}

int CDlgAutoJY_Main::GetHaunchIds(AcArray<int>& out) const {
  out = m_arrJiaYeComIds;
  return out.isEmpty() ? 0 : 1;
}

int CDlgAutoJY_Main::HasSameForm(int comId) const {
  const CString form = HaunchFormText(comId);
  for (int i = 0; i < m_arrJiaYeComIds.length(); ++i)
    if (HaunchFormText(m_arrJiaYeComIds[i]) == form) return 1;
  return 0;
}

void CDlgAutoJY_Main::DoDataExchange(CDataExchange* dx) {
  CAcUiDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_COMBO_JY_RANGE, m_comboRange);
  DDX_Control(dx, IDC_LIST_JY_COMPONENTS, m_listComponents);
  DDX_Control(dx, IDC_BTN_JY_PICK, m_btnPick);
}

BOOL CDlgAutoJY_Main::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  m_btnPick.AutoLoad();
  m_arrJiaYeComIds.removeAll();
  m_nRange = 0;
  if (m_comboRange.GetCount() == 1) m_comboRange.SetCurSel(0);
  m_listComponents.SetExtendedStyle(m_listComponents.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  m_listComponents.InsertColumn(0, L"构件名称", LVCFMT_CENTER, 140);
  m_listComponents.InsertColumn(1, L"类型描述", LVCFMT_CENTER, 150);
  UpdateData(FALSE);
  return TRUE;
}

void CDlgAutoJY_Main::RebuildList() {
  m_listComponents.DeleteAllItems();
  for (int i = 0; i < m_arrJiaYeComIds.length(); ++i) {
    CString name;
    CYvComponentManager::Instance()->GetComName(m_arrJiaYeComIds[i], name);
    const int row = m_listComponents.InsertItem(i, name);
    m_listComponents.SetItemText(row, 1, HaunchFormText(m_arrJiaYeComIds[i]));
  }
}

void CDlgAutoJY_Main::OnAdd() {
  int chosen = 0;
  if (YV_UIFunction::ShowCurComIDVector(CYvComponentManager::Instance()->GetCurComID(), chosen)) {
    if (HasSameForm(chosen)) AfxMessageBox(HaunchFormText(chosen) + L"已存在,同形式加腋不能重复选", MB_OK);
    else m_arrJiaYeComIds.append(chosen);
  }
  RebuildList();
}

void CDlgAutoJY_Main::OnDelete() {
  AcArray<int> rows;
  POSITION pos = m_listComponents.GetFirstSelectedItemPosition();
  while (pos) rows.append(m_listComponents.GetNextSelectedItem(pos));
  for (int i = rows.length() - 1; i >= 0; --i) {
    m_listComponents.DeleteItem(rows[i]);
    if (rows[i] < m_arrJiaYeComIds.length()) m_arrJiaYeComIds.removeAt(rows[i]);
  }
}

void CDlgAutoJY_Main::OnModify() {
  const int row = m_listComponents.GetNextItem(-1, LVNI_SELECTED);
  if (row < 0 || row >= m_arrJiaYeComIds.length()) return;
  const int comId = m_arrJiaYeComIds[row];
  int chosen = -1;
  CKXUI_Context::GetSelectVectorDlg(comId, CComponentsContainer::GetComParms_VectorID(comId), chosen, 1);
  // The window may have given the component another section form: the row shows what it is
  // now, and stays selected.
  RebuildList();
  m_listComponents.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
}

void CDlgAutoJY_Main::OnProperty() {
  const int row = m_listComponents.GetNextItem(-1, LVNI_SELECTED);
  if (row < 0 || row >= m_arrJiaYeComIds.length()) return;
  const int comId = m_arrJiaYeComIds[row];
  CKXUI_Context::Open_GJXX(comId, CYvComponentManager::Instance()->GetComType(comId));
}

void CDlgAutoJY_Main::OnPickRange() {
  const AcArray<CGjOp*> ops = CRegistOpSingle::GetMe(AcArray<int>{1});
  BeginEditorCommand();
  CGjSelBase sel;
  sel.SetSelPromp(L"\n 请选择区域:");
  sel.SetGjOp(ops);
  sel.SetFilterComTypeArr(AcArray<int>{201});
  const int rc = sel.DoUserMultiSel();
  CompleteEditorCommand(TRUE);
  if (acedIsInputPending()) {
    EndDialog(IDCANCEL);
    return;
  }
  if (rc != RTNORM) return;
  sel.GetSelIdArr(m_arrPickedIds);
  if (m_comboRange.GetCount() < 2) m_comboRange.InsertString(m_comboRange.GetCount(), kCurrentSelection);
  m_comboRange.SetCurSel(1);
  m_nRange = 1;
}

void CDlgAutoJY_Main::OnRangeChanged() {
  // The range follows the combo: choosing the whole drawing again after a pick means it.
  const int sel = m_comboRange.GetCurSel();
  if (sel == 0 || (sel == 1 && m_comboRange.GetCount() >= 2)) m_nRange = sel;
}
