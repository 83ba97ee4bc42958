// Dialogs from templates driven by the script: modal runs, data exchange, refusals and script
// faults, the editor hand-over, and floating bars edited by bar lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arx/ui/AcUi.h"
#include "mfc/Afx.h"
#include "script/InputQueue.h"
#include "script/Transcript.h"

namespace {

using mfc::ComboStyle;
using mfc::ControlKind;
using mfc::ControlTemplate;

// Templates are registered in code, a script is fed to the queue, a dialog runs, and the test
// compares its members, the recorded failures and the transcript. A "dialog N" block holds the
// actions of one modal run; they operate the controls, whose notifications the message maps route
// to handlers, while DoDataExchange moves values between controls and members. Floating bars are
// created and shown by the test instead, and are edited by "bar" lines. Queue, transcript and
// registered resources are shared by the process, so the fixture sets them up and clears them
// around each test.
script::InputQueue& queue() { return script::InputQueue::instance(); }
script::Transcript& transcript() { return script::Transcript::instance(); }

// The address of the static serves as a unique module handle, the same on every call. It is used
// only as a key for registrations.
HINSTANCE moduleInstance() {
  static char marker;
  return reinterpret_cast<HINSTANCE>(&marker);
}

ControlTemplate ctl(int id, ControlKind kind, const wchar_t* text, std::vector<std::wstring> items = {}) {
  ControlTemplate c;
  c.id = id;
  c.kind = kind;
  c.text = text;
  c.items = std::move(items);
  return c;
}

// Ids count per kind and per template: 208 is a button inside template 204 and also a dialog of
// its own, and 206 is a combo box in two templates and a bitmap. Tests refer to these ids and to
// the item order, so changes here reach into their scripts and expected indices.
void registerTemplates() {
  mfc::DialogTemplate section{.id = 204, .caption = L"变截面设置", .size = {151, 116}};
  ControlTemplate kinds = ctl(206, ControlKind::ComboBox, L"", {L"居中", L"靠左", L"靠右"});
  // A drop list cannot be typed into; the "use choose" fault case relies on this style.
  kinds.comboStyle = ComboStyle::DropList;
  section.controls = {ctl(211, ControlKind::Button, L"选择梁"), ctl(244, ControlKind::Static, L"已选中%d矩形梁"),
                      ctl(209, ControlKind::Edit, L""),         ctl(210, ControlKind::Edit, L""),
                      ctl(264, ControlKind::CheckBox, L"截面随属性"), kinds,
                      ctl(IDOK, ControlKind::Button, L"确定"),  ctl(IDCANCEL, ControlKind::Button, L"取消"),
                      ctl(208, ControlKind::Button, L"应用")};
  mfc::registerDialogTemplate(moduleInstance(), section);

  mfc::DialogTemplate bar{.id = 200, .caption = L"属性", .size = {135, 49}};
  ControlTemplate width = ctl(206, ControlKind::ComboBox, L"", {L"0", L"120", L"居中", L"靠左", L"靠右"});
  ControlTemplate top = ctl(207, ControlKind::ComboBox, L"", {L"随属性", L"4500", L"2800", L"3000"});
  // Both lists are ordered by character code, so indices differ from the order written above. The
  // combo box of template 204 is not sorted and keeps its order.
  width.sorted = top.sorted = true;
  bar.controls = {ctl(-1, ControlKind::Static, L"左边宽度"), ctl(205, ControlKind::Static, L"顶标高"), width, top};
  mfc::registerDialogTemplate(moduleInstance(), bar);

  mfc::DialogTemplate raft{.id = 208, .caption = L"基础梁和地框梁随满基调高的设置", .size = {173, 115}};
  ControlTemplate down = ctl(-1, ControlKind::Picture, L"");
  // Has to match the id registered for the bitmap below, or opening the dialog records a failure.
  down.bitmapId = 206;
  raft.controls = {down, ctl(212, ControlKind::RadioButton, L"梁随底"), ctl(213, ControlKind::RadioButton, L"梁随顶")};
  mfc::registerDialogTemplate(moduleInstance(), raft);
  mfc::registerBitmap(moduleInstance(), {206, {67, 79}, L"a beam section down to the raft bottom", {}});
}

// Besides the exchanged members it keeps counters and copies of what the handlers saw, which the
// tests read after the run.
class CSectionDlg : public CAcUiDialog {
 public:
  CSectionDlg() : CAcUiDialog(204) {}
  CString m_height = L"650";
  double m_width = 250;
  int m_follow = 0;
  int m_kind = 0;
  CComboBox m_kindBox;
  int applies = 0, heightEdits = 0, posted = 0;
  CString kindSeen, pickAnswer;
  std::vector<BOOL> editEnabledAtApply;

