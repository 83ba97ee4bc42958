// The floating bars and their owner: the value rules of the bar texts, bars made once and shown
// one at a time, live edits reaching the jig's updater, the hiding guard, and a bar whose window
// cannot be made.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "KxLogicKernel/KxEntJig.h"
#include "mfc/Afx.h"
#include "mfc/DialogTemplate.h"
#include "mfc/WindowTable.h"
#include "resources/LiangResource.h"
#include "resources/LiangResources.h"
#include "script/InputQueue.h"
#include "script/Transcript.h"
#include "shell/DlgBG.h"
#include "shell/DlgDrawLX.h"
#include "shell/DlgMTJC.h"
#include "shell/HideDlgGuard.h"
#include "generation/DlgAutoGL_Main.h"
#include "generation/DlgAutoJY_Main.h"
#include "generation/DlgAutoQL_Main.h"
#include "shell/ManageDlgLiang.h"

extern "C" BOOL DllMain(HINSTANCE, DWORD, void*);

namespace {

// The module is linked into this program, so the program's own handle is the module instance.
HINSTANCE moduleInstance() {
  static void* self = dlopen(nullptr, RTLD_NOW);
  return reinterpret_cast<HINSTANCE>(self);
}

script::InputQueue& queue() { return script::InputQueue::instance(); }
script::Transcript& transcript() { return script::Transcript::instance(); }
CKxEntJig::CUpdate& updater() { return *CKxEntJig::CUpdate::Instance(); }
CManageDlgLiang& manager() { return *CManageDlgLiang::Instance(); }

std::string failures() {
  std::string all;
  for (const std::string& f : queue().failures()) all += f + "\n";
  return all;
}

class Bars : public ::testing::Test {
 protected:
  void SetUp() override {
    transcript().clear();
    queue().reset();
    updater().Reset();
    DllMain(moduleInstance(), DLL_PROCESS_ATTACH, nullptr);
    resourceBefore_ = AfxGetResourceHandle();
  }
  void TearDown() override {
    CManageDlgLiang::Release();
    DllMain(moduleInstance(), DLL_PROCESS_DETACH, nullptr);
    mfc::unregisterResources(moduleInstance());
    EXPECT_EQ(AfxGetResourceHandle(), resourceBefore_) << "the module's resource handle was left pushed";
  }

  // What the user sees in a control of a bar.
  static std::wstring shown(CWnd* bar, int id) {
    CString text;
    bar->GetDlgItemText(id, text);
    return text.GetString();
  }
  // A bar line of the script, applied as the host applies it: when the queue is next read.
  static void barEdit(const std::string& line) {
    queue().feed(line + "\n*cancel*\n");
    queue().take();
  }
  // The user picks the item of that text in a combo box of the bar (or none with an empty text).
  static void choose(CWnd* bar, int id, const wchar_t* item) {
    CComboBox* box = static_cast<CComboBox*>(bar->GetDlgItem(id));
    box->SetCurSel(*item ? box->FindStringExact(-1, item) : -1);
    bar->SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(box->GetSafeHwnd()));
  }

  HINSTANCE resourceBefore_ = nullptr;
};

