// The lintel result window: its life as the module's one modeless window, the rows of the
// openings without lintel grouped by component, and the stepping through a group's openings.
#include "generation/DlgShowAutoGuoLiang.h"

#include <algorithm>

#include "KxArxBase/KxCls.h"
#include "KxArxBase/KxFunEnt.h"
#include "KxArxBase/KxPrint.h"
#include "KxComponentsService/ComsService.h"
#include "KxLogicKernel/YvPubFun.h"
#include "KxYvUI/YV_UIFunction.h"
#include "arx/db/Database.h"
#include "arx/doc/DocManager.h"
#include "arx/ui/AcUi.h"
#include "mfc/CDataExchange.h"
#include "mfc/WinUser.h"
#include "resources/LiangResource.h"
#include "shell/LiangApp.h"

namespace {

// The window; made by the first automatic lintel result.
CDlgShowAutoGuoLiang* g_resultWnd = nullptr;

// The index is shared with m_cases and m_groups: SetResult puts list1 at 0, list2 at 1 and repeats
// at 2.
const wchar_t* const kCaseMarks[CDlgShowAutoGuoLiang::kCaseCount] = {L"(1)", L"(2)", L"(3)"};

// Runs fn; an exception is printed with the marker and answers 0.
template <class F>
int guarded(const wchar_t* marker, F fn) {
  // The result of fn passes through, so 0 can mean a refusal or an exception. Where 0 is a valid
  // answer, the value has to leave fn by reference, as in SelectedRow.
  try {
    return fn();
  } catch (...) {
    KxAcutPrintfErrMsg(marker);
    return 0;
  }
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgShowAutoGuoLiang, CAcUiDialog)
  ON_BN_CLICKED(IDC_BTN_GLPREV, &CDlgShowAutoGuoLiang::OnPrev)
  ON_BN_CLICKED(IDC_BTN_GLNEXT, &CDlgShowAutoGuoLiang::OnNext)
  ON_BN_CLICKED(IDC_BTN_GLCLOSE, &CDlgShowAutoGuoLiang::OnClose)
  ON_NOTIFY(NM_CLICK, IDC_LIST_GLRESULT, &CDlgShowAutoGuoLiang::OnClickList)
  ON_NOTIFY(NM_DBLCLK, IDC_LIST_GLRESULT, &CDlgShowAutoGuoLiang::OnDblClickList)
END_MESSAGE_MAP()

CDlgShowAutoGuoLiang::CDlgShowAutoGuoLiang(CWnd* parent) : CAcUiDialog(IDD_DLG_SHOWAUTOGL, parent) {}

void CDlgShowAutoGuoLiang::DoDataExchange(CDataExchange* dx) {
  CAcUiDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_LIST_GLRESULT, m_list);
  DDX_Text(dx, IDC_EDIT_GLCOUNT, m_nCount);
  DDV_MinMaxUInt(dx, m_nCount, 0, 999999999);
  DDX_Text(dx, IDC_STATIC_GLPOS, m_strPos);
}

BOOL CDlgShowAutoGuoLiang::OnInitDialog() {
  // The base call attaches m_list through DoDataExchange, so it must come before the list is
  // styled and given columns.
  CAcUiDialog::OnInitDialog();
  CenterWindow();
  m_nCount = static_cast<UINT>(m_lintels.length());
  m_strPos.Empty();
  m_list.SetExtendedStyle(m_list.GetExtendedStyle() | 0x29);
  m_list.SetBkColor(RGB(236, 241, 253));
  m_list.SetTextBkColor(RGB(254, 255, 198));
  m_list.InsertColumn(0, L"情况标识", LVCFMT_LEFT, 80);
  m_list.InsertColumn(1, L"构件类型", LVCFMT_LEFT, 80);
  m_list.InsertColumn(2, L"构件名称", LVCFMT_LEFT, 80);
  m_list.InsertColumn(3, L"个数", LVCFMT_LEFT, 50);
  UpdateData(FALSE);
  return TRUE;
}

