// The floor tree: filled from the floor table in display order, read back on OK.
#include "generation/FloorSelectDlg.h"

#include <memory>

#include "KxDataSet/NDataModelDataSet.h"
#include "KxLogicDataOpr/Project_FloorTable.h"
#include "KxProjectDb/AccessProject_FloorTable.h"
#include "KxProjectDb/YvComponentManager.h"
#include "mfc/CDataExchange.h"
#include "mfc/Crt.h"
#include "resources/LiangResource.h"

// Fills a check-box tree from the project's floor table and turns the ticked nodes back into floor
// ids. On opening, the sorted rows become parallel arrays of names, id texts and ticks, which the
// tree receives in one call. The two selection buttons change only the tree; m_arrFloorIds is
// rewritten on OK alone, so cancelling leaves the ids it held before.
IMPLEMENT_DYNAMIC(CFloorSelectDlg, CDialog)

BEGIN_MESSAGE_MAP(CFloorSelectDlg, CDialog)
  ON_BN_CLICKED(IDC_BTN_SELECTALL, &CFloorSelectDlg::OnSelectAll)
  ON_BN_CLICKED(IDC_BTN_SELECTNONE, &CFloorSelectDlg::OnSelectNone)
  ON_BN_CLICKED(IDOK, &CFloorSelectDlg::OnBtnOK)
  ON_BN_CLICKED(IDCANCEL, &CFloorSelectDlg::OnBtnCancel)
END_MESSAGE_MAP()

void CFloorSelectDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_TREE_FLOORS, m_treeFloors);
}

BOOL CFloorSelectDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  using Field = CProject_FloorTable::CFieldInfo;
  std::unique_ptr<NDataModelDataSet> floors(CAccessProject_FloorTable().GetDataSet());
  if (!floors) return FALSE;
  floors->ResetSortField();
  floors->AddSortField(Field::showid, 1);
  floors->Sort();
  const int current = CYvComponentManager::Instance()->GetCurFloorID();
  CStringArray names, idTexts;
  CUIntArray ticks;
  // Data-set rows count from 1, so the last row is GetRowCount() itself.
  for (int r = 1; r <= floors->GetRowCount(); ++r) {
    const int id = floors->GetAsInteger(r, Field::id);
    names.Add(floors->GetAsString(r, Field::lcmc));
    CString text;
    text.Format(L"%d", id);
    idTexts.Add(text);
    // Each pass adds one entry to names, idTexts and ticks, so an index means the same floor in
    // the three.
    ticks.Add(id == current ? 1u : 0u);
  }
  floors.reset();
  m_treeFloors.InitTree(names, idTexts, ticks);
  return TRUE;
}

void CFloorSelectDlg::OnSelectAll() { m_treeFloors.SetAllItemSelected(); }

void CFloorSelectDlg::OnSelectNone() { m_treeFloors.SetAllItemNotSelected(); }

void CFloorSelectDlg::AppendFloorIds(const CStringArray& texts, CUIntArray& ids) {
  for (INT_PTR i = 0; i < texts.GetSize(); ++i) {
    const CString& t = texts[i];
    // At most nine digits, so the largest value, 999999999, fits an int and _wtoi cannot overflow.
    // "12" adds 12; "", "-3" and "1a" add nothing.
    bool digits = !t.IsEmpty() && t.GetLength() <= 9;
    for (int k = 0; digits && k < t.GetLength(); ++k) digits = t[k] >= L'0' && t[k] <= L'9';
    if (digits) ids.Add(static_cast<UINT>(_wtoi(t.GetString())));
  }
}

void CFloorSelectDlg::OnBtnOK() {
  CStringArray ticked;
  m_treeFloors.GetTreeNodeMode(ticked, m_treeFloors.GetRootItem(), 1);
  // AppendFloorIds only appends, so ids from an earlier OK have to go first.
  m_arrFloorIds.RemoveAll();
  AppendFloorIds(ticked, m_arrFloorIds);
  CDialog::OnOK();
}

void CFloorSelectDlg::OnBtnCancel() { OnCancel(); }