// The elevation rule is the same in both bars; the getter leaves the caller's value alone when
// it fails.
TEST_F(Bars, ElevationTextsGiveTheirValueOrFail) {
  struct Case {
    const wchar_t* text;
    int ok;
    double value;  // 99 = untouched
    int followProp;
  };
  const std::vector<Case> cases = {
      {L"随属性", 1, -1, 1},   {L"3300", 1, 3300, 0},   {L"-150.5", 1, -150.5, 0}, {L" 3300 ", 1, 3300, 0},
      {L"3e3", 1, 3000, 0},    {L"0", 1, 0, 0},         {L"abc", 0, 99, 0},        {L"", 0, 99, 0},
      {L"12abc", 0, 99, 0},    {L" 随属性", 0, 99, 0},  {L"随属性 ", 0, 99, 0},    {L"   ", 0, 99, 0},
  };
  for (const Case& c : cases) {
    CDlgBG bg;
    CDlgDrawLX draw;
    bg.m_strBG = c.text;
    draw.m_strDingBG = c.text;
    double a = 99, b = 99;
    EXPECT_EQ(bg.GetBG(a), c.ok) << "elevation bar, text \"" << CString(c.text).GetString() << "\"";
    EXPECT_EQ(draw.GetDingBG(b), c.ok) << "drawing bar";
    EXPECT_DOUBLE_EQ(a, c.value);
    EXPECT_DOUBLE_EQ(b, c.value);
    EXPECT_EQ(bg.IsFollowProp(), c.followProp);
    EXPECT_EQ(draw.IsDingBGFollowProp(), c.followProp);
  }
}

TEST_F(Bars, LeftWidthTextIsTrimmedButNeverInterpreted) {
  const std::vector<std::pair<const wchar_t*, const wchar_t*>> cases = {
      {L"居中", L"居中"}, {L"靠左", L"靠左"}, {L"靠右", L"靠右"}, {L"120", L"120"},
      {L" 120", L"120"},  {L"\t0 ", L"0"},    {L"", L""},         {L"abc", L"abc"},
  };
  for (const auto& [text, expected] : cases) {
    CDlgDrawLX draw;
    draw.m_strLeftDist = text;
    EXPECT_EQ(draw.GetLeftDistText(), expected);
  }
}

TEST_F(Bars, BarsOpenWithTheirPresets) {
  CDlgDrawLX* draw = manager().ShowDrawLXDlg();
  ASSERT_NE(draw, nullptr);
  EXPECT_EQ(shown(draw, IDC_COMBO_LEFTDIST), L"居中");
  EXPECT_EQ(shown(draw, IDC_COMBO_DINGBG), L"随属性");
  EXPECT_EQ(shown(draw, IDC_STATIC_DINGBG), L"顶标高");
  CDlgBG* bg = manager().ShowBGDlg();
  ASSERT_NE(bg, nullptr);
  EXPECT_EQ(shown(bg, IDC_COMBO_BG), L"随属性");
  double v = 0;
  EXPECT_EQ(bg->GetBG(v), 1);
  EXPECT_EQ(v, -1);
  // The elevation boxes offer the same usual values, the width box its five.
  EXPECT_EQ(static_cast<CComboBox*>(bg->GetDlgItem(IDC_COMBO_BG))->GetCount(), 8);
  EXPECT_EQ(static_cast<CComboBox*>(draw->GetDlgItem(IDC_COMBO_DINGBG))->GetCount(), 8);
  EXPECT_EQ(static_cast<CComboBox*>(draw->GetDlgItem(IDC_COMBO_LEFTDIST))->GetCount(), 5);
  CDlgMTJC* raft = manager().ShowMTJCDlg();
  ASSERT_NE(raft, nullptr);
  EXPECT_EQ(raft->IsDlgButtonChecked(IDC_RADIO_FOLLOW_TOP), BST_CHECKED);
  EXPECT_EQ(raft->IsDlgButtonChecked(IDC_RADIO_FOLLOW_BOTTOM), BST_UNCHECKED);
  EXPECT_EQ(raft->IsLiangFollowTop(), 1);
  // Templates, pictures and data exchange all fit together.
  EXPECT_TRUE(queue().failures().empty()) << failures();
}

TEST_F(Bars, RaftPicturesAreWholeAndDiffer) {
  const mfc::BitmapResource* down = mfc::findBitmap(moduleInstance(), IDB_LIANG_FOLLOW_BOTTOM);
  const mfc::BitmapResource* up = mfc::findBitmap(moduleInstance(), IDB_LIANG_FOLLOW_TOP);
  ASSERT_NE(down, nullptr);
  ASSERT_NE(up, nullptr);
  for (const mfc::BitmapResource* b : {down, up})
    EXPECT_EQ(b->pixels.size(), static_cast<size_t>(b->size.cx * b->size.cy));
  EXPECT_NE(down->pixels, up->pixels);
}