 protected:
  // One body serves both directions: dx decides whether members are written to the controls or
  // read from them. Field 210 is bound to a double, so its text can be refused.
  void DoDataExchange(CDataExchange* dx) override {
    CAcUiDialog::DoDataExchange(dx);
    DDX_Text(dx, 209, m_height);
    DDX_Text(dx, 210, m_width);
    DDX_Check(dx, 264, m_follow);
    DDX_Control(dx, 206, m_kindBox);
    DDX_CBIndex(dx, 206, m_kind);
  }
  void OnApply() {
    ++applies;
    // Typed text reaches the members only through an exchange, so Apply asks for one without
    // closing the dialog.
    UpdateData(TRUE);
    editEnabledAtApply.push_back(GetDlgItem(209)->IsWindowEnabled());
    // Posted, not sent: the handler runs later from the message loop, so the posted count shows
    // that the modal run pumps its queue.
    PostMessage(WM_APP + 1);
  }
  // Asks the control for its state, because m_follow is updated only at the next exchange and
  // would still hold the old value here.
  void OnCheckFollow() {
    const BOOL on = static_cast<BOOL>(GetDlgItem(264)->SendMessage(BM_GETCHECK));
    GetDlgItem(209)->EnableWindow(!on);
    GetDlgItem(210)->EnableWindow(!on);
  }
  void OnHeightChange() { ++heightEdits; }
  // Works through m_kindBox, which DDX_Control has to attach to the window first.
  void OnKindChange() { m_kindBox.GetLBText(m_kindBox.GetCurSel(), kindSeen); }
  // BeginEditorCommand hides the dialog so that the question takes its answer from the input after
  // the block; CompleteEditorCommand shows it again. The two calls belong together.
  void OnPick() {
    BeginEditorCommand();
    pickAnswer = AfxMessageBox(L"继续选择?", MB_YESNO | MB_ICONQUESTION) == IDYES ? L"yes" : L"no";
    CompleteEditorCommand(TRUE);
  }
  LRESULT OnPosted(WPARAM, LPARAM) {
    ++posted;
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSectionDlg, CAcUiDialog)
  ON_BN_CLICKED(208, &CSectionDlg::OnApply)
  ON_BN_CLICKED(264, &CSectionDlg::OnCheckFollow)
  ON_BN_CLICKED(211, &CSectionDlg::OnPick)
  ON_EN_CHANGE(209, &CSectionDlg::OnHeightChange)
  ON_CBN_SELCHANGE(206, &CSectionDlg::OnKindChange)
  ON_MESSAGE(WM_APP + 1, &CSectionDlg::OnPosted)
END_MESSAGE_MAP()

class CTopBar : public CDialog {
 public:
  CTopBar() : CDialog(200) {}
  CString m_top = L"随属性";
  CString m_left = L"居中";
  std::vector<CString> pushedTop, pushedLeft;
  int themeChanges = 0;

 protected:
  // Both controls are combo boxes, and DDX_Text exchanges their edit text, not an index, so values
  // outside the list are possible.
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Text(dx, 206, m_left);
    DDX_Text(dx, 207, m_top);
  }
  void OnTopEdit() {
    UpdateData(TRUE);
    pushedTop.push_back(m_top);
  }
  // Reads the chosen list item by index: during a selection change the edit part of a combo box
  // may still show the previous text.
  void OnLeftSel() {
    CComboBox* box = static_cast<CComboBox*>(GetDlgItem(206));
    const int i = box->GetCurSel();
    // CB_ERR means that nothing is selected and must not be used as an index.
    if (i == CB_ERR) return;
    box->GetLBText(i, m_left);
    pushedLeft.push_back(m_left);
  }
  void OnThemeChanged(NMHDR*, LRESULT* result) {
    ++themeChanges;
    *result = 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTopBar, CDialog)
  ON_NOTIFY(NM_THEMECHANGED, 207, &CTopBar::OnThemeChanged)
  ON_CBN_EDITCHANGE(207, &CTopBar::OnTopEdit)
  ON_CBN_SELCHANGE(206, &CTopBar::OnLeftSel)
END_MESSAGE_MAP()

class CRaftDlg : public CAcUiDialog {
 public:
  CRaftDlg() : CAcUiDialog(208) {}
  int m_top = 1;
  // Neither a button position nor the -1 for no choice, so a 0 after the run must come from the
  // exchange.
  int m_index = -2;

