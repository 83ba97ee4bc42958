// The rule-based ring-beam dialog: the grid rows and their checks, the components they name,
// the number boxes, the range and the floors, and the settings kept in the value store.
#include "generation/DlgAutoQL.h"

#include <climits>

#include "KxBaseClass/KxCommon.h"
#include "KxCommonUI/FaceRecorder.h"
#include "KxLogicDataOpr/GridFaceManager.h"
#include "KxLogicDataOpr/UIFunction.h"
#include "KxLogicKernel/YvPubFun.h"
#include "KxProjectDb/AccessProject_ComponentsTable.h"
#include "KxProjectDb/ComponentsContainer.h"
#include "KxProjectDb/ProjectVar.h"
#include "KxProjectDb/YvComponentManager.h"
#include "KxRegInfoOpr/KxRegOpr.h"
#include "generation/DataSet_AutoQL.h"
#include "generation/FloorSelectDlg.h"
#include "generation/RuleDialogSupport.h"
#include "mfc/CDataExchange.h"
#include "mfc/Crt.h"
#include "resources/LiangResource.h"
#include "shell/LiangApp.h"

IMPLEMENT_DYNAMIC(CDlgAutoQL, CAcUiDialog)

BEGIN_MESSAGE_MAP(CDlgAutoQL, CAcUiDialog)
  ON_BN_CLICKED(IDC_BTN_DELETEROW, &CDlgAutoQL::OnBtnDelete)
  ON_BN_CLICKED(IDC_BTN_NEWROW, &CDlgAutoQL::OnBtnNew)
  ON_MESSAGE(WM_AUTOQL_ADDROW, &CDlgAutoQL::OnAddRowMsg)
  ON_MESSAGE(WM_AUTOQL_ROWDELETED, &CDlgAutoQL::OnRowDeletedMsg)
  ON_NOTIFY(kGridNotifyCellEdit, IDC_GRID_AUTOQL, &CDlgAutoQL::OnGridCellEdit)
  ON_NOTIFY(kGridNotifyCellChanged, IDC_GRID_AUTOQL, &CDlgAutoQL::OnGridCellChanged)
  ON_BN_CLICKED(IDC_BTN_PICKRANGE_QL, &CDlgAutoQL::OnPickRange)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_EDIT_QZLOW2, IDC_EDIT_QZLOW1, &CDlgAutoQL::OnChangeNumberBox)
  ON_CBN_EDITCHANGE(IDC_COMBO_QH, &CDlgAutoQL::OnEditChangeQH)
  ON_CBN_SELCHANGE(IDC_COMBO_QH, &CDlgAutoQL::OnSelChangeQH)
  ON_BN_CLICKED(IDC_BTN_SELECTFLOORS, &CDlgAutoQL::OnSelectFloors)
END_MESSAGE_MAP()

