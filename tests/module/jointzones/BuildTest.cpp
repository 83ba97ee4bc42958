// The build of LIANG_HEXINQUSET through the command table: where the zones fall on a beam for
// each kind of support (hand-computed mark points), which supports count by grade, and what a
// second run under other settings leaves on the beams.
#include <cmath>
#include <algorithm>
#include <functional>

#include "JointZonesFixture.h"
#include "SvgPlan.h"

namespace jointzones_test {
namespace {

// A KL1 (600 high) with the dialog's first settings: zone length 0.5*600 + 1*600 = 900.
constexpr double kTol = 1e-3;

// The rotated column: a 500 square turned 30 degrees about (3000, 0). The centre line crosses
// its faces at 3000 -+ 250 / cos 30 = 2711.325 / 3288.675, but within the beam's width (|y| <=
// 150) the column reaches further: to its corners 3000 -+ 250 (cos 30 + sin 30) = 2658.494 /
// 3341.506 (at y = +-91.506), where the zones start.
const double kRotatedNear = 3000 - 250 * (std::cos(M_PI / 6) + std::sin(M_PI / 6));
const double kRotatedFar = 3000 + 250 * (std::cos(M_PI / 6) + std::sin(M_PI / 6));

struct Expected {
  double x;
  int same;
  int support;  // index into the case's supports
};

struct SplitCase {
  const char* name;
  AcGePoint3d from, to;
  // Adds the supports, in the order the expectations index them.
  std::function<std::vector<AcDbObjectId>(JointZones&)> supports;
  std::vector<Expected> zones;
};

TEST_F(JointZones, ZonesFallWhereTheClearSpansLeaveTheSupports) {
  const std::vector<SplitCase> cases = {
      {"through a column", {0, 0, 0}, {6000, 0, 0}, [](JointZones& t) { return std::vector{t.addColumn({3000, 0, 0})}; },
       {{2750, 0, 0}, {3250, 1, 0}}},
      {"drawn the other way", {6000, 0, 0}, {0, 0, 0}, [](JointZones& t) { return std::vector{t.addColumn({3000, 0, 0})}; },
       {{3250, 0, 0}, {2750, 1, 0}}},
      {"starting inside a column", {0, 0, 0}, {6000, 0, 0}, [](JointZones& t) { return std::vector{t.addColumn({0, 0, 0})}; },
       {{250, 1, 0}}},
      {"through a rotated column", {0, 0, 0}, {6000, 0, 0},
       [](JointZones& t) { return std::vector{t.addColumn({3000, 0, 0}, 500, {std::cos(M_PI / 6), std::sin(M_PI / 6), 0})}; },
       {{kRotatedNear, 0, 0}, {kRotatedFar, 1, 0}}},
      {"across a concrete wall", {0, 0, 0}, {6000, 0, 0},
       [](JointZones& t) { return std::vector{t.addWall({3000, -2000, 0}, {3000, 2000, 0})}; }, {{2900, 0, 0}, {3100, 1, 0}}},
      {"a wall exactly 5 grades stronger", {0, 0, 0}, {6000, 0, 0},
       [](JointZones& t) { return std::vector{t.addWall({3000, -2000, 0}, {3000, 2000, 0}, 250, ids::kConcreteWall2)}; },
       {{2875, 0, 0}, {3125, 1, 0}}},
      {"a column in the span and a wall under the end", {0, 0, 0}, {6000, 0, 0},
       [](JointZones& t) {
         return std::vector{t.addColumn({3000, 0, 0}), t.addWall({6000, -2000, 0}, {6000, 2000, 0}, 300, ids::kConcreteWall3)};
       },
       {{2750, 0, 0}, {3250, 1, 0}, {5850, 0, 1}}},
      // 1400 between centres: a clear span of 900, the zone length; 1350 leaves 850.
      {"a clear span as long as the zone", {0, 0, 0}, {1400, 0, 0},
       [](JointZones& t) { return std::vector{t.addColumn({0, 0, 0}), t.addColumn({1400, 0, 0})}; }, {{250, 1, 0}, {1150, 0, 1}}},
      {"a clear span shorter than the zone", {0, 0, 0}, {1350, 0, 0},
       [](JointZones& t) { return std::vector{t.addColumn({0, 0, 0}), t.addColumn({1350, 0, 0})}; }, {}},
      {"a column of the beam's grade", {0, 0, 0}, {6000, 0, 0},
       [](JointZones& t) { return std::vector{t.addColumn({3000, 0, 0}, 500, {1, 0, 0}, ids::kStructColumn)}; }, {}},
      {"a brick wall", {0, 0, 0}, {6000, 0, 0},
       [](JointZones& t) { return std::vector{t.addWall({3000, -2000, 0}, {3000, 2000, 0}, 240, ids::kBrickOuterWall)}; }, {}},
      // The beam spans -600..0 from the floor; a column starting above its top meets it only
      // within the tolerance of 1.0.
      {"a column starting 100 above the beam", {0, 0, 0}, {6000, 0, 0}, [](JointZones& t) { return std::vector{t.addColumnFrom(100)}; },
       {}},
      {"a column starting 0.5 above the beam", {0, 0, 0}, {6000, 0, 0}, [](JointZones& t) { return std::vector{t.addColumnFrom(0.5)}; },
       {{2750, 0, 0}, {3250, 1, 0}}},
      {"a column beside the beam", {0, 0, 0}, {6000, 0, 0}, [](JointZones& t) { return std::vector{t.addColumn({3000, 1000, 0})}; },
       {}},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.name);
    clear();
    const std::vector<AcDbObjectId> supports = c.supports(*this);
    const AcDbObjectId beam = addBeam(c.from, c.to);
    ASSERT_TRUE(build());
    const std::vector<Zone> got = zones(beam);
    ASSERT_EQ(got.size(), c.zones.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].x, c.zones[i].x, kTol) << i;
      EXPECT_NEAR(got[i].y, 0, kTol) << i;
      EXPECT_EQ(got[i].same, c.zones[i].same) << i;
      EXPECT_EQ(got[i].support, supports[static_cast<size_t>(c.zones[i].support)]) << i;
    }
  }
}