 protected:
  // Both lines look at the same pair of buttons: 213 as on or off, and the group starting at 212
  // as a zero-based position. With 212 checked they give 0 and 0.
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Check(dx, 213, m_top);
    DDX_Radio(dx, 212, m_index);
  }
};

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    queue().reset();
    transcript().clear();
    // Saved before it is replaced below, so that TearDown can put back the handle that was current
    // before the test.
    saved_ = AfxGetResourceHandle();
    registerTemplates();
    AfxSetResourceHandle(moduleInstance());
  }
  void TearDown() override {
    AfxSetResourceHandle(saved_);
    mfc::unregisterResources(moduleInstance());
    queue().reset();
  }
  // Both texts must occur in the same failure; a line number from one fault and a message from
  // another do not match.
  static bool failedWith(const std::string& a, const std::string& b = "") {
    for (const auto& f : queue().failures())
      if (f.find(a) != std::string::npos && f.find(b) != std::string::npos) return true;
    return false;
  }

 private:
  HINSTANCE saved_ = nullptr;
};

TEST_F(DialogTest, ScriptedActionsReachHandlersAndMembers) {
  // The first click on 208 finds field 209 enabled. Checking 264 then disables it, so the second
  // click records FALSE.
  queue().feed("dialog 204\nset 209 700\nset 210 300.5\nchoose 206 靠右\nclick 208\ncheck 264 1\nclick 208\nok\nend\n", "t.scr");
  CSectionDlg dlg;
  EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(queue().failures().empty()) << queue().failures().front();
  EXPECT_EQ(dlg.m_height, L"700");
  EXPECT_DOUBLE_EQ(dlg.m_width, 300.5);
  EXPECT_EQ(dlg.m_follow, 1);
  // The position of 靠右 in the unsorted list 居中, 靠左, 靠右.
  EXPECT_EQ(dlg.m_kind, 2);
  EXPECT_EQ(dlg.kindSeen, L"靠右");
  EXPECT_EQ(dlg.applies, 2);
  EXPECT_EQ(dlg.editEnabledAtApply, (std::vector<BOOL>{TRUE, FALSE}));  // the check disabled the box
  EXPECT_EQ(dlg.posted, 2);                                              // posted messages were pumped
  EXPECT_GE(dlg.heightEdits, 2);  // loading the member and the typed text both tell EN_CHANGE
  // The window is gone with the run, and so is the subclassed control's handle.
  EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);
  EXPECT_EQ(dlg.m_kindBox.GetSafeHwnd(), nullptr);
  EXPECT_TRUE(transcript().contains("dialog", L"dialog 204 opened: 变截面设置"));
  EXPECT_TRUE(transcript().contains("input", L"dialog 204: choose 206 靠右"));
  EXPECT_EQ(transcript().texts("dialog").back(), L"dialog 204 closed: 1");
}

TEST_F(DialogTest, ANonNumberIsRefusedAndTheDialogStaysOpen) {
  // Each ok is refused, once for "abc" and once for the comma in "12,5". The two message boxes
  // take no script line, so cancel still reaches the dialog.
  queue().feed("dialog 204\nset 210 abc\nok\nset 210 12,5\nok\ncancel\nend\n", "t.scr");
  CSectionDlg dlg;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_TRUE(queue().failures().empty());
  EXPECT_EQ(transcript().texts("message").size(), 2u);
  EXPECT_TRUE(transcript().contains("message", L"Please enter a number. [OK] -> OK"));
  EXPECT_DOUBLE_EQ(dlg.m_width, 250);  // the member kept its value; cancel exchanges nothing
}

TEST_F(DialogTest, ScriptFaultsFailTheRunWithTheLine) {
  struct Case {
    const char* name;
    const char* script;
    INT_PTR result;
    const char* where;
    const char* what;
  };
  const Case cases[] = {
      {"unknown control", "dialog 204\nset 999 x\nok\nend\n", IDOK, "t.scr:2", "no control 999"},
      {"disabled control", "dialog 204\ncheck 264 1\nset 209 5\nok\nend\n", IDOK, "t.scr:3", "disabled"},
      {"wrong kind", "dialog 204\nset 264 x\nok\nend\n", IDOK, "t.scr:2", "check box"},
      {"typed into a drop list", "dialog 204\nset 206 靠左\nok\nend\n", IDOK, "t.scr:2", "use choose"},
      {"missing item", "dialog 204\nchoose 206 不存在\nok\nend\n", IDOK, "t.scr:2", "no item"},
      {"unused answers", "dialog 204\ncancel\nset 209 1\nclick 208\nend\n", IDCANCEL, "t.scr:3", "2 answer(s) left unused"},
      {"answers ended", "dialog 204\nset 209 1\nend\n", IDCANCEL, "t.scr:1", "still open"},
  };
  for (const auto& c : cases) {
    // Without the reset, a failure from an earlier case could satisfy failedWith.
    queue().reset();
    queue().feed(c.script, "t.scr");
    CSectionDlg dlg;
    EXPECT_EQ(dlg.DoModal(), c.result) << c.name;
    EXPECT_TRUE(failedWith(c.where, c.what)) << c.name << ": " << (queue().failures().empty() ? "" : queue().failures().front());
  }
}