int CDlgShowAutoGuoLiang::SetResult(const AcArray<AcDbObjectId>& lintels, const AcArray<AcDbObjectId>& list1,
                                    const AcArray<AcDbObjectId>& list2, const AcArray<CGjOp*>& ops,
                                    const AcArray<AcDbObjectId>& repeats) {
  return guarded(L"\n FILE:DlgShowGj 31/1/2008 14:07", [&] {
    // Returns before anything is changed, so the previous result stays on show.
    if (ops.isEmpty()) return 0;
    // Only the pointers are copied, and this class does no more than compare them with null. It
    // does not own the operations, so code added here must not count on them still existing.
    m_ops.assign(ops.begin(), ops.end());
    m_lintels = lintels;
    m_cases[0] = list1;
    m_cases[1] = list2;
    m_cases[2] = repeats;
    return Refresh();
  });
}

// Needs the window and its list control. UpdateData comes last because FillList also empties the
// position text.
int CDlgShowAutoGuoLiang::Refresh() {
  return guarded(L"\n FILE:DlgShowGj 31/1/2008 14:11", [&] {
    m_nCount = static_cast<UINT>(m_lintels.length());
    FillList();
    UpdateData(FALSE);
    return 1;
  });
}

int CDlgShowAutoGuoLiang::FillList() {
  return guarded(L"\n FILE:DlgShowGj 31/1/2008 14:13", [&] {
    // Guarded on its own, so an exception while clearing the rows is printed and the refill still
    // goes on.
    guarded(L"\n FILE:DlgShowGj 31/1/2008 14:16", [&] { return static_cast<int>(m_list.DeleteAllItems()); });
    m_strPos.Empty();
    // Clearing the groups ends the life of every pointer GroupOfRow gave out before; do not keep
    // one across a refill.
    for (auto& g : m_groups) g.clear();
    m_nCurItem = -1;
    if (!GroupResults()) return 0;
    int row = 0;
    // Rows follow case order, then group order, without empty groups. GroupOfRow counts the same
    // way, so the two must be changed together.
    for (int c = 0; c < kCaseCount; ++c) {
      for (const GjItemGroup& group : m_groups[c]) {
        if (group.empty()) continue;
        m_list.InsertItem(row, kCaseMarks[c]);
        m_list.SetItemText(row, 1, group.front().comName);
        m_list.SetItemText(row, 2, group.front().comTypeName);
        CString count;
        count.Format(L"%d", static_cast<int>(group.size()));
        m_list.SetItemText(row, 3, count);
        ++row;
      }
    }
    return 1;
  });
}

// Appends to m_groups without clearing them, which FillList has done before. An id that cannot be
// described is printed and skipped, and the rest still go in.
int CDlgShowAutoGuoLiang::GroupResults() {
  return guarded(L"\n FILE:DlgShowGj 31/1/2008 15:43", [&] {
    for (int c = 0; c < kCaseCount; ++c) {
      for (int i = 0; i < m_cases[c].length(); ++i) {
        GjItemInfo item;
        if (FillItemInfo(m_cases[c][i], item)) AddToGroups(item, m_groups[c]);
        else KxAcutPrintf(L"\n %s,<file:%s>,<Line:%d>", L"发现非构件类实体id!", L"DlgShowAutoGuoLiang", __LINE__);
      }
    }
    return 1;
  });
}

int CDlgShowAutoGuoLiang::FillItemInfo(AcDbObjectId id, GjItemInfo& item) const {
  return guarded(L"\n FILE:DlgShowGj 14/2/2008 9:09", [&] {
    // Without at least one non-null operation no item is accepted, so the list stays empty.
    if (std::none_of(m_ops.begin(), m_ops.end(), [](CGjOp* op) { return op != nullptr; })) return 0;
    item.id = id;
    // One failed lookup rejects the opening; the item may be half filled by then, and the caller
    // drops it.
    if (!YvPubFun::GetComIdFromObjId(id, item.comId) || !YvPubFun::GetComTypeFromObjId(id, item.comType) ||
        !YvPubFun::GetComName(id, item.comName))
      return 0;
    item.comTypeName = CComsService::Instance()->GetGjTypeName(item.comId);
    return item.comTypeName.IsEmpty() ? 0 : 1;
  });
}