TEST_F(Bars, EachBarIsMadeOnceAndOnlyOneIsVisible) {
  EXPECT_EQ(manager().GetDrawLXDlg(), nullptr);
  EXPECT_EQ(manager().GetBGDlg(), nullptr);
  CDlgDrawLX* draw = manager().ShowDrawLXDlg();
  CDlgBG* bg = manager().ShowBGDlg();
  CDlgMTJC* raft = manager().ShowMTJCDlg();
  EXPECT_FALSE(draw->IsWindowVisible());
  EXPECT_FALSE(bg->IsWindowVisible());
  EXPECT_TRUE(raft->IsWindowVisible());
  // Shown again: the same objects with the same windows.
  const HWND drawWnd = draw->GetSafeHwnd();
  EXPECT_EQ(manager().ShowDrawLXDlg(), draw);
  EXPECT_EQ(draw->GetSafeHwnd(), drawWnd);
  EXPECT_EQ(manager().ShowBGDlg(), bg);
  EXPECT_EQ(manager().GetDrawLXDlg(), draw);
  EXPECT_EQ(manager().GetBGDlg(), bg);
  EXPECT_TRUE(bg->IsWindowVisible());
  EXPECT_FALSE(draw->IsWindowVisible());
  EXPECT_FALSE(raft->IsWindowVisible());
  int created = 0;
  for (const std::wstring& t : transcript().texts("bar")) created += t.find(L"created") != std::wstring::npos;
  EXPECT_EQ(created, 3);
  manager().HideAll();
  for (CWnd* w : std::vector<CWnd*>{draw, bg, raft}) EXPECT_FALSE(w->IsWindowVisible());
}

// A value the user gave stays in the hidden bar and is what the next command shows and reads.
TEST_F(Bars, ElevationBarKeepsTheUsersValueBetweenCommands) {
  {
    CDlgBG* bg = manager().ShowBGDlg();
    CHideDlgGuard guard;
    barEdit("bar 201 set 207 3000");
    double v = 0;
    EXPECT_EQ(bg->GetBG(v), 1);
    EXPECT_EQ(v, 3000);
  }
  CDlgBG* bg = manager().ShowBGDlg();
  EXPECT_EQ(shown(bg, IDC_COMBO_BG), L"3000");
  choose(bg, IDC_COMBO_BG, L"随属性");
  EXPECT_EQ(bg->IsFollowProp(), 1);
  barEdit("bar 201 set 207 abc");
  double v = 7;
  EXPECT_EQ(bg->GetBG(v), 0);
  EXPECT_EQ(v, 7);
  EXPECT_TRUE(queue().failures().empty()) << failures();
}

