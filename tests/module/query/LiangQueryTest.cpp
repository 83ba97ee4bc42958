// The beam queries and the beam logic's property functions on a small drawing: beams of several
// kinds and type bits beside a wall, an erased beam, and the test project's components.
#include <gtest/gtest.h>

#include "testkit/TestKit.h"

#include <cmath>
#include <functional>
#include <string>

#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcWall.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxCadBase/KxPoly.h"
#include "KxLogicKernel/GeLineOpr.h"
#include "KxProjectDb/ProjectData.h"
#include "arx/db/BlockTable.h"
#include "arx/db/Database.h"
#include "arx/db/Extents.h"
#include "arx/db/Polyline.h"
#include "logic/CompLogicLiang.h"
#include "shell/LiangQuery.h"
#include "testkit/ProjectBuilder.h"

namespace {

using testkit::ids::beam;

// Tolerance of the geometric comparisons: coordinates of a few thousand units.
constexpr double kTol = 1e-6;

// Ignores z, so band and outline corners are compared by their place in plan. It returns a
// distance, and the callers hold it below kTol rather than ask for equal coordinates.
double planDist(const AcGePoint3d& a, const AcGePoint3d& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Each test draws into its own db_ and reaches the beam logic through logic_. The project data,
// the logic instance and the working database are global, so SetUp and TearDown must stay a
// matched pair; a test that leaves one of them changed would reach into the next.
class BeamDrawing : public ::testing::Test {
 protected:
  // The project comes first because the beams and walls drawn by the tests take their component
  // ids from it. The working database points at this fixture's db_ before any entity is made.
  void SetUp() override {
    testkit::loadProject();
    acdbHostApplicationServices()->setWorkingDatabase(&db_);
    logic_ = CCompLogicLiang::Instance();
  }
  // Undoes SetUp while db_ still exists: members are destroyed after TearDown, so the host must
  // let go of the database here. Assigning an empty CProjectData also drops components a test has
  // added, such as id 90 in the section height test.
  void TearDown() override {
    CCompLogicLiang::Release();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    CProjectData::Instance() = CProjectData();
  }

  AcDbObjectId append(AcDbEntity* ent) {
    return testkit::appendToModelSpace(db_, ent);
  }
  // A plain beam of component 101 from (x0, y0) to (x1, y1), 300 wide and centred, 600 high.
  AcDbObjectId addBeam(double x0, double y0, double x1, double y1, double bulge = 0,
                       const std::function<void(CKxAcLiang&)>& dress = {}) {
    // The defaults are set first and dress runs last, so a test can override any of them, the
    // component included. All of it happens before the beam joins the database, while the raw
    // pointer may still be used without opening the object.
    auto* b = new CKxAcLiang(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0), bulge);
    b->SetComId(beam(101));
    b->setWidth(300);
    b->SetHeight(600);
    if (dress) dress(*b);
    return append(b);
  }
  // The usual non-beam of these tests. It lies at y = -5000, clear of the beams, which the tests
  // draw from y = 0 upwards.
  AcDbObjectId addWall() {
    auto* w = new CKxAcWall(AcGePoint3d(0, -5000, 0), AcGePoint3d(6000, -5000, 0));
    w->SetComId(testkit::ids::kConcreteWall);
    w->setWidth(200);
    return append(w);
  }
  // Returns the id it was given, so a call can be nested in a list of ids. Such an id is not null
  // but names an erased object, a different case from kNull. The object has to be open for write
  // to be erased, and closed again before a query opens it.
  AcDbObjectId erased(AcDbObjectId id) {
    AcDbObject* obj = nullptr;
    EXPECT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForWrite), Acad::eOk);
    obj->erase();
    obj->close();
    return id;
  }
  // Runs look on the beam opened for read.
  void read(AcDbObjectId id, const std::function<void(const CKxAcLiang&)>& look) {
    // The opener closes the beam when read returns, so look must not keep the reference. A failed
    // ASSERT_TRUE leaves read alone: the test is marked failed, look is not run, and the caller
    // goes on.
    TKxAcDbOpenAcTion<CKxAcLiang> b(id, AcDb::kForRead, __FILE__, __LINE__);
    ASSERT_TRUE(b);
    look(*b);
  }

  AcDbDatabase db_;
  CCompLogicLiang* logic_ = nullptr;
};