int CDlgShowAutoGuoLiang::AddToGroups(const GjItemInfo& item, std::vector<GjItemGroup>& groups) {
  return guarded(L"\n FILE:DlgShowGj 14/2/2008 10:40", [&] {
    // An opening that is no longer a valid object gets no row and no message, as GroupResults does
    // not look at this result.
    if (!KxFun::ent::IsObjectValid(item.id)) return 0;
    bool added = false;
    for (GjItemGroup& g : groups) {
      // Each group holds one comId. Within a case, openings with comIds 7, 9, 7 give two groups,
      // of 2 and 1 openings; the same comId in another case gets its own row.
      if (std::any_of(g.begin(), g.end(), [&](const GjItemInfo& o) { return o.comId == item.comId; })) {
        g.push_back(item);
        added = true;
      }
    }
    if (!added) groups.push_back(GjItemGroup{item});
    return 1;
  });
}

// Counts the row down over the non-empty groups. With two groups in case 1, none in case 2 and one
// in case 3, row 2 drops to 0 after case 1 and finds the group of case 3. A row past the end gives
// null.
const GjItemGroup* CDlgShowAutoGuoLiang::GroupOfRow(int row) const {
  if (row < 0) return nullptr;
  for (int c = 0; c < kCaseCount; ++c) {
    int shown = 0;
    for (const GjItemGroup& g : m_groups[c])
      if (!g.empty()) {
        if (row == 0) return &g;
        --row;
        ++shown;
      }
  }
  return nullptr;
}

int CDlgShowAutoGuoLiang::SelectedRow() const {
  int row = -1;
  guarded(L"\n FILE:DlgShowGj 14/2/2008 11:25", [&] {
    // Written through the reference so that an exception leaves -1; the 0 that guarded returns
    // would mean the first row.
    row = m_list.GetNextItem(-1, LVNI_SELECTED);
    return 1;
  });
  return row;
}

// item counts from 1 for the user, while m_nCurItem counts from 0.
void CDlgShowAutoGuoLiang::ShowPosText(int item, int count) {
  guarded(L"\n FILE:DlgShowGj 14/2/2008 11:16", [&] {
    m_strPos.Format(L"第%d个/共%d个", item, count);
    UpdateData(FALSE);
    return 1;
  });
}

void CDlgShowAutoGuoLiang::ZoomToItem(int row, int item) {
  guarded(L"\n FILE:DlgShowGj 14/2/2008 11:21", [&] {
    const GjItemGroup* g = GroupOfRow(row);
    if (!g || item < 0 || item >= static_cast<int>(g->size())) return 0;
    const AcDbObjectId id = (*g)[static_cast<size_t>(item)].id;
    // An opening erased since, or one of another drawing, is not there to be shown.
    if (!KxFun::ent::IsObjectValid(id) || id.database() != acdbHostApplicationServices()->workingDatabase()) return 0;
    // The handlers of a modeless window run outside a command, so the document is locked before
    // the view is changed.
    KxCls::cad::CDocLock lock(acDocManager->curDocument());
    YV_UIFunction::CADZoom_Extents(id);
    return 1;
  });
}

// A click on a row starts at the first opening of its group; with no row there is nothing to
// step through, so the position text stays empty.
void CDlgShowAutoGuoLiang::StartAtRow() {
  const int row = SelectedRow();
  const GjItemGroup* g = GroupOfRow(row);
  if (!g) {
    // With -1 and no row, both step buttons do nothing: OnNext compares -1 with 0 - 1, and OnPrev
    // stops at 0 or below.
    m_nCurItem = -1;
    m_strPos.Empty();
    UpdateData(FALSE);
    return;
  }
  m_nCurItem = 0;
  ShowPosText(1, static_cast<int>(g->size()));
  ZoomToItem(row, 0);
}

void CDlgShowAutoGuoLiang::OnClickList(NMHDR*, LRESULT* result) {
  StartAtRow();
  *result = 0;
}