namespace {

const wchar_t* const kAutoName = L"[自动]";
const wchar_t* const kFromWall = L"随墙厚";
const wchar_t* const kDefaultBars = L"2C12";
const wchar_t* const kDefaultStirrups = L"A6@200";
const wchar_t* const kDefaultHeight = L"240";
const wchar_t* const kHalfHeight = L"半高";
const wchar_t* const kHalfOrOpeningTop = L"半高或洞口顶";
const wchar_t* const kStirrupFormat = L"($A6.5@100$)|($A6.5@100/200$)|($LA6.5@100/200$)";
constexpr int kRingBeamType = 105;
constexpr int kColumns = 7;
// The stored rows are read whole: they are written without a bound, so a bound on reading
// would cut the rows beyond it.
constexpr int kGridInfoMax = INT_MAX;

const wchar_t* const* FieldKeys() {
  static const wchar_t* const keys[kColumns] = {g_strAutoQL_bh, g_strAutoQL_qh, g_strAutoQL_B, g_strAutoQL_H,
                                                 g_strAutoQL_sbzj, g_strAutoQL_xbzj, g_strAutoQL_gj};
  return keys;
}

// What a stored cell that fails its check becomes.
const wchar_t* Fallback(int col) {
  static const wchar_t* const values[kColumns] = {kAutoName, L"", kFromWall, kFromWall, kDefaultBars, kDefaultBars, kDefaultStirrups};
  return col >= 0 && col < kColumns ? values[col] : L"";
}

// The settings: the six buttons, then the five boxes with the combo text, in storing order.
struct CheckSetting {
  const wchar_t* key;
  int control;
  int CDlgAutoQL::*member;
};
struct NumberSetting {
  const wchar_t* key;
  int control;
  double CDlgAutoQL::*member;
};
const CheckSetting kChecks[] = {{L"bUseZDGDGENQL", IDC_RADIO_QZHEIGHT, &CDlgAutoQL::m_nUseZDGD},
                                {L"bUseJGGDGDGENQL", IDC_RADIO_QZSPACING, &CDlgAutoQL::m_nUseJGGD},
                                {L"bUsebQHGTTWOTIMEQL", IDC_CHECK_TWICELENGTH, &CDlgAutoQL::m_nUseQHGTTwoTime},
                                {L"bUseWQLDIBGGENQL", IDC_CHECK_OUTERBOTTOM, &CDlgAutoQL::m_nUseWQLDiBG},
                                {L"bUseQDGENQL", IDC_CHECK_WALLTOP, &CDlgAutoQL::m_nUseQD},
                                {L"bUseSQDBQLSSQBX", IDC_CHECK_GABLESLOPE, &CDlgAutoQL::m_nUseSQDBQLSSQBX}};
const wchar_t* const kQZLow1Key = L"dQZLOWVALUE1";
const wchar_t* const kQHKey = L"strQH";
const NumberSetting kNumbersAfterQH[] = {{L"dQZLOWVALUE2", IDC_EDIT_QZLOW2, &CDlgAutoQL::m_dQZLowValue2},
                                         {L"dQHVALUE", IDC_EDIT_QHSPACING, &CDlgAutoQL::m_dQHValue},
                                         {L"dWQLCDIBGVALUE", IDC_EDIT_OUTERBOTTOM, &CDlgAutoQL::m_dWQLCDiBGValue},
                                         {L"dQDLOWVALUE", IDC_EDIT_WALLTOPLOW, &CDlgAutoQL::m_dQDLowValue}};
const wchar_t* const kNumberDefaults[] = {L"4", L"2", L"900", L"4"};
const wchar_t* const kGridInfoKey = L"gridInfo";

constexpr int kNumberBoxes[] = {IDC_EDIT_QZLOW1, IDC_EDIT_QZLOW2, IDC_EDIT_QHSPACING, IDC_EDIT_OUTERBOTTOM, IDC_EDIT_WALLTOPLOW};

}  // namespace

CDlgAutoQL::CDlgAutoQL(CWnd* parent) : CAcUiDialog(IDD, parent), m_pDataSet(new CDataSet_AutoQL) { m_pDataSet->InitFields(); }

CDlgAutoQL::~CDlgAutoQL() {
  // The grid keeps only a pointer to the set; it goes with the dialog that made it.
  m_grid.SetDataSet(nullptr);
  delete m_pDataSet;
}

void CDlgAutoQL::DoDataExchange(CDataExchange* dx) {
  CAcUiDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_GRID_AUTOQL, m_grid);
  DDX_Control(dx, IDC_COMBO_RANGE, m_comboRange);
  DDX_Text(dx, IDC_EDIT_QZLOW1, m_dQZLowValue1);
  DDX_Text(dx, IDC_EDIT_QZLOW2, m_dQZLowValue2);
  DDX_Text(dx, IDC_EDIT_QHSPACING, m_dQHValue);
  DDX_Text(dx, IDC_EDIT_OUTERBOTTOM, m_dWQLCDiBGValue);
  DDX_Text(dx, IDC_EDIT_WALLTOPLOW, m_dQDLowValue);
  DDX_CBString(dx, IDC_COMBO_QH, m_strQH);
}

BOOL CDlgAutoQL::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  m_arrPickedIds.setLogicalLength(0);
  InitCheckFormats();
  LoadSettings();
  InitGrid();
  BindDataSet();
  UpdateData(FALSE);
  return TRUE;
}

void CDlgAutoQL::InitCheckFormats() {
  m_arrCheckFormats.RemoveAll();
  for (const wchar_t* f : {L"", L"$zhengzs$", L"$zhengzs$", L"$zhengzs$", L"($5A6.5+$)", L"($5A6.5+$)", kStirrupFormat})
    m_arrCheckFormats.Add(f);
}

