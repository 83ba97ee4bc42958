// The kernel services of the generation input: the 1-D subtraction of pieces on one line or
// circle, the projection of one border on another and the distance between borders, the
// elevation records of walls and beams, and the component selector's admission rules.
#include <memory>
#include <string>
#include <vector>

#include "KernelTestKit.h"
#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcWall.h"
#include "KxCadBase/AreaOpr.h"
#include "KxLogicKernel/BGOpr.h"
#include "KxLogicKernel/FloorEntityOps.h"
#include "KxLogicKernel/GeLineOpr.h"
#include "KxLogicKernel/GjSelBase.h"
#include "KxLogicKernel/LineEntBG.h"
#include "KxProjectDb/ProjectData.h"
#include "arx/Acad.h"
#include "script/InputQueue.h"
#include "testkit/ProjectBuilder.h"

namespace {

namespace ids = testkit::ids;
constexpr double kTol = 1e-6;

AcGePoint3d P(double x, double y) { return AcGePoint3d(x, y, 0); }

// The pieces left as (begin x, end x) pairs of the straight piece along the x axis.
std::vector<std::pair<double, double>> xs(const CArray<CGeBorder, const CGeBorder&>& out) {
  std::vector<std::pair<double, double>> v;
  for (INT_PTR i = 0; i < out.GetSize(); ++i) v.emplace_back(out[i].GetPointBegin().x, out[i].GetPointEnd().x);
  return v;
}

// The pieces left of the line from x 0 to 1000 are compared exactly and in order along it. A
// result of 1 means the subtraction was done, even when nothing is left.
TEST(Subtract, PiecesOnOneLine) {
  struct Case {
    const char* name;
    std::vector<CGeBorder> cutters;
    std::vector<std::pair<double, double>> left;
  };
  const CGeBorder a(P(0, 0), P(1000, 0));
  const std::vector<Case> cases = {
      {"no cutter", {}, {{0, 1000}}},
      {"the middle", {CGeBorder(P(300, 0), P(600, 0))}, {{0, 300}, {600, 1000}}},
      {"run the other way, past the end", {CGeBorder(P(1200, 0), P(800, 0))}, {{0, 800}}},
      {"the whole piece", {CGeBorder(P(-10, 0), P(1010, 0))}, {}},
      {"two that leave a gap within the tolerance", {CGeBorder(P(0, 0), P(500, 0)), CGeBorder(P(500.5, 0), P(1000, 0))}, {}},
      {"overlapping cutters", {CGeBorder(P(100, 0), P(500, 0)), CGeBorder(P(400, 0), P(700, 0))}, {{0, 100}, {700, 1000}}},
      {"beside the line, not on it", {CGeBorder(P(0, 50), P(1000, 50))}, {{0, 1000}}},
      {"crossing the line", {CGeBorder(P(500, -100), P(500, 100))}, {{0, 1000}}},
  };
  for (const Case& c : cases) {
    CArray<CGeBorder, const CGeBorder&> cutters, out;
    for (const CGeBorder& b : c.cutters) cutters.Add(b);
    // The last argument is the tolerance: cutters 0..500 and 500.5..1000 leave a gap of 0.5, which
    // is below 1.0, so no piece comes back for it.
    EXPECT_EQ(CGeLineOpr::Subtract(a, cutters, out, 1.0), 1) << c.name;
    EXPECT_EQ(xs(out), c.left) << c.name;
  }
  CArray<CGeBorder, const CGeBorder&> none, out;
  // A border made without points cannot be cut, and 0 keeps this apart from a piece that is cut
  // away whole, which gives 1 and an empty out.
  EXPECT_EQ(CGeLineOpr::Subtract(CGeBorder(), none, out, 1.0), 0);
}

TEST(Subtract, PiecesOnOneCircle) {
  // A half circle of radius 1000 about the origin, counter-clockwise from (1000,0) to (-1000,0).
  const CGeBorder arc(P(1000, 0), P(-1000, 0), 1.0);
  // The third constructor argument is the bulge, the tangent of a quarter of the arc's angle: 1.0
  // for the half circle, tan(pi/8) for a quarter circle. The second cutter spans the same angles
  // as the rest of the arc, so only its radius of 1100 keeps it from cutting. A quarter of radius
  // 1000 is left, pi * 500 long.
  CArray<CGeBorder, const CGeBorder&> cutters, out;
  cutters.Add(CGeBorder(P(1000, 0), P(0, 1000), std::tan(M_PI / 8)));  // the first quarter
  cutters.Add(CGeBorder(P(0, 1100), P(-1100, 0), std::tan(M_PI / 8)));  // another circle
  ASSERT_EQ(CGeLineOpr::Subtract(arc, cutters, out, 1.0), 1);
  ASSERT_EQ(out.GetSize(), 1);
  EXPECT_NEAR(out[0].GetPointBegin().x, 0, 1e-6);
  EXPECT_NEAR(out[0].GetPointBegin().y, 1000, 1e-6);
  EXPECT_NEAR(out[0].GetLength(), M_PI * 500, 1e-6);
}

TEST(Borders, ProjectionAndDistance) {
  const CGeBorder wall(P(0, 0), P(6000, 0));
  struct Case {
    CGeBorder b;
    double from, to;  // the covered stretch of the wall; from == to for none
    double dist;
  };
  const Case cases[] = {
      {CGeBorder(P(1000, 100), P(3000, 100)), 1000, 3000, 100},
      {CGeBorder(P(5000, -50), P(8000, -50)), 5000, 6000, 50},
      {CGeBorder(P(7000, 0), P(9000, 0)), 0, 0, 1000},
      {CGeBorder(P(3000, -200), P(3000, 200)), 0, 0, 0},  // crosses: covers only a point
  };
  for (const Case& c : cases) {
    CGeBorder covered;
    // Only the part of b that falls within the wall counts: 5000..8000 is cut at the wall's end to
    // 5000..6000. covered is made anew for each case, so a stretch found earlier cannot show up
    // where null is expected.
    AreaOpr::ProjectBorder(wall, c.b, covered, 0);
    if (c.from == c.to) {
      EXPECT_TRUE(covered.IsNull());
    } else {
      EXPECT_NEAR(covered.GetPointBegin().x, c.from, kTol);
      EXPECT_NEAR(covered.GetPointEnd().x, c.to, kTol);
    }
    // The distance must be the same from either side. The border from 7000 on lies 1000 past the
    // wall's end at 6000.
    EXPECT_NEAR(c.b.GetClosestDist(wall), c.dist, kTol);
    EXPECT_NEAR(wall.GetClosestDist(c.b), c.dist, kTol);
  }
}

class LineEntBG : public KernelTest {
 protected:
  void SetUp() override {
    KernelTest::SetUp();
    testkit::loadProject();
  }
  // The project instance is shared by the whole program; left filled, the components loaded for
  // one test would be seen by the next.
  void TearDown() override {
    CProjectData::Instance().clear();
    KernelTest::TearDown();
  }
};

// The missing side follows from the beam's height of 600: a top of 3000 gives a bottom of 2400, a
// bottom of 2000 gives a top of 2600. In mode 0 the component's rule decides which side is set at
// 0: the top for type 101, the bottom for type 106.
TEST_F(LineEntBG, WallsAndBeams) {
  struct Case {
    const char* name;
    bool wall;
    int comId, mode;
    double given1, given2;  // tops (mode 2) or bottoms (mode 1); a wall's pairs: tops, bottoms
    bool read;
    double top, bottom;
  };
  const Case cases[] = {
      {"wall following its component: its floor's height", true, ids::kBrickOuterWall, 0, 0, 0, true, 3000, 0},
      {"wall with given elevations", true, ids::kBrickOuterWall, 2, 2800, 100, true, 2800, 100},
      {"wall of an unknown component", true, 999, 0, 0, 0, false, 0, 0},
      {"beam with its top given", false, ids::beam(101), 2, 3000, 3000, true, 3000, 2400},
      {"beam with its bottom given", false, ids::beam(101), 1, 2000, 2000, true, 2600, 2000},
      {"beam following its component (top 0)", false, ids::beam(101), 0, 0, 0, true, 0, -600},
      {"lintel following its component (bottom 0)", false, ids::beam(106), 0, 0, 0, true, 600, 0},
  };
  for (const Case& c : cases) {
    CKxAcOneLineEnt* e = nullptr;
    if (c.wall) {
      auto* w = new CKxAcWall(P(0, 0), P(6000, 0));
      w->SetComId(c.comId);
      // In mode 0 no elevation is set, so the values must come from the component. Otherwise each
      // given value serves both ends of the wall.
      if (c.mode) {
        w->SetBGMode(c.mode);
        w->SetDingbg(c.given1, c.given1);
        w->SetDibg(c.given2, c.given2);
      }
      e = w;
    } else {
      CKxAcLiang* b = c.comId == ids::beam(106) ? new CKxAcGuoLiang(P(0, 0), P(6000, 0)) : new CKxAcLiang(P(0, 0), P(6000, 0));
      b->SetComId(c.comId);
      b->SetHeight(600);
      b->SetBGMode(c.mode);
      if (c.mode == 2) b->SetDingbg(c.given1, c.given2);
      if (c.mode == 1) b->SetDibg(c.given1, c.given2);
      e = b;
    }
    const AcDbObjectId id = add(e);
    std::unique_ptr<CLineEntBG> bg(BGOpr::GetLineEntBG(id));
    ASSERT_EQ(bg != nullptr, c.read) << c.name;
    if (!bg) continue;
    EXPECT_EQ(bg->GetStartDingBG(), c.top) << c.name;
    EXPECT_EQ(bg->GetEndDingBG(), c.top) << c.name;
    EXPECT_EQ(bg->GetStartDiBG(), c.bottom) << c.name;
    EXPECT_EQ(bg->GetEndDiBG(), c.bottom) << c.name;
  }
}

class Selector : public LineEntBG {
 protected:
  void SetUp() override {
    LineEntBG::SetUp();
    // The base set-up empties the registries, so the ops have to be registered after it; tear-down
    // goes the other way round.
    RegisterFloorEntityOps();
    script::InputQueue::instance().reset();
    // 0 outer, 1 and 2 inner (one component), 3 concrete.
    walls_ = {addWall(0, ids::kBrickOuterWall), addWall(1000, ids::kBrickInnerWall), addWall(2000, ids::kBrickInnerWall),
              addWall(3000, ids::kConcreteWall)};
  }
  void TearDown() override {
    UnregisterFloorEntityOps();
    LineEntBG::TearDown();
  }
  AcDbObjectId addWall(double y, int comId) {
    auto* w = new CKxAcWall(P(0, y), P(6000, y));
    w->SetComId(comId);
    w->setWidth(200);
    w->SetLeftWidth(100);
    return add(w);
  }
  std::vector<AcDbObjectId> walls_;
};

TEST_F(Selector, AdmitsWhatItsSettingsAllow) {
  // The window takes in all four walls (x 0 to 6000, y 0 to 3000), so a wall missing from the
  // result was refused by a setting. The blank line ends the selection; the single pick needs
  // none.
  const std::string everything = "window -100,-500 6100,3500\n\n";
  struct Case {
    const char* name;
    std::string script;
    bool types, oneGj, single;
    int code;
    std::vector<int> admitted;  // indices of walls_
  };
  const std::vector<Case> cases = {
      {"the wall operation alone", everything, false, false, false, RTNORM, {0, 1, 2, 3}},
      {"masonry types", everything, true, false, false, RTNORM, {0, 1, 2}},
      {"one component: the first admitted one's", everything, true, true, false, RTNORM, {0}},
      {"a pick of nothing admitted", "pick 3000,3000\n\n", true, false, false, RTNONE, {}},
      {"Esc", "*cancel*\n", false, false, false, RTCAN, {}},
      {"one pick", "pick 3000,1000\n", true, false, true, RTNORM, {1}},
  };
  for (const Case& c : cases) {
    script::InputQueue::instance().reset();
    script::InputQueue::instance().feed(c.script);
    CGjSelBase sel;
    sel.SetGjOp(CRegistOpSingle::GetMe(0));
    AcArray<int> masonry;
    // The concrete wall has none of these types. That is why the pick at y 3000, which hits it,
    // ends with RTNONE and an empty result.
    for (int t : {304, 305, 307, 309}) masonry.append(t);
    if (c.types) sel.SetFilterComTypeArr(masonry);
    // With this set, wall 0 is admitted first and fixes the component; walls 1 and 2 are of
    // another one and stay out.
    sel.SetOnlyForOneGj(c.oneGj ? 1 : 0);
    sel.SetSelPromp(L"\n请选择:");
    EXPECT_EQ(c.single ? sel.DoUserSingleSel(0) : sel.DoUserMultiSel(), c.code) << c.name;
    AcArray<AcDbObjectId> got;
    sel.GetSelIdArr(got);
    AcArray<AcDbObjectId> expected;
    for (int k : c.admitted) expected.append(walls_[static_cast<size_t>(k)]);
    EXPECT_EQ(got, expected) << c.name;
  }
}

}  // namespace