// A lintel is used for the positive case, so the queries must accept a class derived from the
// plain beam and not just CKxAcLiang itself.
TEST_F(BeamDrawing, ComponentIdAndTypeOfBeamsOnly) {
  AcDbObjectId lintel = append([] {
    auto* g = new CKxAcGuoLiang(AcGePoint3d(0, 0, 0), AcGePoint3d(1500, 0, 0));
    g->SetComId(beam(106));
    return g;
  }());
  // -7 is neither a component id nor a type used here, nor a likely failure value such as 0 or -1,
  // so an output that was written by mistake shows up.
  int comId = -7, type = -7;
  EXPECT_EQ(GetLiangComId(lintel, comId), 1);
  EXPECT_EQ(comId, beam(106));
  EXPECT_EQ(GetLiangComType(lintel, type), 1);
  EXPECT_EQ(type, 106);

  // Not beams: the outputs keep what the caller put there.
  const AcDbObjectId notBeams[] = {addWall(), erased(addBeam(0, 0, 3000, 0)), AcDbObjectId::kNull};
  for (AcDbObjectId id : notBeams) {
    comId = type = -7;
    EXPECT_EQ(GetLiangComId(id, comId), 0);
    EXPECT_EQ(GetLiangComType(id, type), 0);
    EXPECT_EQ(comId, -7);
    EXPECT_EQ(type, -7);
  }
}

// Each query is asked of one beam that has the property and of several that lack it. The beams
// that lack it are chosen to be close: a beam folded at the start must not answer for one folded
// at the end, nor the reverse.
TEST_F(BeamDrawing, FlagQueriesOfSingleBeams) {
  const AcDbObjectId plain = addBeam(0, 0, 3000, 0);
  const AcDbObjectId arch = addBeam(0, 1000, 3000, 1000, 0, [](CKxAcLiang& b) { b.SetLiangType(CKxAcLiang::LT_GLIANG); });
  const AcDbObjectId lz = addBeam(0, 2000, 3000, 2000, 0, [](CKxAcLiang& b) { b.SetLZLiang(1); });
  const AcDbObjectId rz = addBeam(0, 3000, 3000, 3000, 0, [](CKxAcLiang& b) { b.SetRZLiang(1); });
  const AcDbObjectId sloped = addBeam(0, 4000, 3000, 4000, 0, [](CKxAcLiang& b) { b.SetXLiang(1); });
  // Gives the beam two unequal elevations, 0 and 300, without setting the SetXLiang flag. That is
  // why leanStraight stands among the beams that are not sloped: IsXLiangById follows the flag,
  // not the difference of the ends.
  auto lean = [](CKxAcLiang& b) {
    b.SetBGMode(1);
    b.SetDibg(0, 300);
  };
  // A lean arc needs both conditions. This beam has a bulge and unequal elevations; leanStraight
  // lacks the bulge and levelArc lacks the lean, and each of them must answer 0.
  const AcDbObjectId leanArc = addBeam(0, 5000, 3000, 5000, 0.3, lean);
  const AcDbObjectId leanStraight = addBeam(0, 6000, 3000, 6000, 0, lean);
  const AcDbObjectId levelArc = addBeam(0, 7000, 3000, 7000, 0.3);
  const AcDbObjectId wall = addWall();

  struct Case {
    const char* query;
    std::function<int(AcDbObjectId)> ask;
    AcDbObjectId yes;
    std::vector<AcDbObjectId> no;
  };
  const Case cases[] = {
      {"arch", IsArchLiangById, arch, {plain, lz, wall}},
      {"fold_start", IsLZLiangById, lz, {plain, rz, wall}},
      {"fold_end", IsRZLiangById, rz, {plain, lz, wall}},
      {"sloped", IsXLiangById, sloped, {plain, leanStraight, wall}},
      {"lean_arc", IsLeanArcLiangById, leanArc, {leanStraight, levelArc, wall}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.ask(c.yes), 1) << c.query;
    for (AcDbObjectId id : c.no) EXPECT_EQ(c.ask(id), 0) << c.query;
  }
}