void CDlgAutoQL::LoadSettings() {
  CFaceRecorder store(CFaceRecorder::KN_DialogAutoQL);
  for (const auto& c : kChecks) {
    this->*c.member = store.GetValueAsBOOL(c.key, FALSE) ? 1 : 0;
    SendDlgItemMessage(c.control, BM_SETCHECK, static_cast<WPARAM>(this->*c.member));
  }
  const CString low1 = store.GetValue(kQZLow1Key, L"4", 1000);
  SetDlgItemText(IDC_EDIT_QZLOW1, low1);
  m_dQZLowValue1 = _wtof(low1.GetString());
  m_strQH = store.GetValue(kQHKey, kHalfHeight, 1000);
  SetDlgItemText(IDC_COMBO_QH, m_strQH);
  for (size_t i = 0; i < std::size(kNumbersAfterQH); ++i) {
    const CString text = store.GetValue(kNumbersAfterQH[i].key, kNumberDefaults[i], 1000);
    SetDlgItemText(kNumbersAfterQH[i].control, text);
    this->*kNumbersAfterQH[i].member = _wtof(text.GetString());
  }
  LoadGridInfo(store.GetValue(kGridInfoKey, L"", kGridInfoMax));
}

void CDlgAutoQL::LoadGridInfo(const CString& text) {
  CStringArray rows;
  kxcommon::Split(text, L"\\", rows);
  for (INT_PTR i = 0; i < rows.GetSize(); ++i) {
    CStringArray cells;
    kxcommon::Split(rows[i], L"|", cells);
    const int r = m_pDataSet->InsertRow(m_pDataSet->GetRowCount() + 1);
    for (int j = 0; j < cells.GetSize() && j < m_pDataSet->GetFieldCount(); ++j) {
      int code = 0;
      const CString value = CheckCellValue(j, cells[j], code, r) ? cells[j] : CString(Fallback(j));
      m_pDataSet->SetAsString(r, m_pDataSet->GetFieldName(j).GetString(), value);
    }
  }
}

void CDlgAutoQL::SaveSettings() {
  CFaceRecorder store(CFaceRecorder::KN_DialogAutoQL);
  for (const auto& c : kChecks) {
    this->*c.member = static_cast<int>(SendDlgItemMessage(c.control, BM_GETCHECK));
    store.WriteValue(c.key, kxcommon::CStr(this->*c.member));
  }
  store.WriteValue(kQZLow1Key, kxcommon::CStr(m_dQZLowValue1));
  store.WriteValue(kQHKey, m_strQH);
  for (const auto& n : kNumbersAfterQH) store.WriteValue(n.key, kxcommon::CStr(this->*n.member));
  store.WriteValue(kGridInfoKey, GetGridInfo());
}

CString CDlgAutoQL::GetGridInfo() const {
  CString out;
  for (int r = 1; r <= m_pDataSet->GetRowCount(); ++r) {
    if (r > 1) out += L"\\";
    for (int c = 0; c < m_pDataSet->GetFieldCount(); ++c) {
      if (c > 0) out += L"|";
      out += m_pDataSet->GetAsString(r, c);
    }
  }
  return out;
}

void CDlgAutoQL::InitGrid() {
  const bool plainMode = CProjectVar::Instance()->GetRunMode() == 0;
  if (plainMode) HideRebarColumns();
  m_grid.LoadGridSet(CGridFaceManager::Instance()->GetGridFace(CGridFaceManager::Grid_AutoQL));
  m_grid.SetAllowEdit(TRUE);
  m_grid.SetAlwaysSelected(TRUE);
  if (plainMode)
    for (int c = 0; c < m_grid.GetColCount(); ++c) m_grid.GetColumn(c)->SetWidth(m_grid.GetColumn(c)->GetWidth() + 30);
  SetColumnPickList(0, CString(kAutoName) + L"/" + GetQLComNames());
  SetColumnPickList(1, L"/100/120/200/240");
  SetColumnPickList(2, kFromWall);
  SetColumnPickList(3, kDefaultHeight);
}

void CDlgAutoQL::HideRebarColumns() {
  CStringArray keys;
  keys.Add(g_strAutoQL_sbzj);
  keys.Add(g_strAutoQL_xbzj);
  keys.Add(g_strAutoQL_gj);
  m_grid.HideColumns(keys);
}

