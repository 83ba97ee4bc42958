// The headless drag: script lines as cursor samples, and how a drag ends (Enter, Esc, the end of
// the script, a keyword, typed text) with the status the jig's caller sees.
#include <gtest/gtest.h>

#include <numbers>

#include "arx/ed/Jig.h"
#include "script/InputQueue.h"
#include "script/Transcript.h"
#include "testkit/TestKit.h"

namespace {

// Follows the cursor and reports no change for moves of 1.0 or less, as a fold-point jig does.
class FollowJig : public AcEdJig {
 public:
  DragStatus sampler() override {
    ++samples;
    AcGePoint3d prev = cursor;
    DragStatus st = acquirePoint(cursor);
    if (st == kNormal && prev.distanceTo(cursor) <= 1.0) return kNoChange;
    return st;
  }
  Adesk::Boolean update() override {
    ++updates;
    return true;
  }
  AcGePoint3d cursor;
  int samples = 0, updates = 0;
};

TEST(Jig, DragStatusesFromScripts) {
  struct Case {
    const char* name;
    const char* script;
    AcEdJig::DragStatus status;
    int updates;
    double finalX;
    const wchar_t* typed;
  } cases[] = {
      {"samples then Enter", "10,0\n20,0\n\n", AcEdJig::kNormal, 2, 20, L""},
      {"Enter at once", "\n", AcEdJig::kNull, 0, 0, L""},
      {"Esc", "10,0\n*cancel*", AcEdJig::kCancel, 1, 10, L""},
      {"end of script", "10,0", AcEdJig::kCancel, 1, 10, L""},
      {"small moves change nothing", "10,0\n10.5,0\n\n", AcEdJig::kNormal, 1, 10.5, L""},
      {"keyword", "10,0\nb", AcEdJig::kKW2, 1, 10, L"B"},
      {"typed distance ends the drag", "10,0\n500", AcEdJig::kNormal, 1, 10, L"500"},
      {"wrong kind refused", "window 0,0 1,1\n5,0\n\n", AcEdJig::kNormal, 1, 5, L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testkit::startScript(c.script);
    FollowJig jig;
    jig.setDispPrompt(L"\n请输入点/距离/完成(右键):");
    jig.setKeywordList(L"A B");
    EXPECT_EQ(jig.drag(), c.status);
    EXPECT_EQ(jig.updates, c.updates);
    AcGePoint3d final;
    EXPECT_EQ(jig.acquirePoint(final), AcEdJig::kNormal);
    EXPECT_DOUBLE_EQ(final.x, c.finalX);
    ACHAR buf[AcEdJig::kStringBuffer];
    jig.acquireString(buf);
    EXPECT_STREQ(buf, c.typed);
  }
}

TEST(Jig, PromptKeywordsAndLastPoint) {
  testkit::startScript("3,4\n\n");
  FollowJig jig;
  jig.setDispPrompt(L"\n%s:", L"指定点");
  jig.setKeywordList(L"Undo");
  jig.setUserInputControls(AcEdJig::UserInputControls(AcEdJig::kDontUpdateLastPoint | AcEdJig::kNullResponseAccepted));
  ASSERT_EQ(jig.drag(), AcEdJig::kNormal);
  auto& t = script::Transcript::instance();
  EXPECT_EQ(t.texts("prompt").at(0), L"\n指定点:");
  EXPECT_EQ(t.texts("keywords").at(0), L"Undo");
  EXPECT_DOUBLE_EQ(script::InputQueue::instance().lastX, 0);  // the samples left the last point alone

  testkit::startScript("3,4\n\n");
  FollowJig moving;
  ASSERT_EQ(moving.drag(), AcEdJig::kNormal);
  EXPECT_DOUBLE_EQ(script::InputQueue::instance().lastY, 4);
}

// Measures from a base point, as a rotation or length jig does.
class MeasureJig : public AcEdJig {
 public:
  DragStatus sampler() override {
    DragStatus st = acquireAngle(angle, AcGePoint3d(1, 1, 0));
    if (st == kNormal) acquireDist(dist, AcGePoint3d(1, 1, 0));
    return st;
  }
  double angle = -1, dist = -1;
};

TEST(Jig, AnglesAndDistances) {
  testkit::startScript("1,5\n\n");
  MeasureJig jig;
  ASSERT_EQ(jig.drag(), AcEdJig::kNormal);
  EXPECT_NEAR(jig.angle, std::numbers::pi / 2, 1e-12);
  EXPECT_DOUBLE_EQ(jig.dist, 4);

  testkit::startScript("0,1\n-0\n270");
  MeasureJig typed;
  typed.setUserInputControls(AcEdJig::kNoZeroResponseAccepted);
  ASSERT_EQ(typed.drag(), AcEdJig::kNormal);
  EXPECT_NEAR(typed.angle, 1.5 * std::numbers::pi, 1e-12);  // typed angles are degrees
  EXPECT_TRUE(script::Transcript::instance().contains("print", L"zero"));
}

}  // namespace