void CDlgShowAutoGuoLiang::OnDblClickList(NMHDR*, LRESULT* result) {
  // A double click arrives after a plain click, so this repeats the start at the first opening.
  guarded(L"\n FILE:DlgShowGj 14/2/2008 11:12", [&] {
    StartAtRow();
    return 1;
  });
  *result = 0;
}

void CDlgShowAutoGuoLiang::OnNext() {
  UpdateData(TRUE);
  const int row = SelectedRow();
  const GjItemGroup* g = GroupOfRow(row);
  const int n = g ? static_cast<int>(g->size()) : 0;
  // Stops at the last opening without wrapping round. With no row n is 0, so -1 stops here too;
  // with a row selected, -1 steps to the first opening.
  if (m_nCurItem >= n - 1) return;
  ++m_nCurItem;
  ShowPosText(m_nCurItem + 1, n);
  ZoomToItem(row, m_nCurItem);
}

void CDlgShowAutoGuoLiang::OnPrev() {
  UpdateData(TRUE);
  const int row = SelectedRow();
  const GjItemGroup* g = GroupOfRow(row);
  const int n = g ? static_cast<int>(g->size()) : 0;
  // Stops at the first opening, index 0, and also when nothing has been started.
  if (m_nCurItem <= 0) return;
  --m_nCurItem;
  ZoomToItem(row, m_nCurItem);
  ShowPosText(m_nCurItem + 1, n);
}

// For a modeless dialog the default cancel hides the window without destroying it, so g_resultWnd
// and the results remain and the window can be shown again.
void CDlgShowAutoGuoLiang::OnClose() { OnCancel(); }

int ShowAutoGuoLiangDlg(int show) {
  return guarded(L"\n FILE:DlgShowGj 31/1/2008 13:22", [&] {
    if (!g_resultWnd) {
      // The module's resources must be current while Create looks for the template. Each way out
      // of the creation pops the handle once; keep that balance when adding a return.
      acDocManager->pushResourceHandle(LiangModuleInstance());
      auto* wnd = new CDlgShowAutoGuoLiang(acedGetAcadFrame());
      BOOL made = FALSE;
      try {
        made = wnd->Create(IDD_DLG_SHOWAUTOGL, acedGetAcadFrame());
      } catch (...) {
        PopResourceHandle();
        delete wnd;
        // Thrown on after the clean-up, so guarded prints the marker and answers 0.
        throw;
      }
      PopResourceHandle();
      if (!made) {
        delete wnd;
        KxAcutPrintfErrMsg(L"\n%s\n", L"不能创建对话框.");
        return 0;
      }
      // Set only after Create has succeeded, so a failed attempt leaves null and the next call
      // tries again.
      g_resultWnd = wnd;
    }
    // Any value other than 1 hides the window, even one made just now.
    g_resultWnd->ShowWindow(show == 1 ? SW_SHOW : SW_HIDE);
    return 1;
  });
}

// Asking for the window also makes it and brings it into view; use AutoGuoLiangDlgExists for a
// mere test.
CDlgShowAutoGuoLiang* GetAutoGuoLiangDlg() { return ShowAutoGuoLiangDlg(1) ? g_resultWnd : nullptr; }

// Never makes the window, unlike ShowAutoGuoLiangDlg, so it can be called when there may be no
// result yet.
int ShowExistingAutoGuoLiangDlg(int show) {
  return guarded(L"\n FILE:DlgShowGj 31/1/2008 13:22", [&] {
    if (!g_resultWnd) return 0;
    g_resultWnd->ShowWindow(show == 1 ? SW_SHOW : SW_HIDE);
    return 1;
  });
}

bool AutoGuoLiangDlgExists() { return g_resultWnd != nullptr; }

int DestroyAutoGuoLiangDlg() {
  // No window counts as success, so a second call does no harm.
  if (!g_resultWnd) return 1;
  try {
    g_resultWnd->DestroyWindow();
    delete g_resultWnd;
    // Reached only when both steps before it have finished; an exception keeps the pointer.
    g_resultWnd = nullptr;
    return 1;
  } catch (...) {
    KxAcutPrintfErrMsg(L"\n FILE:DlgShowGj 31/1/2008 13:22");
    return 0;
  }
}