void CDlgAutoQL::SetColumnPickList(int col, const CString& text) {
  CStringArray picks;
  kxcommon::Split(text, L"/", picks);
  m_grid.SetPickList(col, picks);
}

CString CDlgAutoQL::GetQLComNames() {
  AcArray<int> ids;
  CStringArray names;
  CAccessProject_ComponentsTable::GetComsListData(CYvComponentManager::Instance()->GetCurFloorID(), kRingBeamType, ids, names);
  m_mapComNames.m_Array.RemoveAll();
  CString joined;
  for (int i = 0; i < ids.length(); ++i) {
    m_mapComNames.Add(names[i], ids[i]);
    if (i > 0) joined += L"/";
    joined += names[i];
  }
  return joined;
}

void CDlgAutoQL::BindDataSet() {
  m_grid.SetDataSet(m_pDataSet);
  if (m_pDataSet->GetRowCount() == 0) AddDefaultRow();
  m_grid.SetDataSet(m_pDataSet);
}

int CDlgAutoQL::SetRowValues(int row, const wchar_t* const values[7]) {
  if (row < 1 || row > m_pDataSet->GetRowCount()) return 0;
  for (int c = 0; c < kColumns; ++c) m_pDataSet->SetAsString(row, FieldKeys()[c], values[c]);
  return 1;
}

int CDlgAutoQL::AddDefaultRow() {
  const int r = m_pDataSet->InsertRow(m_pDataSet->GetRowCount() + 1);
  const wchar_t* const values[kColumns] = {kAutoName, L"", kFromWall, kDefaultHeight, kDefaultBars, kDefaultBars, kDefaultStirrups};
  if (!SetRowValues(r, values)) {
    m_pDataSet->DeleteRow(r);
    return -1;
  }
  m_grid.SetRowCount(m_grid.GetRowCount() + 1);
  m_grid.SetFocus();
  m_grid.Invalidate();
  return r;
}

int CDlgAutoQL::IsNameUsed(const CString& text, int exceptRow) const {
  for (int r = 1; r <= m_pDataSet->GetRowCount(); ++r)
    if (r != exceptRow && m_pDataSet->GetAsString(r, g_strAutoQL_bh).CompareNoCase(text) == 0) return 1;
  return 0;
}

int CDlgAutoQL::CheckCellValue(int col, const CString& text, int& code, int exceptRow) const {
  code = kCellOk;
  if (col == 0) {
    if (text.Find(L'\\') >= 0) code = kCellBackslash;
    // A "|" would split the stored row into one cell more.
    else if (text.Find(L'|') >= 0) code = kCellBar;
    else if (text != kAutoName && IsNameUsed(text, exceptRow)) code = kCellNameUsed;
    else if (text.IsEmpty()) code = kCellEmpty;
    if (code != kCellOk) return 0;
  } else if (col == 1) {
    if (text.IsEmpty()) return 1;
  } else if (col == 2 || col == 3) {
    if (text == kFromWall) return 1;
    if (text.IsEmpty()) {
      code = kCellEmpty;
      return 0;
    }
  } else if (text.IsEmpty()) {
    return 1;
  }
  const CString format = col < m_arrCheckFormats.GetSize() ? m_arrCheckFormats[col] : CString();
  if (format.IsEmpty() || CKxRegOpr::CheckValue_Face(format.GetString(), text.GetString())) return 1;
  code = kCellFormat;
  return 0;
}

