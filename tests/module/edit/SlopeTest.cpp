// Sloped and arched beams: the pair of elevations entered at a run's ends spread over its beams,
// with and against the run, grouped runs, runs already sloped, closed runs, declined prompts, and
// arches that keep the cantilevers.
#include "EditFixture.h"

#include <cmath>

#include "KxWuboProjectArx/GroupFun.h"

namespace {

using namespace edittest;

class Slope : public EditLogic {};

struct Piece {
  double x0, x1;  // as drawn, along y = 0
  double zs, ze;  // expected start and end elevation
};

TEST_F(Slope, ElevationsSpreadAlongTheRunWithAndAgainstIt) {
  // A run from 0 to 10000 with 3000 and 4000 entered: the elevation grows by 0.1 per unit.
  const Piece pieces[] = {{0, 2500, 3000, 3250}, {5000, 2500, 3500, 3250}, {5000, 7500, 3500, 3750}, {10000, 7500, 4000, 3750}};
  AcArray<AcDbObjectId> ids;
  for (const Piece& p : pieces) ids.append(addBeam(p.x0, 0, p.x1, 0));
  answers("3000\n4000\n");
  AcArray<AcDbObjectId> run = ids;
  ASSERT_EQ(logic().SetXLiangBG(run), 5100);
  EXPECT_EQ(run.length(), 4);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(bg(ids[i]).first, pieces[i].zs, 1e-6);
    EXPECT_NEAR(bg(ids[i]).second, pieces[i].ze, 1e-6);
  }
  // Sloping the run again: it is still one run, although its beams are no longer level. Enter
  // keeps the default of the second point, the first beam's end elevation (3250).
  answers("2000\n\n");
  ASSERT_EQ(logic().SetXLiangBG(run), 5100);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(bg(ids[i]).first, 2000 + 1250 * pieces[i].x0 / 10000, 1e-6);
    EXPECT_NEAR(bg(ids[i]).second, 2000 + 1250 * pieces[i].x1 / 10000, 1e-6);
  }
}

TEST_F(Slope, BeamsThatAreNoRunEachGetTheOnePair) {
  AcArray<AcDbObjectId> ids{addBeam(0, 0, 3000, 0), addBeam(5000, 1000, 5000, 4000), addBeam(9000, 0, 6000, 0)};
  answers("3100\n3700\n");
  AcArray<AcDbObjectId> run = ids;
  ASSERT_EQ(logic().SetXLiangBG(run), 5100);
  for (AcDbObjectId id : ids) {
    EXPECT_NEAR(bg(id).first, 3100, 1e-6);
    EXPECT_NEAR(bg(id).second, 3700, 1e-6);
  }
  // One pair of prompts, offered at the first beam's ends with its elevations as defaults.
  const std::string text = script::Transcript::instance().toText();
  EXPECT_EQ(text.find("设置第一点标高"), text.rfind("设置第一点标高"));
}

TEST_F(Slope, ADeclinedPromptChangesNothing) {
  for (const char* script : {"*cancel*\n", "3000\n*cancel*\n"}) {
    SCOPED_TRACE(script);
    AcArray<AcDbObjectId> ids{addBeam(0, 0, 3000, 0), addBeam(3000, 0, 6000, 0)};
    const auto before = bg(ids[0]);
    answers(script);
    EXPECT_EQ(logic().SetXLiangBG(ids), -5002);
    for (AcDbObjectId id : ids) {
      EXPECT_NEAR(bg(id).first, before.first, 1e-6);
      EXPECT_NEAR(bg(id).second, before.second, 1e-6);
      BeamOpen b(id, AcDb::kForRead, __FILE__, __LINE__);
      EXPECT_EQ(b->IsXLiang(), 0);
    }
  }
  AcArray<AcDbObjectId> none;
  EXPECT_EQ(logic().SetXLiangBG(none), 5000);
}

TEST_F(Slope, AClosedRunSpreadsAlongItsLength) {
  // Two half circles of radius 1000 make a ring: its first and last points are one point.
  AcArray<AcDbObjectId> ids{addBeam(1000, 0, -1000, 0, beam(101), 1.0), addBeam(-1000, 0, 1000, 0, beam(101), 1.0)};
  AcArray<AcDbObjectId> run = ids;
  answers("3000\n4000\n");
  ASSERT_EQ(logic().SetXLiangBGOfChain(run, 101), 5100);
  double lo = 1e9, hi = -1e9;
  for (AcDbObjectId id : ids) {
    const auto [s, e] = bg(id);
    ASSERT_TRUE(std::isfinite(s) && std::isfinite(e));
    EXPECT_NEAR(std::fabs(e - s), 500, 1e-6);
    lo = std::min({lo, s, e});
    hi = std::max({hi, s, e});
  }
  EXPECT_NEAR(lo, 3000, 1e-6);
  EXPECT_NEAR(hi, 4000, 1e-6);
}

TEST_F(Slope, AGroupIsSlopedAsOneRunAndLeavesTheArray) {
  const AcDbObjectId g1 = addBeam(0, 0, 4000, 0), g2 = addBeam(4000, 0, 10000, 0), free = addBeam(0, 5000, 2000, 5000);
  ASSERT_TRUE(ordinaryBeamOpClaims(g1)) << "the ordinary-beam operation claims beams";
  AcDbObjectId group;
  ASSERT_EQ(logic().GroupLiang(AcArray<AcDbObjectId>{g1, g2}, group), 1);
  answers("3000\n4000\n3300\n3400\n");
  AcArray<AcDbObjectId> ids{g1, free, g2};
  ASSERT_EQ(logic().SetXLiangBG(ids), 5100);
  ASSERT_EQ(ids.length(), 1);
  EXPECT_EQ(ids[0], free);
  EXPECT_NEAR(bg(g1).second, 3400, 1e-6);
  EXPECT_NEAR(bg(g2).first, 3400, 1e-6);
  EXPECT_NEAR(bg(g2).second, 4000, 1e-6);
  EXPECT_NEAR(bg(free).first, 3300, 1e-6);
  EXPECT_NEAR(bg(free).second, 3400, 1e-6);
  // The group's beams left the array, so they carry the sloped type bit already.
  EXPECT_TRUE(type(g1) & CKxAcLiang::LT_XLIANG);
  EXPECT_TRUE(type(g2) & CKxAcLiang::LT_XLIANG);
}

TEST_F(Slope, ArchKeepsTheCantilevers) {
  const AcDbObjectId a = addBeam(0, 0, 6000, 0);
  {
    BeamOpen b(a, AcDb::kForWrite, __FILE__, __LINE__);
    b->SetXTinfo(3, 300, 1500, 400, 1600);
  }
  double start = 3000, end = 3200, rise = 800;
  AcArray<AcDbObjectId> ids{a};
  logic().SetGLiang(ids, &start, &end, &rise);
  EXPECT_TRUE(type(a) & CKxAcLiang::LT_GLIANG);
  EXPECT_NEAR(bg(a).first, 3000, 1e-6);
  EXPECT_NEAR(bg(a).second, 3200, 1e-6);
  BeamOpen b(a, AcDb::kForRead, __FILE__, __LINE__);
  short ends;
  double sh, sl, eh, el;
  b->GetXTinfo(ends, sh, sl, eh, el);
  EXPECT_EQ(ends, 3);
  EXPECT_EQ(sl, 1500);
  EXPECT_EQ(el, 1600);
  EXPECT_NEAR(b->GetGongGao(), 800, 1e-6);
  EXPECT_EQ(b->IsXLiang(), 0);
}

}  // namespace