// These queries ask whether at least one beam of the list has the property. Entries that are not
// beams neither count nor end the search.
TEST_F(BeamDrawing, ArrayQuestionsPassOverWhatIsNoBeam) {
  const AcDbObjectId plain = addBeam(0, 0, 3000, 0);
  const AcDbObjectId arc = addBeam(0, 1000, 3000, 1000, 0.2);
  const AcDbObjectId arch = addBeam(0, 2000, 3000, 2000, 0, [](CKxAcLiang& b) { b.SetLiangType(CKxAcLiang::LT_GLIANG); });
  const AcDbObjectId rz = addBeam(0, 3000, 3000, 3000, 0, [](CKxAcLiang& b) { b.SetRZLiang(1); });
  // The erased beam would answer yes to all three questions: arch bit, fold bit and a bulge of
  // 0.5. If it were looked at, the case that pairs it with a plain beam would give 1 somewhere.
  const AcDbObjectId goneArch = erased(addBeam(0, 4000, 3000, 4000, 0.5, [](CKxAcLiang& b) {
    b.SetLiangType(CKxAcLiang::LT_GLIANG | CKxAcLiang::LT_LZ);
  }));
  const AcDbObjectId wall = addWall();

  using Ids = AcArray<AcDbObjectId>;
  struct Case {
    const char* name;
    Ids ids;
    int arch, arc, folded;
  };
  // In wall_then_folded the wall stands first, so a loop that stopped at the first non-beam would
  // miss the folded beam behind it. arc_is_no_arch keeps apart a beam curved in plan and one with
  // the arch bit.
  const Case cases[] = {
      {"empty", {}, 0, 0, 0},
      {"wall_then_folded", {wall, rz}, 0, 0, 1},
      {"plain_only", {plain, wall}, 0, 0, 0},
      {"erased_is_passed_over", {goneArch, plain}, 0, 0, 0},
      {"arc_is_no_arch", {arc}, 0, 1, 0},
      {"all", {plain, arch, arc, rz}, 1, 1, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HaveArchLiang(c.ids), c.arch) << c.name;
    EXPECT_EQ(HaveArcLiang(c.ids), c.arc) << c.name;
    EXPECT_EQ(HaveZLiang(c.ids), c.folded) << c.name;
  }
}