TEST_F(Bars, DrawingBarEditsReachTheJigAtOnce) {
  CDlgDrawLX* draw = manager().ShowDrawLXDlg();
  barEdit("bar 200 set 207 3300");
  EXPECT_EQ(updater().GetDingBG(), L"3300");
  double v = 0;
  EXPECT_EQ(draw->GetDingBG(v), 1);
  EXPECT_EQ(v, 3300);

  choose(draw, IDC_COMBO_LEFTDIST, L"靠左");
  EXPECT_EQ(updater().GetLeftDist(), L"靠左");
  EXPECT_EQ(draw->GetLeftDistText(), L"靠左");

  // Typed text goes over as it stands; the next pass takes the trimmed text from the bar.
  mfc::WindowRecord* box = mfc::findChild(draw->GetSafeHwnd(), IDC_COMBO_LEFTDIST);
  mfc::setText(*box, L" 120");
  mfc::notifyParent(*box, CBN_EDITCHANGE);
  EXPECT_EQ(updater().GetLeftDist(), L" 120");
  EXPECT_EQ(draw->GetLeftDistText(), L"120");

  // A selection change that ends with nothing selected hands nothing over.
  const long long revision = updater().Revision();
  choose(draw, IDC_COMBO_DINGBG, L"");
  EXPECT_EQ(updater().Revision(), revision);

  choose(draw, IDC_COMBO_DINGBG, L"随属性");
  EXPECT_EQ(updater().GetDingBG(), L"随属性");
  EXPECT_EQ(draw->IsDingBGFollowProp(), 1);

  // A theme change re-sends what the box holds, and answers 0.
  updater().Reset();
  NMHDR header{draw->GetDlgItem(IDC_COMBO_LEFTDIST)->GetSafeHwnd(), static_cast<UINT_PTR>(IDC_COMBO_LEFTDIST),
               static_cast<UINT>(NM_THEMECHANGED)};
  EXPECT_EQ(draw->SendMessage(WM_NOTIFY, IDC_COMBO_LEFTDIST, reinterpret_cast<LPARAM>(&header)), 0);
  EXPECT_EQ(updater().GetLeftDist(), L" 120");
  EXPECT_TRUE(queue().failures().empty()) << failures();
}

TEST_F(Bars, OnlyTheDrawingBarPushesToTheJig) {
  manager().ShowBGDlg();
  barEdit("bar 201 set 207 4200");
  EXPECT_EQ(updater().Revision(), 0);
  // A bar line for a bar that is not shown is a script fault, not an edit of the hidden bar.
  barEdit("bar 200 set 207 3000");
  EXPECT_FALSE(queue().failures().empty());
}

TEST_F(Bars, RaftChoiceIsReadFromTheButtonsAndKept) {
  {
    CDlgMTJC* raft = manager().ShowMTJCDlg();
    CHideDlgGuard guard;
    raft->CheckRadioButton(IDC_RADIO_FOLLOW_BOTTOM, IDC_RADIO_FOLLOW_TOP, IDC_RADIO_FOLLOW_BOTTOM);
    EXPECT_EQ(raft->IsLiangFollowTop(), 0);
  }
  CDlgMTJC* raft = manager().ShowMTJCDlg();
  EXPECT_EQ(raft->IsDlgButtonChecked(IDC_RADIO_FOLLOW_BOTTOM), BST_CHECKED);
  EXPECT_EQ(raft->IsLiangFollowTop(), 0);
  // OK on the bar reads the buttons and leaves the bar with its owner, only hidden.
  raft->CheckRadioButton(IDC_RADIO_FOLLOW_BOTTOM, IDC_RADIO_FOLLOW_TOP, IDC_RADIO_FOLLOW_TOP);
  raft->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  EXPECT_EQ(raft->m_nFollowTop, 1);
  EXPECT_TRUE(IsWindow(raft->GetSafeHwnd()));
  EXPECT_FALSE(raft->IsWindowVisible());
}

TEST_F(Bars, GuardHidesEveryBarHoweverTheHandlerEnds) {
  CDlgDrawLX* draw = nullptr;
  {
    draw = manager().ShowDrawLXDlg();
    CHideDlgGuard guard;
    EXPECT_TRUE(draw->IsWindowVisible());
  }
  EXPECT_FALSE(draw->IsWindowVisible());
  CDlgBG* bg = nullptr;
  try {
    bg = manager().ShowBGDlg();
    CHideDlgGuard guard;
    throw std::runtime_error("handler failed");
  } catch (const std::runtime_error&) {
  }
  ASSERT_NE(bg, nullptr);
  EXPECT_FALSE(bg->IsWindowVisible());
  EXPECT_FALSE(draw->IsWindowVisible());
}

