// The lintel result window: one modeless window, made on first use and destroyed at unload, that
// tells how many lintels the automatic run made and lists, grouped by component, the openings
// that got none, with the reason; the user steps through a group's openings and the drawing
// zooms to each.
#pragma once
#include <vector>

#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"
#include "arx/ui/AcUiDialog.h"
#include "mfc/CListCtrl.h"
#include "mfc/CString.h"

class CGjOp;

// One opening of the list.
struct GjItemInfo {
  AcDbObjectId id;
  int comId = -1;
  int comType = -1;
  CString comName;
  CString comTypeName;
};
using GjItemGroup = std::vector<GjItemInfo>;

class CDlgShowAutoGuoLiang : public CAcUiDialog {
 public:
  // The cases of an opening without lintel, as the rows name them.
  static constexpr int kCaseCount = 3;

  explicit CDlgShowAutoGuoLiang(CWnd* parent = nullptr);

  // Takes copies of the run's lists and refills the window; 0 for an empty operation list.
  // repeats: openings whose new lintels repeated beams already there (case 3).
  int SetResult(const AcArray<AcDbObjectId>& lintels, const AcArray<AcDbObjectId>& list1, const AcArray<AcDbObjectId>& list2,
                const AcArray<CGjOp*>& ops, const AcArray<AcDbObjectId>& repeats = AcArray<AcDbObjectId>());
  int Refresh();

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

  afx_msg void OnPrev();
  afx_msg void OnNext();
  afx_msg void OnClose();
  afx_msg void OnClickList(NMHDR* nm, LRESULT* result);
  afx_msg void OnDblClickList(NMHDR* nm, LRESULT* result);

  CListCtrl m_list;
  UINT m_nCount = 0;
  CString m_strPos;

 private:
  int FillList();
  int GroupResults();
  int FillItemInfo(AcDbObjectId id, GjItemInfo& item) const;
  static int AddToGroups(const GjItemInfo& item, std::vector<GjItemGroup>& groups);
  // The group of a list row; null for none.
  const GjItemGroup* GroupOfRow(int row) const;
  int SelectedRow() const;
  void ShowPosText(int item, int count);
  void ZoomToItem(int row, int item);
  void StartAtRow();

  std::vector<CGjOp*> m_ops;
  AcArray<AcDbObjectId> m_lintels;
  AcArray<AcDbObjectId> m_cases[kCaseCount];
  std::vector<GjItemGroup> m_groups[kCaseCount];
  int m_nCurItem = -1;

  DECLARE_MESSAGE_MAP()
};

// Shows (show 1) or hides the window, making it first when there is none: 1, or 0 when it
// cannot be made ("不能创建对话框." is printed).
int ShowAutoGuoLiangDlg(int show);
// The window, shown; null when it cannot be made.
CDlgShowAutoGuoLiang* GetAutoGuoLiangDlg();
// Shows or hides the window when it exists (1), else 0.
int ShowExistingAutoGuoLiangDlg(int show);
// Destroys the window when it exists; 1, or 0 when destroying it failed (the window is kept).
int DestroyAutoGuoLiangDlg();
// Whether the window exists.
bool AutoGuoLiangDlgExists();
