// Joining beams that meet end to end: the join code of a pair, the joined beam's extent and
// cantilevers, the link slots emptied by a join, combining selections, the joinable chain and the
// move-joint code of a perpendicular neighbour.
#include <gtest/gtest.h>

#include <cmath>

#include "testkit/TestKit.h"

#include "KxAcEntBase/KxAcDiaoJin.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcLiangDerocate.h"
#include "KxArxBase/DataOP.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxFunEnt.h"
#include "KxLogicKernel/FloorEntityOps.h"
#include "KxProjectDb/ProjectData.h"
#include "arx/db/Database.h"
#include "logic/CompLogicLiang.h"
#include "testkit/ProjectBuilder.h"

namespace {

using testkit::ids::beam;
using BeamOpen = TKxAcDbOpenAcTion<CKxAcLiang>;

struct Seg {
  double x0, y0, x1, y1;
};

// Fixture for the join tests. It owns a fresh database per test, so beams added in one test do not
// show up in the beam count of another. Within one test, table cases share the drawing and their
// beams pile up, which is why the calls name their beams by id.
class Join : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::loadProject();
    RegisterFloorEntityOps();
    acdbHostApplicationServices()->setWorkingDatabase(&db_);
  }
  // Runs before the member db_ is destroyed, so the host never keeps a working database pointer to
  // a dead object.
  void TearDown() override {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    CProjectData::Instance().clear();
  }
  CCompLogicLiang& logic() { return *CCompLogicLiang::Instance(); }

  // With the defaults two beams agree in component, width and height, so a test that changes one
  // argument tests that difference alone. A bulge of 0 gives a straight beam.
  AcDbObjectId addBeam(Seg s, double bulge = 0, int comId = beam(101), double width = 300) {
    auto* l = new CKxAcLiang(AcGePoint3d(s.x0, s.y0, 0), AcGePoint3d(s.x1, s.y1, 0), bulge);
    l->SetComId(comId);
    l->SetHeight(500);
    l->setWidth(width);
    return testkit::appendToModelSpace(db_, l);
  }
  // A quarter arc of radius 1000 around the origin from angle a0 to a1 (degrees), the way given.
  AcDbObjectId addArc(double a0, double a1) {
    const double r = 1000, k = M_PI / 180;
    // Bulge is the tangent of a quarter of the sweep, with its sign giving the turn: 0 to 90 gives
    // tan(22.5 degrees) = 0.414, counter-clockwise, and 90 to 0 gives -0.414, clockwise.
    const double bulge = std::tan((a1 - a0) * k / 4);
    return addBeam({r * std::cos(a0 * k), r * std::sin(a0 * k), r * std::cos(a1 * k), r * std::sin(a1 * k)}, bulge);
  }
  // The bits of ends say which ends carry a cantilever: 1 the start, 2 the end, 3 both. The helper
  // returns void because ASSERT_TRUE needs that; a failed assertion leaves this helper but not the
  // calling test.
  void setCantilever(AcDbObjectId id, short ends, double startL, double endL) {
    BeamOpen b(id, AcDb::kForWrite, __FILE__, __LINE__);
    ASSERT_TRUE(b);
    b->SetXTinfo(ends, 300, startL, 400, endL);
  }
  struct Shape {
    AcGePoint3d start, end;
    double length;
    short ends;
    double startL, endL;
  };
  // A beam that cannot be opened gives a zeroed Shape, so the caller's expectations fail on the
  // values instead of reading through a bad pointer. The two cantilever heights are read because
  // GetXTinfo asks for them, then dropped.
  Shape shape(AcDbObjectId id) {
    BeamOpen b(id, AcDb::kForRead, __FILE__, __LINE__);
    Shape s{};
    if (!b) return s;
    double sh, eh;
    b->GetXTinfo(s.ends, sh, s.startL, eh, s.endL);
    s.start = b->GetBeginPoint();
    s.end = b->GetEndPoint();
    s.length = b->GetLength();
    return s;
  }
  int modelSpaceBeams() {
    AcArray<AcDbObjectId> all;
    logic().GetAllLiang(all, 31);
    return all.length();
  }
  AcDbObjectId addRebar() { return testkit::appendToModelSpace(db_, new CKxAcDiaoJin()); }
  AcDbDatabase db_;
};

