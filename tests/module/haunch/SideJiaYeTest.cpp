// Side haunches at a column: the corner lines of each form against vertices worked out by hand,
// the form the automatic mode chooses, the side-border length boundary, the duplicate test and
// the regeneration of a haunch after its beams change.
#include <gtest/gtest.h>

#include "testkit/TestKit.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "KxAcEntBase/KxAcJieYe.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcPole.h"
#include "KxAcEntData/KxOdPLine.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxLogicKernel/FloorEntityOps.h"
#include "KxProjectDb/ProjectData.h"
#include "arx/db/BlockTable.h"
#include "arx/db/Database.h"
#include "arx/db/Polyline.h"
#include "generation/SideJiaYeLogic.h"
#include "logic/CompLogicLiang.h"
#include "script/Transcript.h"
#include "testkit/ProjectBuilder.h"

namespace {

namespace ids = testkit::ids;
using Pts = std::vector<std::pair<double, double>>;

constexpr double kTol = 1e-3;
// 250 + c * sqrt(2): where the chamfer of corner size c meets the faces of 300-wide beams at a
// 400 x 400 column (the cut runs through the corner moved c along the bisector).
double chamfer(double c) { return 250 + c * std::sqrt(2.0); }

// A straight arm: a beam from (x0, y0) to (x1, y1).
struct Arm {
  double x0, y0, x1, y1;
  double width = 300;
  int type = 104;
};

class SideJiaYe : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::loadProject();
    RegisterFloorEntityOps();
    freshDrawing();
  }
  void TearDown() override {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    UnregisterFloorEntityOps();
    CProjectData::Instance().clear();
  }
  // An empty drawing for the next case of a table.
  void freshDrawing() {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    dbHolder_ = std::make_unique<AcDbDatabase>();
    beams_ = AcArray<AcDbObjectId>();
    acdbHostApplicationServices()->setWorkingDatabase(dbHolder_.get());
    script::Transcript::instance().clear();
  }
  bool printed(const wchar_t* text) { return script::Transcript::instance().contains("print", text); }

  AcDbObjectId addColumn(double x = 0, double y = 0, double size = 400) {
    auto* c = new CKxAcPole(AcGePoint3d(x, y, 0), size, size);
    EXPECT_TRUE(c->SetComId(ids::kColumn));
    c->SetBGMode(1);
    c->SetDiBG(-500);
    c->SetDingBG(3000);
    return testkit::appendToModelSpace(db(), c);
  }
  AcDbObjectId addBeam(const Arm& a) {
    auto* b = new CKxAcLiang(AcGePoint3d(a.x0, a.y0, 0), AcGePoint3d(a.x1, a.y1, 0));
    EXPECT_TRUE(b->SetComId(ids::beam(a.type)));
    b->setWidth(a.width);
    b->SetLeftWidth(a.width / 2);
    b->SetHeight(800);
    AcDbObjectId id = testkit::appendToModelSpace(db(), b);
    beams_.append(id);
    return id;
  }
  // The haunch's lines as plan points.
  std::vector<Pts> linesOf(AcDbObjectId haunch) {
    std::vector<Pts> out;
    TKxAcDbOpenAcTion<CKxAcJieYe> h(haunch, AcDb::kForRead, __FILE__, __LINE__);
    if (!h) return out;
    CArray<KxOdPLine*> lines;
    h->GetJiayeLines(lines);
    for (int i = 0; i < static_cast<int>(lines.GetSize()); ++i) {
      Pts pts;
      for (int k = 0; k < lines[i]->GetVertexCount(); ++k) pts.emplace_back(lines[i]->GetVertexAt(k).x, lines[i]->GetVertexAt(k).y);
      out.push_back(pts);
      delete lines[i];
    }
    return out;
  }
  int countHaunches() {
    AcDbBlockTableRecord* ms = nullptr;
    EXPECT_EQ(acdbOpenObject(ms, db().modelSpaceId(), AcDb::kForRead), Acad::eOk);
    int n = 0;
    for (const AcDbObjectId& id : ms->entityIds()) {
      TKxAcDbOpenAcTion<CKxAcJieYe> h(id, AcDb::kForRead, __FILE__, __LINE__);
      if (h) ++n;
    }
    ms->close();
    return n;
  }
  // A haunch of the component at the column, as LIANG_JIAYESIDE makes it.
  int makeManual(AcDbObjectId column, int comId, AcDbObjectId& haunch) {
    CProjectData::Instance().setCurrentComponent(comId);
    CSideJiaYeLogic generator;
    return generator.CreateJiaYe(column, beams_, haunch, 0);
  }

  std::unique_ptr<AcDbDatabase> dbHolder_;
  AcDbDatabase& db() { return *dbHolder_; }
  AcArray<AcDbObjectId> beams_;
};