// Without its template the bar's window cannot be made: no bar is kept, so no reader can reach
// a bar without controls, and once the template is there again the bar is made as usual.
TEST_F(Bars, BarWhoseWindowCannotBeMadeIsNotKept) {
  CDlgDrawLX* draw = manager().ShowDrawLXDlg();
  mfc::unregisterResources(moduleInstance());
  EXPECT_EQ(manager().ShowBGDlg(), nullptr);
  EXPECT_EQ(manager().GetBGDlg(), nullptr);
  EXPECT_EQ(manager().ShowMTJCDlg(), nullptr);
  EXPECT_EQ(manager().GetMTJCDlg(), nullptr);
  EXPECT_FALSE(queue().failures().empty()) << "a missing template is a fault of the run";
  EXPECT_FALSE(draw->IsWindowVisible()) << "the other bars are hidden all the same";
  manager().HideAll();

  queue().reset();
  RegisterLiangResources(moduleInstance());
  CDlgBG* bg = manager().ShowBGDlg();
  ASSERT_NE(bg, nullptr);
  EXPECT_TRUE(bg->IsWindowVisible());
  EXPECT_EQ(manager().GetBGDlg(), bg);
  EXPECT_TRUE(queue().failures().empty()) << failures();
}

TEST_F(Bars, BarWhoseWindowWentAwayIsGivenANewOneWithItsTexts) {
  CDlgBG* bg = manager().ShowBGDlg();
  barEdit("bar 201 set 207 3900");
  const HWND old = bg->GetSafeHwnd();
  bg->DestroyWindow();
  EXPECT_EQ(manager().ShowBGDlg(), bg);
  EXPECT_TRUE(IsWindow(bg->GetSafeHwnd()));
  EXPECT_NE(bg->GetSafeHwnd(), old);
  EXPECT_EQ(shown(bg, IDC_COMBO_BG), L"3900");
  EXPECT_TRUE(queue().failures().empty()) << failures();
}

TEST_F(Bars, ReleaseDestroysEveryWindowThatStillExists) {
  std::vector<HWND> windows = {manager().ShowDrawLXDlg()->GetSafeHwnd(), manager().ShowBGDlg()->GetSafeHwnd(),
                               manager().ShowMTJCDlg()->GetSafeHwnd()};
  // One window already gone: the owner still frees its object.
  DestroyWindow(windows[1]);
  CManageDlgLiang::Release();
  EXPECT_FALSE(CManageDlgLiang::Exists());
  for (HWND w : windows) EXPECT_FALSE(IsWindow(w));
  // The next use starts from a fresh owner whose bars open with their presets.
  EXPECT_EQ(manager().GetBGDlg(), nullptr);
  EXPECT_EQ(shown(manager().ShowBGDlg(), IDC_COMBO_BG), L"随属性");
}

TEST_F(Bars, GenerationDialogsAreMadeOnceWithoutWindowsAndKeepTheirRules) {
  CDlgAutoGL_Main* gl = manager().GetAutoGLDlg();
  ASSERT_NE(gl, nullptr);
  EXPECT_EQ(gl->GetSafeHwnd(), nullptr);
  EXPECT_EQ(gl->m_nRange, 0);
  EXPECT_EQ(gl->m_arrConditions.GetSize(), 0);
  CCondition_AutoGL rule;
  rule.componentId = 6;
  rule.hostTypes.append(601);
  gl->m_arrConditions.Add(rule);
  EXPECT_EQ(manager().GetAutoGLDlg(), gl);
  EXPECT_EQ(manager().GetAutoGLDlg()->m_arrConditions[0].componentId, 6);

  CDlgAutoQL_Main* ql = manager().GetAutoQLDlg();
  ASSERT_NE(ql, nullptr);
  EXPECT_FALSE(ql->m_bOverOpenings);
  CDlgAutoJY_Main* jy = manager().GetAutoJYDlg();
  ASSERT_NE(jy, nullptr);
  EXPECT_TRUE(jy->m_arrJiaYeComIds.isEmpty());
  // Each was made under the module's resources, which are given back (TearDown checks it).
  EXPECT_EQ(AfxGetResourceHandle(), resourceBefore_);
}

}  // namespace
