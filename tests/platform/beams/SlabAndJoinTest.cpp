// The slab entity (top plane, thickness, filing) and the joins of two borders into one that the
// fold-point edits rely on.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>

#include "KxAcEntBase/KxAcBan.h"
#include "KxLogicKernel/GeLineOpr.h"
#include "arx/db/Filer.h"

namespace {

// The slab test carries one slab from height queries through a write into JSON and a read into a
// second slab, ending with a read that has to fail, so its later steps depend on the tilted plane
// set earlier. The join test walks a table of border pairs, asks for one merged border and
// compares its ends and length with those of the two parts.
TEST(Slab, TopPlaneThicknessAndFiling) {
  CKxAcBan slab(std::vector<AcGePoint3d>{AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), AcGePoint3d(1000, 1000, 0)}, 3000, 120);
  EXPECT_NEAR(slab.GetTopAt(AcGePoint3d(500, 700, 99)), 3000, 1e-9);
  slab.SetTopPlane(3000, AcGeVector3d(0, 0, 0));  // refused
  // The vector is flipped to (-0.1, 0, 1), which gives z = 3000 + 0.1x: 3100 at x = 1000. The
  // bottom is 2980 there because the thickness of 120 is taken vertically, not along the normal.
  slab.SetTopPlane(3000, AcGeVector3d(0.1, 0, -1));  // turned upward: rises along x
  EXPECT_NEAR(slab.GetTopAt(AcGePoint3d(1000, 0, 0)), 3100, 1e-9);
  EXPECT_NEAR(slab.GetBottomAt(AcGePoint3d(1000, 0, 0)), 2980, 1e-9);
  nlohmann::json j = nlohmann::json::object();
  AcDbDwgFiler out(AcDbDwgFiler::Mode::Write, nullptr, j);
  ASSERT_EQ(slab.dwgOutFields(&out), Acad::eOk);
  CKxAcBan back;
  nlohmann::json in = j;
  AcDbDwgFiler reader(AcDbDwgFiler::Mode::Read, nullptr, in);
  ASSERT_EQ(back.dwgInFields(&reader), Acad::eOk) << reader.error();
  EXPECT_NEAR(back.GetTopAt(AcGePoint3d(1000, 0, 0)), 3100, 1e-9);
  nlohmann::json bad = j;
  // A horizontal normal stands for a vertical plane, which has no single height over a plan point,
  // so the read must report an error.
  bad["normal"] = {1, 0, 0};
  AcDbDwgFiler badReader(AcDbDwgFiler::Mode::Read, nullptr, bad);
  EXPECT_NE(back.dwgInFields(&badReader), Acad::eOk);
}

TEST(BorderJoin, TwoPiecesThatContinueEachOther) {
  // A bulge is the tangent of a quarter of the included angle: 90 / 4 = 22.5 degrees, or pi / 8.
  const double q = std::tan(M_PI / 8);  // a quarter circle
  struct Case {
    const char* name;
    CGeBorder a, b;
    bool joins;
    AcGePoint3d from, to;
  };
  const Case cases[] = {
      {"end to start", {{0, 0, 0}, {3000, 0, 0}}, {{3000, 0, 0}, {5000, 0, 0}}, true, {0, 0, 0}, {5000, 0, 0}},
      {"end to end", {{0, 0, 0}, {3000, 0, 0}}, {{5000, 0, 0}, {3000, 0, 0}}, true, {0, 0, 0}, {5000, 0, 0}},
      {"start to end, in a's direction", {{3000, 0, 0}, {5000, 0, 0}}, {{0, 0, 0}, {3000, 0, 0}}, true, {0, 0, 0}, {5000, 0, 0}},
      {"overlapping", {{0, 0, 0}, {3000, 0, 0}}, {{3000, 0, 0}, {1000, 0, 0}}, false, {}, {}},
      {"at an angle", {{0, 0, 0}, {3000, 0, 0}}, {{3000, 0, 0}, {5000, 50, 0}}, false, {}, {}},
      {"apart", {{0, 0, 0}, {3000, 0, 0}}, {{3002, 0, 0}, {5000, 0, 0}}, false, {}, {}},
      {"two quarter arcs of one circle", {{1000, 0, 0}, {0, 1000, 0}, q}, {{0, 1000, 0}, {-1000, 0, 0}, q}, true, {1000, 0, 0}, {-1000, 0, 0}},
      {"arcs turning opposite ways", {{1000, 0, 0}, {0, 1000, 0}, q}, {{0, 1000, 0}, {-1000, 0, 0}, -q}, false, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CGeBorder joined;
    ASSERT_EQ(CGeLineOpr::CanJoin(c.a, c.b, joined, 1.0), c.joins ? 1 : 0);
    // Shared ends are enough here, so the overlapping and angled pairs give 1 although they cannot
    // be merged. The two letters pick out the row "apart", with its gap of 2; a new row whose name
    // starts with "ap" would also be expected not to touch.
    EXPECT_EQ(c.a.IsJoinWith(c.b, 1e-6), c.name[0] == 'a' && c.name[1] == 'p' ? 0 : 1);
    if (!c.joins) continue;
    EXPECT_NEAR(joined.GetPointBegin().distanceTo(c.from), 0, 1e-9);
    EXPECT_NEAR(joined.GetPointEnd().distanceTo(c.to), 0, 1e-9);
    // The length tells an arc from its chord: the two quarter arcs add up to about 3141.6, while a
    // straight border between the same ends would measure 2000.
    EXPECT_NEAR(joined.GetLength(), c.a.GetLength() + c.b.GetLength(), 1e-6);
  }
}

}  // namespace