void expectLines(const std::vector<Pts>& got, const std::vector<Pts>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i));
    ASSERT_EQ(got[i].size(), want[i].size());
    for (size_t k = 0; k < want[i].size(); ++k) {
      EXPECT_NEAR(got[i][k].first, want[i][k].first, kTol) << "vertex " << k;
      EXPECT_NEAR(got[i][k].second, want[i][k].second, kTol) << "vertex " << k;
    }
  }
}

// Column 400 x 400 at the origin, 300-wide beams, the sizes of the project's haunch components
// (T1 300/200/250, T2 300, straight 400/200/300, cross 300, L 200/400/300/400/200).
TEST_F(SideJiaYe, CornerLinesOfEachFormMatchTheHandWorkedVertices) {
  const double c250 = chamfer(250), c300 = chamfer(300);
  struct Case {
    const char* name;
    std::vector<Arm> arms;
    int comId;
    std::vector<Pts> lines;
  };
  const std::vector<Case> cases = {
      {"L",
       {{0, 0, 6000, 0}, {0, 0, 0, 6000}},
       ids::kHaunchL,
       // The inner chamfer, then around the outer side: 400 along +y and 200 out, 200 below and
       // beside the far corner, 400 along +x and 200 out, back at 45 degrees to the faces.
       {{{c300, 150}, {150, c300}}, {{-150, 850}, {-400, 600}, {-400, -400}, {600, -400}, {850, -150}}}},
      {"T1",
       {{-6000, 0, 6000, 0}, {0, 0, 0, 6000}},
       ids::kHaunchT1,
       {{{c250, 150}, {150, c250}},
        {{-150, c250}, {-c250, 150}},
        // Opposite the stem: 300 along the beam beyond each corner, 200 out from the column.
        {{-750, -150}, {-500, -400}, {500, -400}, {750, -150}}}},
      {"T2", {{-6000, 0, 6000, 0}, {0, 0, 0, 6000}}, ids::kHaunchT2, {{{c300, 150}, {150, c300}}, {{-150, c300}, {-c300, 150}}}},
      {"straight",
       {{-6000, 0, 6000, 0}},
       ids::kHaunchStraight,
       // Point-symmetric: 300 along the first border of each pair, 400 along the second.
       {{{750, 150}, {500, 400}, {-600, 400}, {-850, 150}}, {{-750, -150}, {-500, -400}, {600, -400}, {850, -150}}}},
      {"cross",
       {{-6000, 0, 6000, 0}, {0, -6000, 0, 6000}},
       ids::kHaunchCross,
       {{{c300, 150}, {150, c300}}, {{-150, c300}, {-c300, 150}}, {{-c300, -150}, {-150, -c300}}, {{150, -c300}, {c300, -150}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    freshDrawing();
    const AcDbObjectId column = addColumn();
    for (const Arm& a : c.arms) addBeam(a);
    AcDbObjectId haunch;
    ASSERT_EQ(makeManual(column, c.comId, haunch), 1);
    expectLines(linesOf(haunch), c.lines);
    TKxAcDbOpenAcTion<CKxAcJieYe> h(haunch, AcDb::kForRead, __FILE__, __LINE__);
    AcArray<int> widths;
    h->GetLiangWidths(widths);
    EXPECT_EQ(widths.length(), static_cast<int>(2 * c.lines.size()));
    EXPECT_EQ(h->GetComId(), c.comId);
    EXPECT_DOUBLE_EQ(h->GetHigth(), 800);
  }
}

// Three side borders, the through beam covering 0 to 4 corners of the column: T2 exactly when
// it covers two. The through pair is made of a left and a right beam, each 6000 long from the
// column centre, whose widths and offsets place their faces on or off the corners (y = 200 is
// the column's top side; a face on it covers the corner, the boundary counting).
TEST_F(SideJiaYe, AutomaticModeTakesT2WhenTheThroughBeamCoversTwoCorners) {
  struct Side {
    double y, width;  // axis offset and width of one half of the through beam
  };
  const Side narrow{0, 300}, top{50, 300}, full{0, 400};
  struct Case {
    int covered;
    Side left, right;
    int expected;
  };
  const Case cases[] = {{0, narrow, narrow, ids::kHaunchT1},
                        {1, top, narrow, ids::kHaunchT1},
                        {2, top, top, ids::kHaunchT2},
                        {3, full, top, ids::kHaunchT1},
                        {4, full, full, ids::kHaunchT1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.covered) + " corners covered");
    freshDrawing();
    const AcDbObjectId column = addColumn();
    addBeam({0, c.left.y, -6000, c.left.y, c.left.width});
    addBeam({0, c.right.y, 6000, c.right.y, c.right.width});
    addBeam({0, 0, 0, -6000});  // the stem, on the side away from the faces
    CSideJiaYeLogic generator;
    generator.SetAllowedComIds(AcArray<int>{ids::kHaunchT1, ids::kHaunchT2});
    AcDbObjectId haunch;
    ASSERT_EQ(generator.CreateJiaYe(column, beams_, haunch, 1), 1);
    EXPECT_EQ(generator.GetComId(), c.expected);
  }
}

// With a 400 x 400 column the reference length is 400: a side border must be 500 long.
TEST_F(SideJiaYe, ASideBorderNeedsTheReferenceLengthAndAHundred) {
  for (double arm : {499.0, 500.0}) {
    SCOPED_TRACE(arm);
    freshDrawing();
    const AcDbObjectId column = addColumn();
    addBeam({0, 0, 6000, 0});
    addBeam({0, 0, 0, arm});
    CSideJiaYeLogic generator;
    generator.InitFromColumn(column);
    EXPECT_DOUBLE_EQ(generator.GetRefLength(), 400);
    generator.BuildSideBorders(column, beams_);
    EXPECT_EQ(generator.GetSideBorders().GetSize(), arm < 500 ? 1 : 2);
  }
}

TEST_F(SideJiaYe, AColumnOfTwoKindsOfBeamsTakesTheFoundationBeamsOnly) {
  const AcDbObjectId column = addColumn();
  addBeam({-6000, 0, 6000, 0});
  addBeam({0, 0, 0, 6000, 300, 107});
  CSideJiaYeLogic generator;
  AcArray<AcDbObjectId> touching, picked;
  ASSERT_EQ(generator.FindTouchingBeams(column, beams_, touching), 1);
  EXPECT_EQ(touching.length(), 2);
  generator.PickBeamsByComType(touching, picked);
  ASSERT_EQ(picked.length(), 1);
  EXPECT_EQ(picked[0], beams_[0]);
}

// A haunch of one line (the L form's outer line runs past the end of a short beam) is stored
// with the meeting point of the beam axes as its third vertex; the second run finds it.
TEST_F(SideJiaYe, ASingleLineHaunchIsNotMadeTwice) {
  CProjectData::Component longL = *CProjectData::Instance().component(ids::kHaunchL);
  longL.id = 90;
  longL.attributes[L"Vector_ParmType"][L"lzcyk4"] = L"2000";
  CProjectData::Instance().addComponent(longL);
  const AcDbObjectId column = addColumn();
  addBeam({0, 0, 6000, 0});
  addBeam({0, 0, 0, 800});
  AcDbObjectId first, second;
  ASSERT_EQ(makeManual(column, 90, first), 1);
  ASSERT_EQ(linesOf(first).size(), 1u);
  {
    TKxAcDbOpenAcTion<CKxAcJieYe> h(first, AcDb::kForRead, __FILE__, __LINE__);
    AcDbPolyline outline;
    ASSERT_TRUE(h->GetBound(outline));
    ASSERT_EQ(outline.numVerts(), 3u);
    AcGePoint3d corner;
    outline.getPointAt(2, corner);
    EXPECT_NEAR(corner.x, 0, kTol);
    EXPECT_NEAR(corner.y, 0, kTol);
  }
  EXPECT_EQ(makeManual(column, 90, second), 0);
  EXPECT_EQ(countHaunches(), 1);
}

// A touching beam whose elevations cannot be read is left out; the column still gets its haunch
// from the other beams.
TEST_F(SideJiaYe, ABeamWithoutElevationsDoesNotSpoilTheColumn) {
  CProjectData::Component bare = *CProjectData::Instance().component(ids::beam(104));
  bare.id = 92;
  bare.attributes[L"Yv_ParmType"].erase(L"JDBG");
  CProjectData::Instance().addComponent(bare);
  const AcDbObjectId column = addColumn();
  addBeam({0, 0, 6000, 0});
  addBeam({0, 0, 0, 6000});
  const AcDbObjectId unreadable = addBeam({0, 0, -6000, 0});
  {
    CKxAcLiang* b = nullptr;
    ASSERT_EQ(acdbOpenObject(b, unreadable, AcDb::kForWrite), Acad::eOk);
    ASSERT_TRUE(b->SetComId(92));
    b->close();
  }
  CSideJiaYeLogic generator;
  AcArray<AcDbObjectId> touching;
  ASSERT_EQ(generator.FindTouchingBeams(column, beams_, touching), 1);
  EXPECT_EQ(touching, (AcArray<AcDbObjectId>{beams_[0], beams_[1]}));
  AcDbObjectId haunch;
  EXPECT_EQ(makeManual(column, ids::kHaunchL, haunch), 1);
}

TEST_F(SideJiaYe, ManualModeRefusesAComponentThatDoesNotFit) {
  const AcDbObjectId column = addColumn();
  addBeam({-6000, 0, 6000, 0});
  addBeam({0, 0, 0, 6000});
  AcDbObjectId haunch;
  EXPECT_EQ(makeManual(column, ids::kHaunchL, haunch), 0);
  EXPECT_TRUE(printed(L"该情况不适合生成所选择的构件!"));
  EXPECT_EQ(countHaunches(), 0);
}

// Sizes come from the component every time: a component whose sizes cannot be read makes no
// haunch, also after a generator read another component's sizes.
TEST_F(SideJiaYe, MissingSizesMakeNoHaunchInsteadOfThePreviousOnes) {
  CProjectData::Component bare = *CProjectData::Instance().component(ids::kHaunchL);
  bare.id = 91;
  bare.attributes[L"Vector_ParmType"].erase(L"lzcyk5");
  CProjectData::Instance().addComponent(bare);
  const AcDbObjectId a = addColumn(), b = addColumn(20000, 0);
  addBeam({0, 0, 6000, 0});
  addBeam({0, 0, 0, 6000});
  addBeam({20000, 0, 26000, 0});
  addBeam({20000, 0, 20000, 6000});
  CSideJiaYeLogic generator;
  generator.SetAllowedComIds(AcArray<int>{ids::kHaunchL});
  AcDbObjectId ha, hb;
  ASSERT_EQ(generator.CreateJiaYe(a, beams_, ha, 1), 1);
  generator.SetAllowedComIds(AcArray<int>{91});
  EXPECT_EQ(generator.CreateJiaYe(b, beams_, hb, 1), 0);
  EXPECT_DOUBLE_EQ(generator.GetSize(5), -1.0);
  EXPECT_EQ(countHaunches(), 1);
}

// An odd beam width keeps its half unit: the chamfer meets the face of a 301-wide beam at 150.5.
TEST_F(SideJiaYe, AnOddWidthPutsTheFaceOnTheBeamsEdge) {
  const AcDbObjectId column = addColumn();
  addBeam({-6000, 0, 6000, 0, 301});
  addBeam({0, -6000, 0, 6000, 301});
  AcDbObjectId haunch;
  ASSERT_EQ(makeManual(column, ids::kHaunchCross, haunch), 1);
  const std::vector<Pts> lines = linesOf(haunch);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_NEAR(lines[0][0].second, 150.5, kTol);
  EXPECT_NEAR(lines[0][1].first, 150.5, kTol);
}

// Regeneration through the haunch update: after the stem of an L turns to the other side, the
// haunch's lines and outline follow it; once the stem runs on in line with the other beam the
// L form no longer fits: the old lines stay and the command line says why.
TEST_F(SideJiaYe, RegenerationFollowsTheBeamsOrKeepsTheHaunch) {
  const AcDbObjectId column = addColumn();
  addBeam({0, 0, 6000, 0});
  const AcDbObjectId stem = addBeam({0, 0, 0, 6000});
  AcDbObjectId haunch;
  ASSERT_EQ(makeManual(column, ids::kHaunchL, haunch), 1);
  {
    CKxAcLiang* b = nullptr;
    ASSERT_EQ(acdbOpenObject(b, stem, AcDb::kForWrite), Acad::eOk);
    b->setEndPoint(AcGePoint3d(0, -6000, 0));
    b->close();
  }
  ASSERT_EQ(CCompLogicLiang::Instance()->UpdateJiaYeZhu(AcArray<AcDbObjectId>{haunch}, 1), 1);
  const double c300 = chamfer(300);
  std::vector<Pts> lines = linesOf(haunch);
  ASSERT_EQ(lines.size(), 2u);
  // The inner corner is now below the +x beam (the borders run +x, -y: the outer line comes
  // first): the chamfer runs from the -y beam to the +x beam.
  expectLines({lines[1]}, {{{150, -c300}, {c300, -150}}});
  {
    TKxAcDbOpenAcTion<CKxAcJieYe> h(haunch, AcDb::kForRead, __FILE__, __LINE__);
    AcDbPolyline outline;
    ASSERT_TRUE(h->GetBound(outline));
    bool hasCorner = false;
    for (unsigned i = 0; i < outline.numVerts(); ++i) {
      AcGePoint3d v;
      outline.getPointAt(i, v);
      hasCorner = hasCorner || (std::fabs(v.x - c300) < kTol && std::fabs(v.y + 150) < kTol);
    }
    EXPECT_TRUE(hasCorner) << "the outline follows the new lines";
  }

  {
    CKxAcLiang* b = nullptr;
    ASSERT_EQ(acdbOpenObject(b, stem, AcDb::kForWrite), Acad::eOk);
    b->setEndPoint(AcGePoint3d(-6000, 0, 0));
    b->close();
  }
  script::Transcript::instance().clear();
  CCompLogicLiang::Instance()->UpdateJiaYeZhu(AcArray<AcDbObjectId>{haunch}, 1);
  EXPECT_TRUE(printed(L"该情况不适合生成所选择的构件!"));
  expectLines(linesOf(haunch), lines);
}

TEST_F(SideJiaYe, RegenerationOfAHaunchHeldOpenElsewhereReportsFailure) {
  const AcDbObjectId column = addColumn();
  addBeam({0, 0, 6000, 0});
  addBeam({0, 0, 0, 6000});
  AcDbObjectId haunch;
  ASSERT_EQ(makeManual(column, ids::kHaunchL, haunch), 1);
  CKxAcJieYe* mine = nullptr;
  CKxAcJieYe* other = nullptr;
  ASSERT_EQ(acdbOpenObject(mine, haunch, AcDb::kForRead), Acad::eOk);
  ASSERT_EQ(acdbOpenObject(other, haunch, AcDb::kForRead), Acad::eOk);
  CSideJiaYeLogic generator;
  EXPECT_EQ(generator.RegenerateJiaYe(mine, beams_), 0);
  other->close();
  EXPECT_EQ(generator.RegenerateJiaYe(mine, beams_), 1);
  mine->close();
}

// The builders give no line instead of reading past the outline: a triangle outline at 270
// degrees, and a column side with a single vertex on the left of a through beam.
TEST_F(SideJiaYe, BuildersStayInsideOddOutlines) {
  const AcDbObjectId column = addColumn();
  addBeam({0, 0, 6000, 0});
  addBeam({0, 0, 0, 6000});
  CSideJiaYeLogic generator;
  generator.InitFromColumn(column);
  generator.BuildSideBorders(column, beams_);
  ASSERT_EQ(generator.GetSideBorders().GetSize(), 2);
  const CGeBorder a = generator.GetSideBorders()[1], b = generator.GetSideBorders()[0];
  AcDbPolyline triangle;
  triangle.addVertexAt(0, AcGePoint2d(-200, -200));
  triangle.addVertexAt(1, AcGePoint2d(200, -200));
  triangle.addVertexAt(2, AcGePoint2d(0, 300));
  triangle.setClosed(true);
  CArray<KxOdPLine*> lines;
  AcArray<int> widths;
  generator.MakeLinesAt270(a, b, triangle, lines, widths);
  AcDbPolyline wedge;  // one vertex left of the +x border
  wedge.addVertexAt(0, AcGePoint2d(-200, -200));
  wedge.addVertexAt(1, AcGePoint2d(200, -200));
  wedge.addVertexAt(2, AcGePoint2d(0, 300));
  wedge.setClosed(true);
  CGeBorder back = b;
  back.Reverse();
  EXPECT_EQ(generator.MakeLinesAt180(b, back, wedge, lines, widths), 0);
  for (int i = 0; i < static_cast<int>(lines.GetSize()); ++i) delete lines[i];
}

TEST(SideJiaYeArrays, SortAndExtremesKeepTheFirstOfEqualValues) {
  AcArray<double> values{3, 1, 3, 1};
  AcDbDatabase db;
  AcArray<AcDbObjectId> ids;
  for (int i = 0; i < 4; ++i) ids.append(testkit::appendToModelSpace(db, new CKxAcPole(AcGePoint3d(i, 0, 0), 10, 10)));
  const AcArray<AcDbObjectId> before = ids;
  EXPECT_EQ(IndexOfMax(values), 0);
  EXPECT_EQ(IndexOfMin(values), 1);
  EXPECT_EQ(IndexOfMax(AcArray<double>()), -1);
  SortWithIds(values, ids);
  EXPECT_EQ(values, (AcArray<double>{1, 1, 3, 3}));
  EXPECT_EQ(ids, (AcArray<AcDbObjectId>{before[1], before[3], before[0], before[2]}));
}

}  // namespace