void CDlgAutoQL::OnGridCellEdit(NMHDR* header, LRESULT* result) {
  auto* edit = reinterpret_cast<NM_GRIDCELLEDIT*>(header);
  *result = kGridEditAccept;
  const int r = edit->nRow, c = edit->nCol;
  UpdateData(TRUE);
  const CGridColumn* column = m_grid.GetColumn(c);
  if (!column) return;
  const CString current = m_pDataSet->GetAsString(r + 1, column->GetCaption().GetString());
  CString t = edit->strText;
  if (t == current) return;
  if (c > 0) t.MakeUpper();
  int code = 0;
  if (!CheckCellValue(c, t, code, r + 1)) {
    CString message;
    switch (code) {
      case kCellFormat: message.Format(L"%d行%d列：%s不符合格式", r + 1, c, t.GetString()); break;
      case kCellBackslash: message = L"名称中不能有斜杠"; break;
      case kCellBar: message = L"名称中不能有竖线"; break;
      case kCellNameUsed: message = L"存在已有名称构件"; break;
      default: message = L"此处不能为空"; break;
    }
    UIFunction::KXMessageBox(message, L"", MB_ICONEXCLAMATION);
    *result = kGridEditRefuse;
    return;
  }
  if (c == 0 && t != kAutoName) {
    int id = 0;
    if (!(m_mapComNames.Lookup(t, id) && FillRowFromCom(id, r + 1))) {
      for (const wchar_t* key : {g_strAutoQL_B, g_strAutoQL_H}) {
        CString v = m_pDataSet->GetAsString(r + 1, key);
        if (v == kFromWall) v = kDefaultHeight;
        m_pDataSet->SetAsString(r + 1, key, v);
      }
    }
    Invalidate();
  }
  edit->strText = t;
}

void CDlgAutoQL::OnGridCellChanged(NMHDR*, LRESULT*) {}

int CDlgAutoQL::GetComRowInfo(int comId, RowInfo& info) {
  const int cached = m_mapComValues.FindKey(comId);
  if (cached >= 0) {
    info = m_mapComValues.GetValueAt(cached);
    return 1;
  }
  // A ring-beam component carries one longitudinal-bar attribute for its whole section, so
  // the top and the bottom bars both come from it.
  CString top, bottom, stirrups;
  if (!CComponentsContainer::GetComAttribute(comId, L"qbzj", top) || !CComponentsContainer::GetComAttribute(comId, L"qbzj", bottom) ||
      !CComponentsContainer::GetComAttribute(comId, L"kj", stirrups))
    return 0;
  CString width, height;
  if (!CAccessProject_ComponentsTable::GetVectorParmValue(comId, L"B", width) ||
      !CAccessProject_ComponentsTable::GetVectorParmValue(comId, L"H", height))
    return 0;
  RowInfo read;
  read.m_strB = width;
  read.m_strH = height;
  read.m_strSbzj = top;
  read.m_strXbzj = bottom;
  read.m_strGj = stirrups;
  m_mapComValues.Add(comId, read);
  info = read;
  return 1;
}

int CDlgAutoQL::FillRowFromCom(int comId, int row) {
  RowInfo info;
  if (!GetComRowInfo(comId, info)) return 0;
  m_pDataSet->SetAsString(row, g_strAutoQL_B, info.m_strB);
  m_pDataSet->SetAsString(row, g_strAutoQL_H, info.m_strH);
  m_pDataSet->SetAsString(row, g_strAutoQL_sbzj, info.m_strSbzj);
  m_pDataSet->SetAsString(row, g_strAutoQL_xbzj, info.m_strXbzj);
  m_pDataSet->SetAsString(row, g_strAutoQL_gj, info.m_strGj);
  return 1;
}

CString CDlgAutoQL::CheckNumberText(const CString& text) {
  if (!CKxRegOpr::CheckValue_Face(7, text.GetString())) return L"只能输入正的整数或者小数";
  CStringArray parts;
  kxcommon::Split(text, L".", parts);
  if (parts.GetSize() >= 2 && parts[1].GetLength() > 3) return L"请确保最多输入三位精度的小数";
  return CString();
}

int CDlgAutoQL::CheckNumberBox(int box, CString& message) const {
  CString text;
  GetDlgItemText(box, text);
  message = CheckNumberText(text);
  return message.IsEmpty() ? 1 : 0;
}

void CDlgAutoQL::OnChangeNumberBox(UINT id) {
  if (std::find(std::begin(kNumberBoxes), std::end(kNumberBoxes), static_cast<int>(id)) == std::end(kNumberBoxes)) return;
  CString text;
  GetDlgItemText(static_cast<int>(id), text);
  // A box emptied to type a new number is not yet a mistake; OK still refuses it.
  if (text.IsEmpty()) return;
  CString message;
  if (!CheckNumberBox(static_cast<int>(id), message)) UIFunction::KXMessageBox(message, L"", MB_ICONINFORMATION);
}

