// The application's message box answered from a script.
#include <gtest/gtest.h>

#include <vector>

#include "KxLogicDataOpr/ComParmsSetParmName.h"
#include "KxLogicDataOpr/UIFunction.h"
#include "script/InputQueue.h"
#include "script/Transcript.h"
#include "testkit/TestKit.h"

namespace {

// Each case loads a script, raises the box, then checks the returned button id, what the input
// queue still holds and the one message in the transcript. Queue and transcript are process-wide,
// so every script case begins with startScript. The last test only compares two constants.
TEST(KXMessageBox, AnswersFromTheScriptByFlags) {
  struct Case {
    const char* script;
    UINT flags;
    int expect;
    size_t leftInQueue;
  };
  // Flags 0x44 and 36 both contain the Yes/No bit 4, so those cases take an answer; 0, 64 and 48
  // lack it and leave "yes" queued.
  const std::vector<Case> cases = {
      {"yes\n", 0x44, IDYES, 0}, {"no\n", 0x44, IDNO, 0},     {"YES\n", 36, IDYES, 0},
      {"no\n", 36, IDNO, 0},     {"yes\n", 0, IDOK, 1},       {"yes\n", 64, IDOK, 1},
      {"yes\n", 48, IDOK, 1},    {"", 0x44, IDNO, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.script) + " flags " + std::to_string(c.flags));
    testkit::startScript(c.script);
    EXPECT_EQ(UIFunction::KXMessageBox(L"该处不支持伸缩", L"", c.flags), c.expect);
    EXPECT_EQ(script::InputQueue::instance().size(), c.leftInQueue) << "an OK box must not take an answer";
    ASSERT_EQ(script::Transcript::instance().texts("message").size(), 1u);
    EXPECT_NE(script::Transcript::instance().texts("message")[0].find(L"该处不支持伸缩"), std::wstring::npos);
  }
}

TEST(KXMessageBox, AWrongAnswerFailsTheRun) {
  testkit::startScript("maybe\n");
  EXPECT_EQ(UIFunction::KXMessageBox(L"继续?", L"", 36), IDNO);
  EXPECT_FALSE(script::InputQueue::instance().failures().empty());
  // Drops the failure provoked above, which would otherwise stay in the shared queue.
  script::InputQueue::instance().reset();
}

TEST(ParmNames, TheTwoSpellingsAreOneParameterType) {
  EXPECT_EQ(std::wstring(CComParmsSet_ParmName::Yv_ParmType), std::wstring(CComParmsSet_ParmName::YV_ParmType));
}

}  // namespace
