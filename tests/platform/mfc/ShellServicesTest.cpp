// Message boxes answered from the script, the window-class table, extension modules and the
// resource handle they keep.
#include <gtest/gtest.h>

#include "arx/ui/AcUi.h"
#include "mfc/Afx.h"
#include "script/InputQueue.h"
#include "script/Transcript.h"

namespace {

// Drives message boxes, window-class registration and extension modules through the calls
// application code makes. The message-box tests put answers into the shared input queue, open a
// box, then compare its return value, the queue's failures and remaining size, and the transcript
// entry. Queue and transcript are singletons, so what one case leaves behind would reach the next
// unless it is reset. The other two tests pass the address of a local static as the instance
// handle, which gives a distinct non-null value without loading a module.
script::InputQueue& queue() { return script::InputQueue::instance(); }
script::Transcript& transcript() { return script::Transcript::instance(); }

TEST(MessageBox, AsksOnlyWhenThereIsAChoice) {
  struct Case {
    UINT type;
    const char* script;  // the next input
    int answer;
    // A refused input still gives an answer: "yes" to MB_OKCANCEL is used up, recorded as a
    // failure and answered with IDCANCEL.
    bool fails;
    size_t left;  // inputs still queued afterwards
  };
  const Case cases[] = {
      {MB_OK, "yes\n", IDOK, false, 1},                              // asks nothing, takes nothing
      {MB_OK | MB_ICONEXCLAMATION, "", IDOK, false, 0},
      {0x44, "yes\n", IDYES, false, 0},                              // MB_YESNO | MB_ICONQUESTION
      {MB_YESNO, "No\n", IDNO, false, 0},
      {MB_YESNOCANCEL | MB_DEFBUTTON2, "cancel\n", IDCANCEL, false, 0},
      {MB_OKCANCEL, "*cancel*\n", IDCANCEL, false, 0},               // Esc where there is a Cancel
      {MB_OKCANCEL, "yes\n", IDCANCEL, true, 0},                     // not one of its buttons
      {MB_YESNO, "ok\n", IDNO, true, 0},                             // no Cancel: No is the way out
      {MB_YESNO, "100,200\n", IDNO, true, 0},
      {MB_ABORTRETRYIGNORE, "retry\n", IDRETRY, false, 0},
  };
  for (const auto& c : cases) {
    // The first row leaves "yes" queued on purpose; without the reset it would answer a later box.
    queue().reset();
    transcript().clear();
    queue().feed(c.script, "m.scr");
    EXPECT_EQ(AfxMessageBox(L"是否删除?", c.type), c.answer) << c.type << " " << c.script;
    EXPECT_EQ(!queue().failures().empty(), c.fails) << c.type << " " << c.script;
    EXPECT_EQ(queue().size(), c.left) << c.type << " " << c.script;
    // A box is logged once even when it asks nothing or refuses its input.
    ASSERT_EQ(transcript().texts("message").size(), 1u);
  }
  queue().reset();
  transcript().clear();
  queue().feed("no\n", "m.scr");
  CWnd none;
  EXPECT_EQ(none.MessageBox(L"继续?", L"提示", MB_YESNO), IDNO);
  EXPECT_EQ(transcript().texts("message").front(), L"提示: 继续? [Yes/No] -> No");
}

TEST(MessageBox, OutOfInputAnswersTheWayOutOnce) {
  queue().reset();
  EXPECT_EQ(AfxMessageBox(L"继续?", MB_YESNO), IDNO);
  EXPECT_TRUE(queue().ranOut());
  EXPECT_TRUE(queue().failures().empty());  // the first ask past the end is the queue's Esc
  queue().reset();
}

TEST(WindowClass, RegisteredOncePerInstanceAndName) {
  static char marker;
  const HINSTANCE inst = reinterpret_cast<HINSTANCE>(&marker);
  WNDCLASS wc;
  EXPECT_FALSE(GetClassInfo(inst, L"CVectorView", &wc));
  wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = ::DefWindowProc;
  wc.hInstance = inst;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_MENU + 1);
  {
    // The inner scope destroys name before the lookup, so a table holding only the pointer would
    // be caught. wc.lpszClassName must not be read again until it is reassigned.
    std::wstring name = L"CVectorView";  // the table keeps its own copy of the name
    wc.lpszClassName = name.c_str();
    EXPECT_TRUE(AfxRegisterClass(&wc));
  }
  WNDCLASS found;
  ASSERT_TRUE(GetClassInfo(inst, L"cvectorview", &found));  // names compare without case
  EXPECT_STREQ(found.lpszClassName, L"CVectorView");
  EXPECT_EQ(found.style, static_cast<UINT>(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW));
  // COLOR_MENU is 4, and a system colour is passed as a brush by adding 1, hence 5.
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(found.hbrBackground), 5u);
  EXPECT_NE(found.hCursor, nullptr);
  EXPECT_FALSE(GetClassInfo(nullptr, L"CVectorView", &found));  // another instance's class

  WNDCLASS again = found;
  EXPECT_EQ(RegisterClass(&again), 0);  // already there
  EXPECT_TRUE(AfxRegisterClass(&again));  // the toolkit's call accepts an existing class

  CWnd view;
  // A WS_CHILD window without a border loses nothing to a frame, so the client area is the full
  // 100 by 50.
  EXPECT_TRUE(view.Create(L"CVectorView", L"", WS_CHILD, CRect(0, 0, 100, 50), nullptr, 1));
  CRect client;
  view.GetClientRect(&client);
  EXPECT_EQ(client.Size(), CSize(100, 50));
  CWnd stray;
  EXPECT_FALSE(stray.Create(L"CNoSuchClass", L"", WS_CHILD, CRect(0, 0, 1, 1), nullptr, 2));

  EXPECT_TRUE(UnregisterClass(L"CVectorView", inst));
  EXPECT_FALSE(GetClassInfo(inst, L"CVectorView", &found));
  // The refusal is a global switch and must be turned off again. Registering the same wc before
  // and after shows that the switch alone causes the failure.
  mfc::refuseClassRegistrations(true);
  wc.lpszClassName = L"CGridCtrl";
  EXPECT_FALSE(AfxRegisterClass(&wc));
  mfc::refuseClassRegistrations(false);
  EXPECT_TRUE(AfxRegisterClass(&wc));
  UnregisterClass(L"CGridCtrl", inst);
}