TEST_F(DialogTest, NoScriptedAnswerCancelsWithoutTakingTheInput) {
  // A plain word, a block for another dialog and no input at all: none of them answers dialog 204,
  // and what is there must stay for whoever it belongs to.
  for (const char* script : {"yes\n", "dialog 205\nok\nend\n", ""}) {
    queue().reset();
    queue().feed(script, "t.scr");
    const size_t before = queue().size();
    CSectionDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL) << script;
    EXPECT_EQ(queue().size(), before) << script;
    EXPECT_TRUE(failedWith("dialog 204", "no scripted answer")) << script;
    EXPECT_EQ(dlg.applies, 0);
  }
}

TEST_F(DialogTest, TemplateMissingUnderTheResourceHandle) {
  AfxSetResourceHandle(AfxGetInstanceHandle());  // the module forgot to push its handle
  queue().feed("dialog 204\nok\nend\n", "t.scr");
  CSectionDlg dlg;
  EXPECT_EQ(dlg.DoModal(), -1);
  // A whole block counts as one entry, and it is still waiting since no dialog opened.
  EXPECT_EQ(queue().size(), 1u);
  EXPECT_TRUE(failedWith("dialog template 204"));
  CTopBar bar;
  EXPECT_FALSE(bar.Create(200));
  EXPECT_EQ(bar.GetSafeHwnd(), nullptr);
  bar.ShowWindow(SW_SHOW);  // a bar without a window shows nothing and does no harm
  EXPECT_FALSE(bar.IsWindowVisible());
}

TEST_F(DialogTest, EditorHandOverTakesInputAfterTheBlock) {
  // The "yes" stands after "end" because the question is asked while the dialog is hidden.
  queue().feed("dialog 204\nclick 211\nok\nend\nyes\n", "t.scr");
  CSectionDlg dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(queue().failures().empty());
  EXPECT_EQ(dlg.pickAnswer, L"yes");
  const auto d = transcript().texts("dialog");
  // Opened, hidden, shown and closed, in that order.
  ASSERT_EQ(d.size(), 4u);
  EXPECT_EQ(d[1], L"dialog 204 hidden");
  EXPECT_EQ(d[2], L"dialog 204 shown");
}

TEST_F(DialogTest, RadioGroupAndCheckExchange) {
  queue().feed("dialog 208\ncheck 212 1\nok\nend\n", "t.scr");
  CRaftDlg dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(queue().failures().empty());
  EXPECT_EQ(dlg.m_top, 0);    // checking 212 cleared 213 of the same group
  EXPECT_EQ(dlg.m_index, 0);  // 212 is the first of the group

  mfc::unregisterResources(moduleInstance());
  registerTemplates();
  // Works on a copy of the registered template; controls[0] is the picture. Registering the copy
  // under the same id replaces the first one.
  mfc::DialogTemplate raft = *mfc::findDialogTemplate(moduleInstance(), 208);
  raft.controls[0].bitmapId = 999;
  mfc::registerDialogTemplate(moduleInstance(), raft);
  queue().reset();
  queue().feed("dialog 208\nok\nend\n", "t.scr");
  CRaftDlg noPicture;
  noPicture.DoModal();
  EXPECT_TRUE(failedWith("bitmap 999"));
}