// The lengths go on the zones as typed, for the records to read with the beam's height.
TEST_F(JointZones, ZonesCarryTheLengthTextsUnevaluated) {
  addColumn({3000, 0, 0});
  const AcDbObjectId beam = addBeam({0, 0, 0}, {6000, 0, 0});
  ASSERT_TRUE(run("dialog 211\nset 220 0.3*h\nclick 261\nset 228 200\nok\nend\n"));
  const std::vector<CJD_HighTQD> got = records(beam);
  ASSERT_EQ(got.size(), 2u);
  for (const CJD_HighTQD& z : got) {
    EXPECT_EQ(script::toUtf8(z.GetTopLength().GetString()), "0.3*h");
    EXPECT_EQ(script::toUtf8(z.GetBottomLength().GetString()), "200");
  }
  // Zone length 180 + 200: a span of 400 between faces now gets its zones.
  clear();
  addColumn({0, 0, 0});
  addColumn({900, 0, 0});
  const AcDbObjectId shortBeam = addBeam({0, 0, 0}, {900, 0, 0});
  ASSERT_TRUE(run("dialog 211\nok\nend\n"));
  EXPECT_EQ(zones(shortBeam).size(), 2u);
}

// The plan shades each zone over the beam's width, from its mark into the span for its length.
TEST_F(JointZones, ThePlanShadesTheZones) {
  addColumn({3000, 0, 0});
  addBeam({0, 0, 0}, {6000, 0, 0});
  ASSERT_TRUE(build());
  const std::string svg = SvgPlan::render(db_);
  std::vector<std::string> shaded;
  for (size_t at = svg.find("<polygon"); at != std::string::npos; at = svg.find("<polygon", at + 1)) {
    const std::string element = svg.substr(at, svg.find('>', at) - at);
    if (element.find("beam-jdzone") != std::string::npos) shaded.push_back(element.substr(0, element.find("\" class")));
  }
  EXPECT_EQ(shaded, (std::vector<std::string>{"<polygon points=\"1850,-150 2750,-150 2750,150 1850,150",
                                              "<polygon points=\"3250,-150 4150,-150 4150,150 3250,150"}));
}

struct GradeCase {
  const wchar_t* beam;
  const wchar_t* column;
  size_t zones;
};