TEST(ExtensionModule, AttachesOnceAndKeepsBothResourceHandles) {
  static char marker;
  const HINSTANCE inst = reinterpret_cast<HINSTANCE>(&marker);
  // Other modules may already be in the chain, so only the difference is checked.
  const size_t linksBefore = CDynLinkLibrary::chain().size();
  CAcExtensionModule ext;
  // A refused null handle must not use up the single attach: the next call still succeeds.
  EXPECT_FALSE(ext.AttachInstance(nullptr));
  EXPECT_TRUE(ext.AttachInstance(inst));
  EXPECT_FALSE(ext.AttachInstance(inst));  // once only
  EXPECT_EQ(CDynLinkLibrary::chain().size(), linksBefore + 1);
  EXPECT_EQ(ext.ModuleResourceInstance(), inst);
  EXPECT_EQ(ext.DefaultResourceInstance(), AfxGetResourceHandle());
  EXPECT_TRUE(ext.Module().bInitialized);
  ext.DetachInstance();
  EXPECT_FALSE(ext.Attached());
  EXPECT_FALSE(ext.Module().bInitialized);
  EXPECT_EQ(CDynLinkLibrary::chain().size(), linksBefore);
  ext.DetachInstance();  // nothing more
  // The counter may already be above zero, so the test compares it with its earlier value.
  const int inits = acuiInitCount();
  InitAcUiDLL();
  EXPECT_EQ(acuiInitCount(), inits + 1);
}

}  // namespace