void CDlgAutoQL::OnEditChangeQH() {
  CString text;
  GetDlgItemText(IDC_COMBO_QH, text);
  if (text == kHalfHeight || text == kHalfOrOpeningTop || text.IsEmpty()) return;
  const CString message = CheckNumberText(text);
  if (!message.IsEmpty()) UIFunction::KXMessageBox(message, L"", MB_ICONINFORMATION);
}

void CDlgAutoQL::OnBtnDelete() { m_grid.OnDeleteRow(); }

void CDlgAutoQL::OnBtnNew() { m_grid.OnAddRow(); }

LRESULT CDlgAutoQL::OnAddRowMsg(WPARAM, LPARAM) {
  AddDefaultRow();
  return 0;
}

LRESULT CDlgAutoQL::OnRowDeletedMsg(WPARAM, LPARAM) { return 0; }

void CDlgAutoQL::OnPickRange() { ruledlg::PickRingBeamRange(*this, m_arrPickedIds, m_comboRange); }

void CDlgAutoQL::OnSelectFloors() {
  CFloorSelectDlg dlg(nullptr);
  INT_PTR rc = IDCANCEL;
  {
    CLiangResourceScope resources;
    rc = dlg.DoModal();
  }
  if (rc == IDOK) dlg.GetSelFloorIds(m_arrFloorIds);
}

int CDlgAutoQL::CheckComConflicts() {
  CString names;
  for (int r = 1; r <= m_pDataSet->GetRowCount(); ++r) {
    const CString name = m_pDataSet->GetAsString(r, g_strAutoQL_bh);
    int id = 0;
    RowInfo com;
    if (!m_mapComNames.Lookup(name, id) || !GetComRowInfo(id, com)) continue;
    const CString* own[] = {&com.m_strB, &com.m_strH, &com.m_strSbzj, &com.m_strXbzj, &com.m_strGj};
    const wchar_t* keys[] = {g_strAutoQL_B, g_strAutoQL_H, g_strAutoQL_sbzj, g_strAutoQL_xbzj, g_strAutoQL_gj};
    bool differs = false;
    for (int k = 0; k < 5 && !differs; ++k) differs = m_pDataSet->GetAsString(r, keys[k]).CompareNoCase(*own[k]) != 0;
    if (differs) names += (names.IsEmpty() ? L"" : L"、") + name;
  }
  if (names.IsEmpty()) return 1;
  const CString question = L"已存在名称为" + names + L"的圈梁构件，其属性值与表中不同，继续将覆盖这些构件的属性，是否继续？";
  return UIFunction::KXMessageBox(question, L"", MB_YESNO | MB_ICONQUESTION) == IDYES ? 1 : 0;
}

void CDlgAutoQL::CollectRowInfos() {
  m_arrRowInfos.RemoveAll();
  for (int r = 1; r <= m_pDataSet->GetRowCount(); ++r) {
    RowInfo info;
    const CString thick = m_pDataSet->GetAsString(r, g_strAutoQL_qh);
    info.m_nThick = kxcommon::IsNumeric(thick.GetString()) ? static_cast<int>(_wtof(thick.GetString())) : -1;
    info.m_strName = m_pDataSet->GetAsString(r, g_strAutoQL_bh);
    info.m_strB = m_pDataSet->GetAsString(r, g_strAutoQL_B);
    info.m_strH = m_pDataSet->GetAsString(r, g_strAutoQL_H);
    info.m_strSbzj = m_pDataSet->GetAsString(r, g_strAutoQL_sbzj);
    info.m_strXbzj = m_pDataSet->GetAsString(r, g_strAutoQL_xbzj);
    info.m_strGj = m_pDataSet->GetAsString(r, g_strAutoQL_gj);
    m_arrRowInfos.Add(info);
  }
}

void CDlgAutoQL::OnOK() {
  for (int box : kNumberBoxes) {
    CString message;
    if (!CheckNumberBox(box, message)) {
      UIFunction::KXMessageBox(L"文本框处输入错误", L"", MB_ICONINFORMATION);
      return;
    }
  }
  if (!CheckComConflicts()) return;
  if (!UpdateData(TRUE)) return;
  m_nRangeIndex = m_comboRange.GetCurSel() > 0 ? 1 : 0;
  SaveSettings();
  CollectRowInfos();
  EndDialog(IDOK);
}