void expectAt(const AcGePoint3d& p, double x, double y) {
  EXPECT_NEAR(p.x, x, 1e-6);
  EXPECT_NEAR(p.y, y, 1e-6);
}

// One pair and its expected join. The last digit of code tells which ends meet: 31 both ends, 32
// the second's end at the first's start, 33 both starts, 34 the first's end at the second's start.
struct StraightCase {
  const char* name;
  Seg b1, b2;
  int code;
  double sx, sy, ex, ey;  // the joined beam's start and end
};

TEST_F(Join, StraightPairsGiveTheCodeOfTheirMeetingEndsAndJoinOverBoth) {
  const StraightCase cases[] = {
      {"end meets start", {0, 0, 3000, 0}, {3000, 0, 6000, 0}, 34, 0, 0, 6000, 0},
      {"ends meet", {0, 0, 3000, 0}, {6000, 0, 3000, 0}, 31, 6000, 0, 0, 0},
      {"starts meet", {3000, 0, 0, 0}, {3000, 0, 6000, 0}, 33, 0, 0, 6000, 0},
      {"second's end meets first's start", {3000, 0, 6000, 0}, {0, 0, 3000, 0}, 32, 0, 0, 6000, 0},
      {"slanted, end meets start", {0, 0, 3000, 4000}, {3000, 4000, 6000, 8000}, 34, 0, 0, 6000, 8000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbObjectId b1 = addBeam(c.b1), b2 = addBeam(c.b2), joined;
    const int code = logic().GetJoinType(b1, b2);
    ASSERT_EQ(code, c.code);
    // JoinLiang takes a mode from 0 to 3, not the join code, so 31 is subtracted: code 34 becomes
    // mode 3. GetJoinType must have given a nonzero code first, which the assertion above ensures.
    ASSERT_EQ(logic().JoinLiang(b1, b2, code - 31, joined), 1);
    const Shape s = shape(joined);
    // The order of the ends matters here. For code 31 the joined beam runs from 6000 to 0, from
    // the second beam's start to the first's start; the other codes give the outer end of the left
    // piece first.
    expectAt(s.start, c.sx, c.sy);
    expectAt(s.end, c.ex, c.ey);
    // Both given beams stay.
    EXPECT_TRUE(KxFun::ent::IsObjectValid(b1));
    EXPECT_TRUE(KxFun::ent::IsObjectValid(b2));
  }
}

// A shared end point is not enough. In the overlapping case both beams touch 3000, but the second
// runs back to 1000 over the first; in the coincident case both ends touch and nothing is
// continued.
TEST_F(Join, PairsThatDoNotContinueEachOtherAreNotJoinable) {
  const struct {
    const char* name;
    Seg b1, b2;
  } cases[] = {
      {"parallel, offset", {0, 0, 3000, 0}, {3000, 500, 6000, 500}},
      {"perpendicular at a shared end", {0, 0, 3000, 0}, {3000, 0, 3000, 3000}},
      {"same line, overlapping", {0, 0, 3000, 0}, {3000, 0, 1000, 0}},
      {"same line, a gap", {0, 0, 3000, 0}, {3100, 0, 6000, 0}},
      {"coincident", {0, 0, 3000, 0}, {3000, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbObjectId b1 = addBeam(c.b1), b2 = addBeam(c.b2);
    EXPECT_EQ(logic().GetJoinType(b1, b2), 0);
  }
}

// Each other beam starts at 3000, where base ends, and would give 34 if it matched. One property
// differs at a time, so a 0 can be traced to that property.
TEST_F(Join, DifferentTypeSizeLevelOrShapeIsNotJoinable) {
  AcDbObjectId base = addBeam({0, 0, 3000, 0});
  AcDbObjectId otherType = addBeam({3000, 0, 6000, 0}, 0, beam(102));
  AcDbObjectId otherSize = addBeam({3000, 0, 6000, 0}, 0, beam(101), 400);
  AcDbObjectId otherLevel = addBeam({3000, 0, 6000, 0});
  ASSERT_EQ(logic().SetLevelBG(otherLevel, 0, 2500), 1);
  AcDbObjectId arc = addBeam({3000, 0, 6000, 0}, 0.2);
  for (AcDbObjectId other : {otherType, otherSize, otherLevel, arc}) {
    EXPECT_EQ(logic().GetJoinType(base, other), 0);
    // The answer must not depend on which beam is given first, so each pair is asked both ways.
    EXPECT_EQ(logic().GetJoinType(other, base), 0);
  }
  AcDbObjectId notBeam = addRebar();
  EXPECT_EQ(logic().GetJoinType(base, notBeam), 0);
}

// The four lengths differ, so the number found on the joined beam tells which end it came from. In
// the first block 1200 and 2100 sit at the joint and vanish, leaving 1100 at the start and 2200 at
// the end.
TEST_F(Join, CantileversOfTheOuterEndsGoToTheJoinedBeam) {
  {
    SCOPED_TRACE("34: first's start and second's end");
    AcDbObjectId b1 = addBeam({0, 0, 3000, 0}), b2 = addBeam({3000, 0, 6000, 0}), joined;
    setCantilever(b1, 3, 1100, 1200);
    setCantilever(b2, 3, 2100, 2200);
    ASSERT_EQ(logic().JoinTwoLiang(b1, b2, joined), 1);
    const Shape s = shape(joined);
    EXPECT_EQ(s.ends, 3);
    EXPECT_EQ(s.startL, 1100);
    EXPECT_EQ(s.endL, 2200);
  }
  {
    SCOPED_TRACE("31: first's start becomes the end");
    AcDbObjectId b1 = addBeam({0, 0, 3000, 0}), b2 = addBeam({6000, 0, 3000, 0}), joined;
    // The joined beam runs from 6000 to 0 here, so the cantilever at the first beam's start must
    // change sides: bit 1 becomes bit 2 and 1100 moves from startL to endL.
    setCantilever(b1, 1, 1100, 0);
    setCantilever(b2, 2, 0, 2200);  // at the joint: dropped
    ASSERT_EQ(logic().JoinTwoLiang(b1, b2, joined), 1);
    const Shape s = shape(joined);
    EXPECT_EQ(s.ends, 2);
    EXPECT_EQ(s.startL, 0);
    EXPECT_EQ(s.endL, 1100);
  }
  {
    SCOPED_TRACE("33: first's end becomes the start");
    AcDbObjectId b1 = addBeam({3000, 0, 0, 0}), b2 = addBeam({3000, 0, 6000, 0}), joined;
    // The first beam runs from 3000 to 0, so its end is the joined beam's start. Bit 2 becomes bit
    // 1 and 1200 moves to startL.
    setCantilever(b1, 2, 0, 1200);
    ASSERT_EQ(logic().JoinTwoLiang(b1, b2, joined), 1);
    const Shape s = shape(joined);
    EXPECT_EQ(s.ends, 1);
    EXPECT_EQ(s.startL, 1200);
    EXPECT_EQ(s.endL, 0);
  }
}

// Arcs of one centre and radius also need the right turn. From a shared start at 90 degrees, one
// must go clockwise and the other counter-clockwise; two arcs turning the same way from one start
// overlap and give 0.
TEST_F(Join, ArcsOfOneCentreJoinAtTheirMeetingEndsWhenTheyTurnToFit) {
  const struct {
    const char* name;
    double a0, a1, b0, b1;
    int code;
  } cases[] = {
      {"starts meet", 90, 0, 90, 180, 33},
      {"second's end meets first's start", 90, 180, 0, 90, 32},
      {"first's end meets second's start", 0, 90, 90, 180, 34},
      {"ends meet", 0, 90, 180, 90, 31},
      // Same sense from one start: they lie over each other.
      {"overlapping from one start", 0, 90, 0, 60, 0},
      {"overlapping from one end", 0, 90, 30, 90, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbObjectId b1 = addArc(c.a0, c.a1), b2 = addArc(c.b0, c.b1), joined;
    const int code = logic().GetJoinType(b1, b2);
    ASSERT_EQ(code, c.code);
    // Code 0 has no mode; going on would pass -31 to JoinLiang.
    if (code == 0) continue;
    ASSERT_EQ(logic().JoinLiang(b1, b2, code - 31, joined), 1);
    // A half circle: both quarters, with the radius kept.
    EXPECT_NEAR(shape(joined).length, M_PI * 1000, 1e-6);
    BeamOpen j(joined, AcDb::kForRead, __FILE__, __LINE__);
    expectAt(j->GetPointCenter(), 0, 0);
  }
  AcDbObjectId q1 = addArc(0, 90), q2 = addArc(0, 90);
  // Meets q1's end, on a circle of another centre.
  AcDbObjectId shifted = addBeam({0, 1000, -1000, 2000}, std::tan(M_PI / 8));
  EXPECT_EQ(logic().GetJoinType(q1, q2), 0);  // coincident
  // The shifted arc has the same radius of 1000 and starts at q1's end (0, 1000), but its centre
  // is (-1000, 1000). Touching ends and equal radii therefore do not make a join.
  EXPECT_EQ(logic().GetJoinType(q1, shifted), 0);
}

TEST_F(Join, UnknownModeMakesNoBeam) {
  AcDbObjectId b1 = addBeam({0, 0, 3000, 0}), b2 = addBeam({3000, 0, 6000, 0}), joined;
  const int before = modelSpaceBeams();
  // -1 and 4 lie just outside the modes 0 to 3, and 34 is a join code passed without subtracting
  // 31. The beams themselves would join, so the mode alone is refused.
  for (int mode : {-1, 4, 34}) EXPECT_EQ(logic().JoinLiang(b1, b2, mode, joined), 0);
  EXPECT_TRUE(joined.isNull());
  EXPECT_EQ(modelSpaceBeams(), before);
}

TEST_F(Join, JoinTwoEmptiesTheLinkSlotsOnlyWhenItJoins) {
  AcDbObjectId b1 = addBeam({0, 0, 3000, 0}), b2 = addBeam({3000, 0, 6000, 0});
  AcDbObjectId far = addBeam({3000, 500, 6000, 500}, 0, beam(101));
  AcDbObjectId r1 = addRebar(), r2 = addRebar(), deco = addRebar();
  // Each beam gets one rebar in slot 1, one in slot 2 and one decoration in slot 4, three links in
  // all. The beam far lies 500 to the side, so its join with b1 must fail and leave both counts at
  // 3.
  for (AcDbObjectId b : {b1, b2, far}) {
    ASSERT_EQ(logic().AddLiangDJLink(b, 1, r1), 0);
    ASSERT_EQ(logic().AddLiangDJLink(b, 2, r2), 0);
    KXData_Im::CDataOP data(CCompLogicLiang::kLiangLinkKey, &db_);
    // The beam's data is loaded before slot 4 is set, so the two rebar links just added are
    // written back along with the decoration.
    data.GetDataFromObj(b);
    AcArray<AcDbObjectId> decos;
    decos.append(deco);
    data.SetObjIdArr(4, decos);
    ASSERT_EQ(data.SetDataToObj(b), 0);
  }
  auto linkCount = [&](AcDbObjectId b) {
    AcArray<AcDbObjectId> first, second, decos;
    logic().GetLiangDJLinks(b, first, second);
    logic().GetLiangDecoLinks(b, decos);
    return first.length() + second.length() + decos.length();
  };
  AcDbObjectId joined;
  EXPECT_EQ(logic().JoinTwoLiang(b1, far, joined), 0);
  EXPECT_EQ(linkCount(b1), 3);
  EXPECT_EQ(linkCount(far), 3);
  ASSERT_EQ(logic().JoinTwoLiang(b1, b2, joined), 1);
  EXPECT_EQ(linkCount(b1), 0);
  EXPECT_EQ(linkCount(b2), 0);
  // The rebars themselves stay.
  EXPECT_TRUE(KxFun::ent::IsObjectValid(r1));
  EXPECT_TRUE(KxFun::ent::IsObjectValid(r2));
}

// After a join every rebar and decoration of the two beams names the joined beam, and the joined
// beam lists exactly those; a rebar's link to a third beam stays.
TEST_F(Join, LinksAgreeBothWaysAfterAJoin) {
  AcDbObjectId b1 = addBeam({0, 0, 3000, 0}), b2 = addBeam({3000, 0, 6000, 0}), third = addBeam({1000, -2000, 1000, 2000});
  AcDbObjectId r1 = addRebar(), r2 = addRebar();
  // A rebar names a first and a second beam, and each beam lists it in the slot of the same
  // number. So b1 holds r1 in slot 1 and third holds it in slot 2. Both directions are set by
  // hand, and must agree before the join for the checks below to mean anything.
  logic().SetDJLiangIds(r1, b1, third);
  logic().AddLiangDJLink(b1, 1, r1);
  logic().AddLiangDJLink(third, 2, r1);
  logic().SetDJLiangIds(r2, third, b2);
  logic().AddLiangDJLink(b2, 2, r2);
  logic().AddLiangDJLink(third, 1, r2);
  auto* d = new CKxAcLiangDerocate();
  d->SetBorder(CGeBorder(AcGePoint3d(4000, 0, 0), AcGePoint3d(5000, 0, 0)));
  // The decoration names its beam by handle, while the beam lists the decoration by object id in
  // slot 4; a join has to update both.
  d->SetLianghd(b2.handle());
  const AcDbObjectId deco = testkit::appendToModelSpace(db_, d);
  {
    KXData_Im::CDataOP data(CCompLogicLiang::kLiangLinkKey, &db_);
    data.GetDataFromObj(b2);
    data.SetObjIdArr(4, AcArray<AcDbObjectId>{deco});
    ASSERT_EQ(data.SetDataToObj(b2), 0);
  }
  AcDbObjectId joined;
  ASSERT_EQ(logic().JoinTwoLiang(b1, b2, joined), 1);
  // JoinTwoLiang leaves the given beams in place. Erasing them first shows that the links read
  // below do not rest on the old beams.
  KxFun::ent::Erase(b1, true);
  KxFun::ent::Erase(b2, true);
  AcArray<AcDbObjectId> first, second, decos;
  logic().GetLiangDJLinks(joined, first, second);
  logic().GetLiangDecoLinks(joined, decos);
  EXPECT_EQ(first.length(), 1);
  EXPECT_TRUE(first.contains(r1));
  EXPECT_EQ(second.length(), 1);
  EXPECT_TRUE(second.contains(r2));
  ASSERT_EQ(decos.length(), 1);
  EXPECT_EQ(decos[0], deco);
  AcDbObjectId named;
  EXPECT_EQ(logic().GetDJLiangId(r1, 1, named), 1);
  EXPECT_EQ(named, joined);
  // The second beam of r1 took no part in the join, so replacing b1 must not touch it.
  EXPECT_EQ(logic().GetDJLiangId(r1, 2, named), 1);
  EXPECT_EQ(named, third);
  EXPECT_EQ(logic().GetDJLiangId(r2, 2, named), 1);
  EXPECT_EQ(named, joined);
  TKxAcDbOpenAcTion<CKxAcLiangDerocate> dd(deco, AcDb::kForRead, __FILE__, __LINE__);
  ASSERT_TRUE(dd);
  EXPECT_EQ(dd->GetLianghd(), joined.handle());
}

TEST_F(Join, JoinTwoRefusesDifferentComponentsOfOneType) {
  AcDbObjectId b1 = addBeam({0, 0, 3000, 0}), b2 = addBeam({3000, 0, 6000, 0}, 0, testkit::ids::kRefusedSection), joined;
  EXPECT_EQ(logic().JoinTwoLiang(b1, b2, joined), 0);
  EXPECT_TRUE(joined.isNull());
}

// p1 and p3 do not touch; they join through p2, which is drawn backwards. The selection is also
// out of order with a rebar in the middle, so neither order nor direction may matter.
TEST_F(Join, CombineJoinsAChainIntoOneBeamAndKeepsWhatDoesNotJoin) {
  AcDbObjectId p1 = addBeam({0, 0, 2000, 0}), p2 = addBeam({4000, 0, 2000, 0}), p3 = addBeam({4000, 0, 6000, 0});
  AcDbObjectId rebar = addRebar();
  AcArray<AcDbObjectId> given, result;
  for (AcDbObjectId id : {p2, rebar, p3, p1}) given.append(id);
  logic().CombineLiang(given, result);
  ASSERT_EQ(result.length(), 2);
  EXPECT_EQ(result[0], rebar);
  // Unlike JoinTwoLiang, CombineLiang erases the pieces it joined. The rebar passes through to the
  // result, ahead of the new beam.
  for (AcDbObjectId p : {p1, p2, p3}) EXPECT_FALSE(KxFun::ent::IsObjectValid(p));
  const Shape s = shape(result[1]);
  EXPECT_NEAR(s.length, 6000, 1e-6);
  // A count of 1 also shows that no beam from a partial join of two pieces stays in the drawing.
  EXPECT_EQ(modelSpaceBeams(), 1);
}

TEST_F(Join, CombineLeavesTouchingBeamsOfDifferentComponents) {
  AcDbObjectId p1 = addBeam({0, 0, 2000, 0}), p2 = addBeam({2000, 0, 4000, 0}, 0, testkit::ids::kRefusedSection);
  AcArray<AcDbObjectId> given, result;
  given.append(p1);
  given.append(p2);
  // JoinSelLiang must leave both beams alive, because the same ids go to CombineLiang next.
  logic().JoinSelLiang(given);
  logic().CombineLiang(given, result);
  ASSERT_EQ(result.length(), 2);
  EXPECT_TRUE(KxFun::ent::IsObjectValid(p1));
  EXPECT_TRUE(KxFun::ent::IsObjectValid(p2));
  EXPECT_EQ(modelSpaceBeams(), 2);
}

TEST_F(Join, ChainOrdersCollinearPiecesAlongTheLine) {
  AcDbObjectId p[4];
  for (int i = 0; i < 4; ++i) p[i] = addBeam({1000.0 * i, 0, 1000.0 * (i + 1), 0});
  AcArray<AcDbObjectId> given, chain;
  for (int i : {2, 0, 3, 1}) given.append(p[i]);
  ASSERT_EQ(logic().GetJoinChain(given, chain), 1);
  ASSERT_EQ(chain.length(), 4);
  // The chain may run from either end of the line. If chain[0] is p[3], the loop expects p[3 - i],
  // so the pieces must still be in order without gaps.
  const bool forward = chain[0] == p[0];
  for (int i = 0; i < 4; ++i) EXPECT_EQ(chain[i], p[forward ? i : 3 - i]);

  given.append(addBeam({0, 500, 1000, 500}));
  // Emptied so that the length of 4 below comes from this call and not from the one before. The
  // piece 500 to the side makes the call return 0, yet the four collinear pieces are still listed.
  chain.setLogicalLength(0);
  EXPECT_EQ(logic().GetJoinChain(given, chain), 0);
  EXPECT_EQ(chain.length(), 4);
  chain.setLogicalLength(0);
  EXPECT_EQ(logic().GetJoinChain(AcArray<AcDbObjectId>(), chain), 0);
}

// 11 means the neighbour's start touches the moved beam's centre line, 12 that its end does, 1
// that it is perpendicular without touching, and 0 that it is not perpendicular. The neighbour
// starting at y = 100 gives 1 although the moved beam is 150 wide on each side: the centre line
// counts, not the face.
TEST_F(Join, MoveJointTellsWhichEndOfANeighbourTouches) {
  AcDbObjectId moved = addBeam({0, 0, 6000, 0});
  const struct {
    const char* name;
    Seg n;
    int code;
  } cases[] = {
      {"start on the centre line", {3000, 0, 3000, 3000}, 11},
      {"start at the moved beam's end", {6000, 0, 6000, 3000}, 11},
      {"end on the centre line", {3000, -3000, 3000, 0}, 12},
      {"perpendicular, apart", {3000, 100, 3000, 3000}, 1},
      {"at 45 degrees", {3000, 0, 6000, 3000}, 0},
      {"parallel", {0, 0, 3000, 0}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbObjectId n = addBeam(c.n);
    EXPECT_EQ(logic().GetMoveJoint(moved, n), c.code);
  }
  // Same position as the first case, which gives 11, so the changed level alone brings the code to
  // 0.
  AcDbObjectId higher = addBeam({3000, 0, 3000, 3000});
  ASSERT_EQ(logic().SetLevelBG(higher, 0, 2500), 1);
  EXPECT_EQ(logic().GetMoveJoint(moved, higher), 0);
}

}  // namespace