// Direction is taken without its sense and an arc counts by the line between its ends. Unlike the
// Have queries above, a non-beam in the list makes the whole answer 0.
TEST_F(BeamDrawing, ParallelBeamsByTheirPlanChords) {
  // Draws a beam 4000 long at the given angle in radians. The angles 0.08 and 0.1 lie on either
  // side of the 0.087 named in the cases, so the limit is tested from both sides.
  auto along = [&](double angle, double y) {
    return addBeam(0, y, 4000 * std::cos(angle), y + 4000 * std::sin(angle));
  };
  const AcDbObjectId east = along(0, 0);
  const AcDbObjectId west = addBeam(4000, 1000, 0, 1000);
  const AcDbObjectId tilt08 = along(0.08, 2000);
  const AcDbObjectId tilt10 = along(0.1, 3000);
  const AcDbObjectId arcEast = addBeam(0, 4000, 4000, 4000, 0.4);
  const AcDbObjectId wall = addWall();

  using Ids = AcArray<AcDbObjectId>;
  struct Case {
    const char* name;
    Ids ids;
    int expected;
  };
  // The short lists are fixed by convention: no beams give 0, while a single beam counts as
  // parallel to itself whatever its angle. In wall_after_beams two parallel beams come first, so
  // an early yes would be wrong.
  const Case cases[] = {
      {"empty", {}, 0},
      {"one_beam", {tilt10}, 1},
      {"one_wall", {wall}, 0},
      {"opposite_directions", {east, west}, 1},
      {"within_0.087", {east, tilt08}, 1},
      {"0.1_rad_apart", {east, tilt10}, 0},
      {"arc_chord", {west, arcEast}, 1},
      {"wall_after_beams", {east, west, wall}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(AreLiangsParallel(c.ids), c.expected) << c.name;
}

TEST_F(BeamDrawing, LeftDirectionAndCentre) {
  const AcDbObjectId id = addBeam(1000, 0, 1000, 3000);  // runs north: left is west
  AcGeVector3d left;
  AcGePoint3d centre;
  ASSERT_EQ(GetLiangLeftDir(id, left, centre), 1);
  EXPECT_NEAR(left.x, -1, kTol);
  EXPECT_NEAR(left.y, 0, kTol);
  EXPECT_LT(planDist(centre, AcGePoint3d(1000, 1500, 0)), kTol);

  // Refills the vector with a value no unit direction can have, so the failed call below is shown
  // to leave it alone.
  left = AcGeVector3d(9, 9, 9);
  EXPECT_EQ(GetLiangLeftDir(erased(id), left, centre), 0);
  EXPECT_EQ(left.x, 9);
}

// Zero is the answer for whatever is no live beam. A caller cannot tell that from a section of
// zero size, so it has to treat 0 as no beam.
TEST_F(BeamDrawing, WidthAndHeightOfBeamsOnly) {
  const AcDbObjectId id = addBeam(0, 0, 3000, 0);
  EXPECT_EQ(logic_->GetWidth(id), 300);
  EXPECT_EQ(logic_->GetHeight(id), 600);
  const AcDbObjectId others[] = {addWall(), erased(addBeam(0, 1000, 3000, 1000)), AcDbObjectId::kNull};
  for (AcDbObjectId other : others) {
    EXPECT_EQ(logic_->GetWidth(other), 0);
    EXPECT_EQ(logic_->GetHeight(other), 0);
  }
}

// Three outcomes are kept apart. A readable section length is returned as the height, a missing
// component or missing length gives 100, and a length that is present but not a number gives 0, as
// component 90 with the text abc shows.
TEST_F(BeamDrawing, ComponentHeightFromTheSectionLength) {
  CProjectData::Component odd;
  odd.id = 90;
  odd.name = L"KL9";
  odd.type = 101;
  odd.floor = 1;
  odd.attributes[L"Vector_ParmType"][L"Length"] = L"abc";
  CProjectData::Instance().addComponent(odd);

  struct Case {
    const char* name;
    int comId;
    double height;
  };
  const Case cases[] = {
      {"beam_section", beam(101), 600},
      {"lintel_section", beam(106), 180},
      {"no_length_column", testkit::ids::kColumn, 100},
      {"unknown_component", 999, 100},
      {"no_component", -1, 100},
      {"not_a_number", 90, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(logic_->GetComHeight(c.comId), c.height) << c.name;
}

// The band runs left begin, left end, right end, right begin, 200 to each side of this 300 wide
// beam. Each bulge belongs to the edge that starts at the point of the same index, so the two
// arrays must grow together.
TEST_F(BeamDrawing, SearchBandOfAStraightBeamAppends) {
  const AcDbObjectId id = addBeam(0, 0, 3000, 0);
  AcArray<AcGePoint3d> pts;
  AcArray<double> bulges;
  ASSERT_EQ(logic_->GetSearchBand(id, pts, bulges), 1);
  const AcGePoint3d corners[] = {{0, 200, 0}, {3000, 200, 0}, {3000, -200, 0}, {0, -200, 0}};
  ASSERT_EQ(pts.length(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_LT(planDist(pts[i], corners[i]), kTol) << i;
  EXPECT_EQ(bulges, (AcArray<double>{0, 0, 0, 0}));

  // The second call adds to the arrays instead of replacing them, so a caller that reuses arrays
  // has to empty them first. The failed call on the erased beam adds nothing and the length stays
  // 8.
  ASSERT_EQ(logic_->GetSearchBand(id, pts, bulges), 1);
  EXPECT_EQ(pts.length(), 8);
  EXPECT_EQ(bulges.length(), 8);

  EXPECT_EQ(logic_->GetSearchBand(erased(id), pts, bulges), 0);
  EXPECT_EQ(pts.length(), 8);
}

TEST_F(BeamDrawing, SearchBandsOfAnArcBeamFollowItsCircle) {
  const double bulge = 0.5;
  const AcDbObjectId id = addBeam(0, 0, 4000, 0, bulge);
  const CGeBorder centre(AcGePoint3d(0, 0, 0), AcGePoint3d(4000, 0, 0), bulge);
  const AcGePoint3d c = centre.GetPointCenter();
  // With a chord of 4000 and a bulge of 0.5 the radius is 2500, so the band's long edges lie on
  // circles of radius 2300 and 2700 about the same centre.
  const double r = centre.GetRadius();

  AcArray<AcGePoint3d> pts;
  AcArray<double> bulges;
  ASSERT_EQ(logic_->GetSearchBand(id, pts, bulges), 1);
  ASSERT_EQ(pts.length(), 4);
  // Counter-clockwise: the left side (+200) is the inner circle.
  const double radii[] = {r - 200, r - 200, r + 200, r + 200};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(planDist(pts[i], c), radii[i], kTol) << i;
  // Concentric arcs over the same angle have the same bulge whatever their radius, so both long
  // edges carry the beam's own. The second is walked from end back to begin and turns the other
  // way, hence the minus sign. The short edges are straight.
  EXPECT_EQ(bulges, (AcArray<double>{bulge, 0, -bulge, 0}));

  // The middle half: half the included angle, centred on the beam's middle.
  AcArray<AcGePoint3d> mid;
  AcArray<double> midBulges;
  ASSERT_EQ(logic_->GetMidSearchBand(id, mid, midBulges), 1);
  ASSERT_EQ(mid.length(), 4);
  // A bulge is the tangent of a quarter of the included angle, so halving the angle means halving
  // the arctangent, not the bulge: 0.5 becomes about 0.236, not 0.25.
  const double half = std::tan(std::atan(bulge) / 2);
  EXPECT_NEAR(midBulges[0], half, kTol);
  EXPECT_NEAR(midBulges[2], -half, kTol);
  const CGeBorder inner(mid[0], mid[1], midBulges[0]);
  EXPECT_LT(planDist(inner.GetPointLCent(), centre.GetPtAtPerpDist(centre.GetPointLCent(), 200)), kTol);
  // The whole beam spans four times atan(bulge) and its middle half twice that arctangent, here
  // about 0.927 radians. On the inner radius of 2300 this makes a length of about 2133.
  EXPECT_NEAR(inner.GetLength(), (r - 200) * std::atan(bulge) * 2, kTol);
}

// The box of the search band, asked of the spatial index instead of the band itself, is the box
// the band's polyline gives, to the last bit: a query would otherwise miss or add an entity whose
// box just touches it.
TEST_F(BeamDrawing, SearchBandBoxIsTheBoxOfTheBandsPolyline) {
  struct Case {
    const char* name;
    double x0, y0, x1, y1, bulge;
  };
  // The straight cases vary direction, size and distance from the origin because rounding differs
  // with each. In arc_past_half the bulge exceeds 1, so the arc is more than a half circle and
  // bulges out past its end points; a box of the four corners alone would be too small.
  const Case cases[] = {
      {"along_x", 0, 0, 6000, 0, 0},
      {"along_y_reversed", 6000, 6000, 6000, 0, 0},
      {"diagonal", 0.1, 0.3, 4000.7, 3000.9, 0},
      // begin + (end - begin) is not end here: the band's corner at the end is the former.
      {"along_x_backwards", 4000.7, 5, 0.1, 5, 0},
      {"diagonal_backwards", 4000.7, 3000.9, 0.1, 0.3, 0},
      {"steep_negative", -1234.5678, 987.654, -1234.5, -98765.4321, 0},
      {"far_from_origin", 1.0e7 + 0.3, 2.0e7 + 0.7, 1.0e7 + 6000.1, 2.0e7 + 0.2, 0},
      {"short", 10, 10, 10.0001, 10.0002, 0},
      {"arc_ccw", 0, 0, 4000, 0, 0.5},
      {"arc_cw", 0, 0, 4000, 3000, -0.3},
      {"arc_past_half", 500, 500, -500, 500, 2.5},
      {"bulge_below_an_arc", 0, 0, 6000, 6000, 1e-12},
  };
  for (const Case& c : cases) {
    const AcDbObjectId id = addBeam(c.x0, c.y0, c.x1, c.y1, c.bulge);
    AcArray<AcGePoint3d> pts;
    AcArray<double> bulges;
    ASSERT_EQ(logic_->GetSearchBand(id, pts, bulges), 1) << c.name;
    AcArray<AcGePoint2d> flat;
    for (const AcGePoint3d& p : pts) flat.append(AcGePoint2d(p.x, p.y));
    // The reference: the band's points and bulges made into a polyline that is never added to the
    // database. Its extents are compared below with EXPECT_EQ and no tolerance, so
    // GetSearchBandBox must reach the same rounding, not just the same formula.
    AcDbPolyline band;
    ASSERT_EQ(KxPoly::AssignPoly(flat, bulges, band), 1) << c.name;
    AcDbExtents expected;
    ASSERT_EQ(band.getGeomExtents(expected), Acad::eOk) << c.name;
    AcDbExtents box;
    ASSERT_EQ(CCompLogicLiang::GetSearchBandBox(CGeLineOpr::CreateBorder(id), box), 1) << c.name;
    EXPECT_EQ(box.minPoint().x, expected.minPoint().x) << c.name;
    EXPECT_EQ(box.minPoint().y, expected.minPoint().y) << c.name;
    EXPECT_EQ(box.maxPoint().x, expected.maxPoint().x) << c.name;
    EXPECT_EQ(box.maxPoint().y, expected.maxPoint().y) << c.name;
    EXPECT_EQ(box.minPoint().z, 0) << c.name;
    EXPECT_EQ(box.maxPoint().z, 0) << c.name;
  }
  // A default border has no band. The call must return 0 and leave the box as it was, which the z
  // of 6 shows, since a successful call sets z to 0.
  AcDbExtents untouched(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6));
  EXPECT_EQ(CCompLogicLiang::GetSearchBandBox(CGeBorder(), untouched), 0);
  EXPECT_EQ(untouched.maxPoint().z, 6);
}

// For a length of 3000 a quarter is left out at each end, so the band runs from 750 to 2250. Its
// sides stay 200 from the line, as in the full band.
TEST_F(BeamDrawing, MidSearchBandOfAStraightBeamCoversTheMiddleHalf) {
  const AcDbObjectId id = addBeam(0, 0, 3000, 0);
  AcArray<AcGePoint3d> pts;
  AcArray<double> bulges;
  ASSERT_EQ(logic_->GetMidSearchBand(id, pts, bulges), 1);
  const AcGePoint3d corners[] = {{750, 200, 0}, {2250, 200, 0}, {2250, -200, 0}, {750, -200, 0}};
  ASSERT_EQ(pts.length(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_LT(planDist(pts[i], corners[i]), kTol) << i;
}

// The left width is measured from the line to the left edge and the rest of the 300 lies on the
// right: a left width of 100 puts the edges at 100 and -200, and 0 puts the whole beam on the
// right.
TEST_F(BeamDrawing, OutlineFromTheLeftWidthReplacesTheArrays) {
  struct Case {
    const char* name;
    double leftWidth;
    double leftY, rightY;
  };
  const Case cases[] = {{"centred", 150, 150, -150}, {"left_100", 100, 100, -200}, {"all_right", 0, 0, -300}};
  for (const Case& k : cases) {
    const AcDbObjectId id = addBeam(0, 0, 3000, 0, 0, [&](CKxAcLiang& b) { b.SetLeftWidth(k.leftWidth); });
    // The arrays start with one junk entry each. The outline must end with exactly four points, so
    // it replaces what it finds, unlike GetSearchBand, which appends.
    AcArray<AcGePoint3d> pts{AcGePoint3d(1, 2, 3)};
    AcArray<double> bulges{7};
    ASSERT_EQ(logic_->GetLiangOutline(id, pts, bulges), 1) << k.name;
    ASSERT_EQ(pts.length(), 4) << k.name;
    const AcGePoint3d corners[] = {{0, k.leftY, 0}, {3000, k.leftY, 0}, {3000, k.rightY, 0}, {0, k.rightY, 0}};
    for (int i = 0; i < 4; ++i) EXPECT_LT(planDist(pts[i], corners[i]), kTol) << k.name << i;
    EXPECT_EQ(bulges, (AcArray<double>{0, 0, 0, 0})) << k.name;
  }
  // A wall has a centre line but no beam section: no outline, arrays untouched.
  AcArray<AcGePoint3d> pts{AcGePoint3d(1, 2, 3)};
  AcArray<double> bulges{7};
  EXPECT_EQ(logic_->GetLiangOutline(addWall(), pts, bulges), 0);
  EXPECT_EQ(pts.length(), 1);
  EXPECT_EQ(bulges.length(), 1);
}

// The source differs from the default beam in each property checked below, so a value that was not
// copied cannot pass by chance.
TEST_F(BeamDrawing, CopyLiangPropCopiesTheSectionButNotTheElevations) {
  const AcDbObjectId src = addBeam(0, 0, 3000, 0, 0, [](CKxAcLiang& b) {
    b.SetComId(beam(102));
    b.setWidth(250);
    b.SetHeight(500);
    b.SetLeftWidth(50);
    b.SetXLiang(1);
    b.SetBJM(1);
    b.SetRecognise(3);
    b.setLayer(L"梁-次梁");
    b.SetBGMode(1);
    b.SetDibg(-100, -200);
    b.SetRZLiang(1);
  });
  const AcDbObjectId dst = addBeam(0, 1000, 3000, 1000);
  ASSERT_EQ(logic_->CopyLiangProp(dst, src), 1);
  read(dst, [](const CKxAcLiang& b) {
    EXPECT_EQ(b.GetComId(), beam(102));
    EXPECT_EQ(b.GetWidth(), 250);
    EXPECT_EQ(b.GetHeight(), 500);
    // The update that ends the copy centres a variable section on its line.
    EXPECT_EQ(b.GetLeftWidth(), 125);
    EXPECT_EQ(b.IsXLiang(), 1);
    EXPECT_EQ(b.IsBJM(), 1);
    EXPECT_EQ(b.IsRecognise(), 3);
    EXPECT_EQ(std::wstring(b.layer()), L"梁-次梁");
    // The elevation mode and the fold at the end belong to the place of a beam, not to its
    // section: both are set on the source and must still be unset on the destination.
    EXPECT_EQ(b.GetBGMode(), 0);
    EXPECT_EQ(b.IsRZLiang(), 0);
  });
  // Onto itself: nothing changes, and the source is not left open.
  EXPECT_EQ(logic_->CopyLiangProp(src, src), 1);
  EXPECT_EQ(CKxAcDbOpenAction::OpenCount(), 0);
}

// The copy is all or nothing. A refused component must be found out before width, height or layer
// are written, or the lintel would be left with a mixture of both beams.
TEST_F(BeamDrawing, CopyLiangPropRefusedLeavesTheDestinationAsItWas) {
  const AcDbObjectId src = addBeam(0, 0, 3000, 0, 0, [](CKxAcLiang& b) { b.setLayer(L"梁"); });
  const AcDbObjectId lintel = append([] {
    // Component, width, height and layer all differ from the source's 101, 300, 600 and plain
    // layer, so even a partial copy is seen by unchanged.
    auto* g = new CKxAcGuoLiang(AcGePoint3d(0, 1000, 0), AcGePoint3d(1500, 1000, 0));
    g->SetComId(beam(106));
    g->setWidth(240);
    g->SetHeight(180);
    g->setLayer(L"过梁");
    return g;
  }());
  const AcDbObjectId wall = addWall();
  auto unchanged = [&](const char* what) {
    read(lintel, [&](const CKxAcLiang& b) {
      EXPECT_EQ(b.GetComId(), beam(106)) << what;
      EXPECT_EQ(b.GetWidth(), 240) << what;
      EXPECT_EQ(b.GetHeight(), 180) << what;
      EXPECT_EQ(std::wstring(b.layer()), L"过梁") << what;
    });
  };
  // A lintel refuses a plain beam's component.
  EXPECT_EQ(logic_->CopyLiangProp(lintel, src), 0);
  unchanged("refused component");
  // No beam on one side or the other.
  EXPECT_EQ(logic_->CopyLiangProp(lintel, wall), 0);
  unchanged("wall as source");
  EXPECT_EQ(logic_->CopyLiangProp(wall, src), 0);
  EXPECT_EQ(logic_->CopyLiangProp(lintel, erased(addBeam(0, 2000, 3000, 2000))), 0);
  unchanged("erased source");
  // After the refusals, too, no object may remain open: each early return has to close whatever it
  // had opened by then.
  EXPECT_EQ(CKxAcDbOpenAction::OpenCount(), 0);
}

}  // namespace