TEST_F(DialogTest, FloatingBarEditsReachItsHandler) {
  CTopBar bar;
  ASSERT_TRUE(bar.Create(200));
  EXPECT_TRUE(transcript().contains("bar", L"bar 200 created: 属性"));
  EXPECT_FALSE(bar.IsWindowVisible());
  CString text;
  bar.GetDlgItem(207)->GetWindowText(text);
  EXPECT_EQ(text, L"随属性");  // OnInitDialog loaded the member
  CComboBox* top = static_cast<CComboBox*>(bar.GetDlgItem(207));
  EXPECT_EQ(top->GetCount(), 4);
  EXPECT_EQ(top->FindStringExact(-1, L"随属性"), 3);  // sorted: digits before ideographs

  bar.ShowWindow(SW_SHOW);
  // Showing a visible bar again adds nothing: the transcript below has a single "shown" before the
  // hiding.
  bar.ShowWindow(SW_SHOW);
  queue().feed("bar 200 set 207 3000\nchoose 12\n5\n", "t.scr");
  // Taking the next answer first carries out the bar line ahead of it, then returns "choose",
  // which is a plain word outside a dialog block.
  const script::Input next = queue().take();
  EXPECT_EQ(next.kind, script::InputKind::Word);
  EXPECT_EQ(bar.pushedTop, std::vector<CString>{CString(L"3000")});
  NMHDR hdr{bar.GetDlgItem(207)->GetSafeHwnd(), 207, NM_THEMECHANGED};
  bar.SendMessage(WM_NOTIFY, 207, reinterpret_cast<LPARAM>(&hdr));
  hdr.idFrom = 206;  // keyed by control id too
  bar.SendMessage(WM_NOTIFY, 206, reinterpret_cast<LPARAM>(&hdr));
  EXPECT_EQ(bar.themeChanges, 1);

  bar.ShowWindow(SW_HIDE);
  queue().reset();
  queue().feed("bar 200 set 207 1\nbar 201 set 207 1\n", "t.scr");
  // Looking for an answer is what runs the bar lines. Bar 200 exists but is hidden, and bar 201
  // was never created; both are reported alike.
  EXPECT_TRUE(queue().empty());  // bar lines are not answers
  EXPECT_TRUE(failedWith("t.scr:1", "no floating bar of template 200"));
  EXPECT_TRUE(failedWith("t.scr:2", "no floating bar of template 201"));
  bar.ShowWindow(SW_SHOW);
  queue().reset();
  queue().feed("bar 200 set 999 1\n", "t.scr");
  // Called for its effect: it makes the queue work through the waiting bar line.
  queue().empty();
  EXPECT_TRUE(failedWith("t.scr:1", "no control 999"));
  EXPECT_EQ(bar.pushedTop.size(), 1u);
  EXPECT_EQ(transcript().texts("bar"), (std::vector<std::wstring>{L"bar 200 created: 属性", L"bar 200 shown",
                                                                  L"bar 200 hidden", L"bar 200 shown"}));

  // Kept in a local because the bar forgets its handle once the window is destroyed.
  const HWND h = bar.GetSafeHwnd();
  EXPECT_TRUE(IsWindow(h));
  EXPECT_TRUE(bar.DestroyWindow());
  EXPECT_FALSE(IsWindow(h));
  EXPECT_EQ(bar.GetSafeHwnd(), nullptr);
  EXPECT_EQ(transcript().texts("bar").back(), L"bar 200 destroyed");
}

TEST_F(DialogTest, ComboSelectionAndTypedTextAsTheWindowSystemKeepsThem) {
  CTopBar bar;
  ASSERT_TRUE(bar.Create(200));
  CComboBox* left = static_cast<CComboBox*>(bar.GetDlgItem(206));
  // The text 居中 was loaded and is in the list, yet setting text selects no item.
  EXPECT_EQ(left->GetCurSel(), CB_ERR);
  // Matches by prefix and takes the first hit: 靠右 sorts before 靠左, so index 3.
  EXPECT_EQ(left->SelectString(-1, L"靠"), 3);  // 0 120 居中 靠右 靠左, by code
  CString t;
  left->GetWindowText(t);
  EXPECT_EQ(t, L"靠右");
  left->SetWindowText(L"80");  // typed text clears the selection
  EXPECT_EQ(left->GetCurSel(), CB_ERR);
  EXPECT_EQ(left->SetCurSel(9), CB_ERR);
  left->SetItemData(1, 77);
  // InsertString obeys the given index even in a sorted list; item 1 thereby moves to 2.
  EXPECT_EQ(left->InsertString(0, L"首"), 0);
  EXPECT_EQ(left->GetItemData(2), 77u);  // data moves with its item
  // Returns the number of items left: six less one.
  EXPECT_EQ(left->DeleteString(0), 5);
  EXPECT_EQ(left->DeleteString(99), CB_ERR);
  left->ResetContent();
  EXPECT_EQ(left->GetCount(), 0);
}

}  // namespace
