// The joint-zone settings dialog: the checks of its boxes, and its settings in the value store
// (first-run values, what OK writes and the next run shows, what Cancel leaves).
#include "JointZonesFixture.h"
#include "generation/DlgAuto_JD_HighTQD.h"

namespace jointzones_test {
namespace {

struct CheckCase {
  const wchar_t* text;
  int strengthDiff, angle, width;
};

TEST(JointZoneDialog, ChecksOfTheTypedTexts) {
  const CheckCase cases[] = {
      // text       diff angle width
      {L"0", 1, 0, 1},     {L"5", 1, 1, 1},      {L"-1", 0, 0, 0},   {L"2.5", 0, 1, 1},    {L"1", 1, 1, 1},
      {L"89", 1, 1, 1},    {L"89.5", 0, 0, 1},   {L"90", 1, 0, 1},   {L"", 0, 0, 0},       {L"h", 0, 0, 1},
      {L"0.5*h", 0, 0, 1}, {L"0.5h", 0, 0, 0},   {L"2*h*h", 0, 0, 0}, {L"*h", 0, 0, 0},    {L"h*0.5", 0, 0, 0},
      {L"abc", 0, 0, 0},   {L"300", 1, 0, 1},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(script::toUtf8(c.text));
    EXPECT_EQ(CDlgAuto_JD_HighTQD::CheckStrengthDiff(c.text), c.strengthDiff);
    EXPECT_EQ(CDlgAuto_JD_HighTQD::CheckAngle(c.text), c.angle);
    EXPECT_EQ(CDlgAuto_JD_HighTQD::CheckWidthExpr(c.text), c.width);
  }
}

using Settings = std::vector<std::string>;
Settings storedSettings() {
  Settings s;
  for (const wchar_t* key : {L"bCheckTQ", L"bCheckTZ", L"bUseProjectMode", L"SubTQD", L"TopWidth", L"ProjectWidth", L"Ang"})
    s.push_back(JointZones::stored(key));
  return s;
}

// The first run counts both support kinds, in angle mode; OK writes what was confirmed, the next
// run shows it, Cancel leaves the store alone.
TEST_F(JointZones, SettingsLiveInTheValueStore) {
  EXPECT_EQ(storedSettings(), (Settings{"<none>", "<none>", "<none>", "<none>", "<none>", "<none>", "<none>"}));
  ASSERT_TRUE(run("dialog 211\nshow 212\nshow 213\nshow 261\nshow 262\nshow 227\nshow 220\nshow 228\nshow 234\nok\nend\n"));
  EXPECT_EQ(texts("dialog"), (std::vector<std::string>{
                                 "dialog 211 opened: 核心区设置",
                                 "dialog 211 control 212: 1",
                                 "dialog 211 control 213: 1",
                                 "dialog 211 control 261: 0",
                                 "dialog 211 control 262: 1",
                                 "dialog 211 control 227: \"5\"",
                                 "dialog 211 control 220: \"0.5*h\"",
                                 "dialog 211 control 228: \"h\"",
                                 "dialog 211 control 234: \"45\"",
                                 "dialog 211 closed: 1",
                             }));
  // In angle mode the projection width is the one the angle gives.
  EXPECT_EQ(storedSettings(), (Settings{"1", "1", "0", "5", "0.5*h", "1*h", "45"}));

  ASSERT_TRUE(run("dialog 211\ncheck 212 0\nset 227 10\nset 220 0.3*h\nclick 261\nset 228 200\nok\nend\n"));
  const Settings confirmed{"0", "1", "1", "10", "0.3*h", "200", "45"};
  EXPECT_EQ(storedSettings(), confirmed);

  ASSERT_TRUE(run("dialog 211\ncheck 213 0\nset 227 7\nclick 262\nset 234 30\ncancel\nend\n"));
  EXPECT_EQ(storedSettings(), confirmed);

  // Shown as stored, and confirmed unchanged they stay as they are.
  script::Transcript::instance().clear();
  ASSERT_TRUE(run("dialog 211\nshow 212\nshow 261\nshow 262\nshow 228\nok\nend\n"));
  const std::vector<std::string> shown = texts("dialog");
  EXPECT_EQ(shown[1], "dialog 211 control 212: 0");
  EXPECT_EQ(shown[2], "dialog 211 control 261: 1");
  EXPECT_EQ(shown[3], "dialog 211 control 262: 0");
  EXPECT_EQ(shown[4], "dialog 211 control 228: \"200\"");
  EXPECT_EQ(storedSettings(), confirmed);
}

// The angle gives the projection width as 1 / tan(angle) times h; the projection box is not
// used then, so what it holds does not stop OK.
TEST_F(JointZones, AngleModeComputesTheProjectionWidth) {
  ASSERT_TRUE(run("dialog 211\nset 234 60\nset 228 rubbish\nshow 228\nok\nend\n"));
  EXPECT_EQ(stored(L"ProjectWidth"), "0.577*h");
  EXPECT_EQ(stored(L"Ang"), "60");
  EXPECT_TRUE(texts("message").empty());
}

// A box that fails its check keeps the dialog open with one message; nothing is stored.
TEST_F(JointZones, BadInputKeepsTheDialogOpen) {
  const char* const bad[] = {"set 227 -1", "set 227 2.5", "set 220 0.5h", "set 220 2*h*h", "set 234 90", "click 261\nset 228 0.5h"};
  for (const char* edit : bad) {
    SCOPED_TRACE(edit);
    script::Transcript::instance().clear();
    ASSERT_TRUE(run(std::string("dialog 211\n") + edit + "\nok\ncancel\nend\n"));
    EXPECT_EQ(texts("message"), std::vector<std::string>{"红色文本框处输入错误 [OK] -> OK"});
    EXPECT_EQ(texts("dialog").back(), "dialog 211 closed: 2");
    EXPECT_EQ(stored(L"SubTQD"), "<none>");
    EXPECT_TRUE(texts("progress").empty());
  }
}

}  // namespace
}  // namespace jointzones_test