// Grades are the number after the letter of the first grade given; a grade that cannot be read
// compares with nothing, so it makes no zone (not a difference from grade 0).
TEST_F(JointZones, GradesAsTheComponentsGiveThem) {
  const GradeCase cases[] = {
      {L"C30", L"C40", 2}, {L"30", L"C40", 2},       {L"C30", L"40", 2}, {L"C30/C35", L"C40", 2}, {L"C30", L"C35/C60", 2},
      {L"C30", L"C34", 0}, {nullptr, L"C40", 0},     {L"C30", nullptr, 0}, {L"", L"C40", 0},      {L"Cx", L"C40", 0},
  };
  addColumn({3000, 0, 0});
  const AcDbObjectId beam = addBeam({0, 0, 0}, {6000, 0, 0});
  for (const GradeCase& c : cases) {
    SCOPED_TRACE(script::toUtf8(std::wstring(c.beam ? c.beam : L"<none>") + L" / " + (c.column ? c.column : L"<none>")));
    setGrade(ids::beam(101), c.beam);
    setGrade(ids::kColumn, c.column);
    ASSERT_TRUE(build());
    EXPECT_EQ(zones(beam).size(), c.zones);
  }
}

// With a grade difference of 0 every support counts, the beam's own grade too.
TEST_F(JointZones, ADifferenceOfZeroKeepsSupportsOfTheSameGrade) {
  const AcDbObjectId column = addColumn({3000, 0, 0}, 500, {1, 0, 0}, ids::kStructColumn);
  const AcDbObjectId beam = addBeam({0, 0, 0}, {6000, 0, 0});
  ASSERT_TRUE(run("dialog 211\nset 227 0\nok\nend\n"));
  const std::vector<Zone> got = zones(beam);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].support, column);
}

// Each run decides the zones of every beam of its range afresh: a beam left without supports
// loses the zones of an earlier run; beams outside the range keep theirs.
TEST_F(JointZones, ASecondRunReplacesTheZonesOfItsRange) {
  addColumn({3000, 0, 0});
  addWall({3000, 4000, 0}, {3000, 8000, 0});
  const AcDbObjectId onColumn = addBeam({0, 0, 0}, {6000, 0, 0});
  const AcDbObjectId onWall = addBeam({0, 6000, 0}, {6000, 6000, 0});
  ASSERT_TRUE(build());
  ASSERT_EQ(zones(onColumn).size(), 2u);
  ASSERT_EQ(zones(onWall).size(), 2u);

  ASSERT_TRUE(run("dialog 211\ncheck 212 0\nok\nend\n"));  // walls no longer count
  EXPECT_EQ(zones(onColumn).size(), 2u);
  EXPECT_TRUE(zones(onWall).empty());

  // Walls alone over the beam on the wall: the beam on the column, outside the range, keeps its
  // zones although its column no longer counts.
  ASSERT_TRUE(run("dialog 211\ncheck 212 1\ncheck 213 0\nclick 230\nok\nend\npick 1000,6000\n\n"));
  EXPECT_EQ(zones(onWall).size(), 2u);
  EXPECT_EQ(zones(onColumn).size(), 2u);
}

// The range: picked beams only, until "整个图形" is chosen again; a pick that keeps no beam
// leaves the range as it was, and "当前选择" is offered once however often the user picks.
TEST_F(JointZones, TheRangeFollowsThePickAndTheChoice) {
  addColumn({3000, 0, 0});
  addColumn({3000, 6000, 0});
  const AcDbObjectId a = addBeam({0, 0, 0}, {6000, 0, 0});
  const AcDbObjectId b = addBeam({0, 6000, 0}, {6000, 6000, 0});

  ASSERT_TRUE(run("dialog 211\nclick 230\nclick 230\nshow 219\nok\nend\npick 1000,0\n\npick 1000,0\n\n"));
  EXPECT_EQ(zones(a).size(), 2u);
  EXPECT_TRUE(zones(b).empty());
  // The items of the range box after two picks: the whole drawing, the pick once, chosen.
  std::string items;
  for (const std::string& s : texts("dialog"))
    if (s.find("control 219:") != std::string::npos) items = s.substr(s.find('\n'));
  EXPECT_EQ(items, "\n  整个图形\n  *当前选择");

  ASSERT_TRUE(run("dialog 211\nclick 230\nchoose 219 整个图形\nok\nend\npick 1000,0\n\n"));
  EXPECT_EQ(zones(b).size(), 2u);

  // A pick of the column alone keeps no beam: the range stays the whole drawing.
  ASSERT_TRUE(run("dialog 211\ncheck 213 0\nclick 230\nok\nend\npick 3000,6200\n\n"));
  EXPECT_TRUE(zones(a).empty());
  EXPECT_TRUE(zones(b).empty());
}

}  // namespace
}  // namespace jointzones_test
