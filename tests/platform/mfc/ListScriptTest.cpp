// Scripted use of list views and list boxes in a dialog: selecting rows, double-clicking one,
// and showing what a control holds in the transcript; a row that is not there fails the run.
#include <gtest/gtest.h>

#include <string>

#include "arx/ui/AcUi.h"
#include "mfc/Afx.h"
#include "mfc/CDataExchange.h"
#include "mfc/CListBox.h"
#include "mfc/CListCtrl.h"
#include "mfc/DialogTemplate.h"
#include "script/InputQueue.h"
#include "script/Transcript.h"

namespace {

// A dialog with one list view and one list box is filled in OnInitDialog and then worked by script
// lines that select, double-click and show. A double click travels as a notification through the
// message map to a handler that records the control id and the selected rows. Results are read
// from the dialog's members, the transcript and the list of failures. The fixture registers the
// template under this instance before each test and removes it afterwards.
HINSTANCE listInstance() {
  static char marker;
  return reinterpret_cast<HINSTANCE>(&marker);
}

constexpr int kDlg = 901, kList = 10, kBox = 11;

class CRowsDlg : public CAcUiDialog {
 public:
  // Passes its instance to the base class, so the template is found without changing the current
  // resource handle.
  CRowsDlg() : CAcUiDialog(kDlg, nullptr, listInstance()) {}
  CListCtrl list;
  CListBox box;
  int doubleClicked = -1;
  std::string selectedAtDoubleClick;

 protected:
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Control(dx, kList, list);
    DDX_Control(dx, kBox, box);
  }
  BOOL OnInitDialog() override {
    // Must come first: it runs the exchange that attaches list and box to their windows, which the
    // calls below need.
    CAcUiDialog::OnInitDialog();
    list.InsertColumn(0, L"a");
    list.InsertColumn(1, L"b");
    for (int i = 0; i < 3; ++i) {
      // Row i holds i * 10 and "x" followed by i, so row 2 reads 20 and x2.
      list.InsertItem(i, std::to_wstring(i * 10).c_str());
      list.SetItemText(i, 1, (L"x" + std::to_wstring(i)).c_str());
    }
    box.AddString(L"first");
    box.AddString(L"second");
    box.SetCurSel(1);
    return TRUE;
  }
  void OnDbl(NMHDR* h, LRESULT* result) {
    doubleClicked = static_cast<int>(h->idFrom);
    // Starting from -1 includes row 0, and a negative result ends the loop. Rows 0 and 2 selected
    // would give "02".
    for (int i = list.GetNextItem(-1, LVNI_SELECTED); i >= 0; i = list.GetNextItem(i, LVNI_SELECTED))
      selectedAtDoubleClick += std::to_string(i);
    *result = 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRowsDlg, CAcUiDialog)
  ON_NOTIFY(NM_DBLCLK, kList, &CRowsDlg::OnDbl)
END_MESSAGE_MAP()

class ListScript : public ::testing::Test {
 protected:
  void SetUp() override {
    script::InputQueue::instance().reset();
    script::Transcript::instance().clear();
    mfc::DialogTemplate t{.id = kDlg, .caption = L"rows", .size = {100, 100}};
    t.controls = {mfc::ControlTemplate{.id = kList, .kind = mfc::ControlKind::ListView},
                  mfc::ControlTemplate{.id = kBox, .kind = mfc::ControlKind::ListBox}};
    mfc::registerDialogTemplate(listInstance(), t);
  }
  void TearDown() override {
    mfc::unregisterResources(listInstance());
    script::InputQueue::instance().reset();
  }
};

TEST_F(ListScript, SelectDoubleClickAndShow) {
  // The first "show" comes before the double click, which replaces the selection of rows 0 and 2
  // by row 1.
  script::InputQueue::instance().feed("dialog 901\nselect 10 0 2\nshow 10\ndblclick 10 1\nshow 11\nok\nend\n", "t.scr");
  CRowsDlg dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(script::InputQueue::instance().failures().empty());
  EXPECT_EQ(dlg.doubleClicked, kList);
  EXPECT_EQ(dlg.selectedAtDoubleClick, "1") << "a double click selects its row alone";
  const auto shown = script::Transcript::instance().texts("dialog");
  ASSERT_GE(shown.size(), 3u);
  // Entry 0 is the opening line. An asterisk marks a selected row.
  EXPECT_EQ(shown[1], L"dialog 901 control 10:\n  *0: 0 | x0\n  1: 10 | x1\n  *2: 20 | x2");
  EXPECT_EQ(shown[2], L"dialog 901 control 11:\n  first\n  *second");
}

TEST_F(ListScript, ARowThatIsNotThereFailsTheRun) {
  // Row 5 is past the three rows, and control 11 is a list box, which "select" refuses. Both
  // faults are recorded and the run still reaches ok.
  script::InputQueue::instance().feed("dialog 901\nselect 10 5\nselect 11 0\nok\nend\n", "t.scr");
  CRowsDlg dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  const auto& failures = script::InputQueue::instance().failures();
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_NE(failures[0].find("has no row 5 (it has 3)"), std::string::npos) << failures[0];
  EXPECT_NE(failures[1].find("not a list view"), std::string::npos) << failures[1];
}

}  // namespace
