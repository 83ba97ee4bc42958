// Popup menus answered from the script: an item by its text or its command id, Esc, or an
// answer the menu does not offer, which fails the run.
#include <gtest/gtest.h>

#include <string>

#include "mfc/AfxResource.h"
#include "mfc/CMenu.h"
#include "mfc/DialogTemplate.h"
#include "script/InputQueue.h"
#include "script/Transcript.h"
#include "testkit/TestKit.h"

namespace {

HINSTANCE menuInstance() {
  static char marker;
  return reinterpret_cast<HINSTANCE>(&marker);
}

TEST(CMenu, PopupChoicesFromTheScript) {
  mfc::registerMenu(menuInstance(), mfc::MenuResource{.id = 500, .popups = {{.text = L"edit", .items = {{101, L"添加"}, {0, L""}, {102, L"删除"}}}}});
  const HINSTANCE before = AfxGetResourceHandle();
  AfxSetResourceHandle(menuInstance());
  struct Case {
    const char* script;
    UINT chosen;
    bool fails;
  };
  const Case cases[] = {{"添加\n", 101, false}, {"102\n", 102, false}, {"*cancel*\n", 0, false}, {"复制\n", 0, true}, {"", 0, true}};
  for (const Case& c : cases) {
    testkit::startScript(c.script);
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(500));
    ASSERT_NE(menu.GetSubMenu(0), nullptr);
    EXPECT_EQ(menu.GetSubMenu(1), nullptr);
    EXPECT_EQ(static_cast<UINT>(menu.GetSubMenu(0)->TrackPopupMenu(TPM_RETURNCMD, 0, 0, nullptr)), c.chosen) << c.script;
    EXPECT_EQ(!script::InputQueue::instance().failures().empty() || script::InputQueue::instance().ranOut(), c.fails) << c.script;
  }
  CMenu missing;
  EXPECT_FALSE(missing.LoadMenu(501));
  AfxSetResourceHandle(before);
  mfc::unregisterResources(menuInstance());
  script::InputQueue::instance().reset();
}

}  // namespace
