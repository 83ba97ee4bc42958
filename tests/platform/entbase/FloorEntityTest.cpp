// The floor entities: filing of every field, exact extents, picks and crossings, component
// types, transformations and what they draw.
#include <gtest/gtest.h>

#include "testkit/TestKit.h"

#include "testkit/EntityChecks.h"

#include <cmath>
#include <functional>
#include <memory>

#include "KxAcEntBase/KxAcDwhEnt.h"
#include "KxAcEntBase/KxAcPole.h"
#include "KxAcEntBase/KxAcWall.h"
#include "KxAxisArx/KxAxisLine.h"
#include "arx/db/BlockTable.h"
#include "arx/db/Database.h"
#include "arx/db/Filer.h"
#include "arx/db/IdMapping.h"
#include "arx/db/Polyline.h"
#include "arx/ge/Matrix3d.h"
#include "arx/gi/WorldDraw.h"
#include "testkit/ProjectBuilder.h"

namespace {

constexpr double kTol = 1e-9;
constexpr double kPi = 3.14159265358979323846;

using Recorder = testkit::DrawRecorder;
using testkit::expectBox;
using testkit::extentsOf;

nlohmann::json fileOut(const AcDbObject& obj, AcDbDatabase& db) { return testkit::fileOut(obj, &db); }


class FloorEntities : public ::testing::Test {
 protected:
  // The component types live in the CProjectData singleton, not in db, so each test loads the
  // project afresh and clears it afterwards.
  void SetUp() override { testkit::loadProject(); }
  void TearDown() override { CProjectData::Instance().clear(); }

  // Appends to model space and answers the id (the entity is closed).
  AcDbObjectId add(AcDbEntity* e) {
    return testkit::appendToModelSpace(db, e);
  }
  AcDbDatabase db;
};

// Each case makes one entity with every field away from its default.
struct Case {
  const char* name;
  // Returns a new entity that the caller owns. The argument is the id of a wall already in the
  // database; only the opening uses it, as its host.
  std::function<AcDbEntity*(AcDbObjectId wall)> make;
};

// The order is part of the contract: the test of bad fields picks its entity by index, 0 for the
// wall, 1 for the column, 2 for the opening and 3 for the axis line. A new case belongs at the
// end.
std::vector<Case> cases() {
  return {
      {"arc wall",
       [](AcDbObjectId) {
         // The negative bulge makes a clockwise arc. A bulge is the tangent of a quarter of the
         // sweep, so -0.3 turns through about 67 degrees.
         auto* w = new CKxAcWall(AcGePoint3d(0, 0, 0), AcGePoint3d(4000, 0, 0), -0.3);
         w->SetComId(testkit::ids::kConcreteWall);
         w->setWidth(200);
         // The remaining 140 of the 200 fall to the right of the centre line, so a filing that
         // loses the left width also changes the extents.
         w->SetLeftWidth(60);
         w->SetBGMode(2);
         w->SetDingbg(2900, 3100);
         w->SetDibg(-10, -20);
         w->SetName(L"Q1");
         w->SetJZBZ(L"200厚");
         w->InitTextPosition(100);
         w->SetMirror(1);
         w->setColorIndex(3);
         return w;
       }},
      {"rotated column",
       [](AcDbObjectId) {
         // The direction is deliberately not of unit length; it turns the column by 45 degrees.
         auto* c = new CKxAcPole(AcGePoint3d(100, 200, 0), 500, 400, AcGeVector3d(1, 1, 0));
         c->SetComId(testkit::ids::kColumn);
         c->SetBGMode(1);
         c->SetDingBG(3000);
         c->SetDiBG(-500);
         c->SetName(L"KZ1");
         return c;
       }},
      {"opening in a wall",
       [](AcDbObjectId wall) {
         auto* o = new CKxAcDwhEnt(AcGePoint3d(1000, 0, 0), AcGePoint3d(1900, 0, 0), 240, 0.05);
         o->SetComId(testkit::ids::kDoor);
         o->AddQiang(wall);
         o->SetJZBZ(L"M1");
         return o;
       }},
      {"axis line",
       [](AcDbObjectId) {
         auto* a = new CKxAxisLine(AcGePoint3d(0, -1500, 0), AcGePoint3d(0, 9000, 0), L"1/A");
         a->SetLabelEnds(CKxAxisLine::kLabelAtStart | CKxAxisLine::kLabelAtEnd);
         a->SetBubbleRadius(350);
         return a;
       }},
  };
}

// Files an entity out, reads the fields into a blank one of the same class and files that out
// again; the two filings must be equal. A field that is never written would pass that comparison,
// so the extents are compared too, which do not go through the filer.
TEST_F(FloorEntities, FilingKeepsEveryFieldAndTheGeometry) {
  AcDbObjectId wall = add(new CKxAcWall(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0)));
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<AcDbEntity> src(c.make(wall));
    nlohmann::json fields = fileOut(*src, db);
    // Creates the blank entity through the run-time class, so the loop needs no knowledge of the
    // concrete types.
    std::unique_ptr<AcRxObject> made(src->isA()->create());
    ASSERT_NE(made, nullptr);
    auto* back = AcDbEntity::cast(made.get());
    ASSERT_NE(back, nullptr);
    AcDbDwgFiler r(AcDbDwgFiler::Mode::Read, &db, fields);
    ASSERT_EQ(back->dwgInFields(&r), Acad::eOk) << r.error();
    // Equality of the whole JSON value covers the names, types and values of the fields at once.
    EXPECT_EQ(fileOut(*back, db), fields);
    AcDbExtents a = extentsOf(*src), b = extentsOf(*back);
    expectBox(b, a.minPoint().x, a.minPoint().y, a.maxPoint().x, a.maxPoint().y);

    // A copy outside the database carries the same fields.
    std::unique_ptr<AcRxObject> copy(src->clone());
    ASSERT_NE(copy, nullptr);
    // A clone that fell back to a parent class would lose the derived fields, so the exact class
    // is checked first.
    EXPECT_EQ(copy->isA(), src->isA());
    EXPECT_EQ(fileOut(*AcDbEntity::cast(copy.get()), db), fields);
  }
}

// Cloned together, an opening names the clone of its wall; cloned alone, the original wall.
TEST_F(FloorEntities, DeepCloneTranslatesTheHostWalls) {
  AcDbObjectId wall = add(new CKxAcWall(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0)));
  auto* o = new CKxAcDwhEnt(AcGePoint3d(1000, 0, 0), AcGePoint3d(1900, 0, 0), 200);
  o->AddQiang(wall);
  AcDbObjectId opening = add(o);
  // The first pass leaves its clones in model space. They do not disturb the second pass, because
  // the id list is built anew from the originals and the mapping is fresh.
  for (bool withWall : {true, false}) {
    SCOPED_TRACE(withWall ? "with its wall" : "alone");
    AcDbIdMapping map;
    AcDbObjectIdArray ids;
    if (withWall) ids.append(wall);
    ids.append(opening);
    ASSERT_EQ(db.deepCloneObjects(ids, db.modelSpaceId(), map), Acad::eOk);
    CKxAcDwhEnt* clone = nullptr;
    ASSERT_EQ(acdbOpenObject(clone, map.lookup(opening), AcDb::kForRead), Acad::eOk);
    AcDbObjectIdArray walls;
    clone->GetQiang(walls);
    clone->close();
    ASSERT_EQ(walls.length(), 1);
    // In the second pass the mapping has no entry for the wall, so the reference has to stay as it
    // was instead of becoming null.
    EXPECT_EQ(walls[0], withWall ? map.lookup(wall) : wall);
  }
}

TEST_F(FloorEntities, ReadingAFileWithAFieldMissingOrMistypedNamesTheField) {
  AcDbObjectId wall = add(new CKxAcWall(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0)));
  struct Bad {
    // Index into cases().
    int entity;
    const char* key;
    nlohmann::json value;  // null: the key is removed
  };
  // The faults differ in kind: a missing key, an array of the wrong length, a number given as text
  // and the reverse, and for direction three proper numbers that form a zero vector and so give no
  // direction.
  for (const Bad& bad : {Bad{0, "width", nullptr}, Bad{0, "vertices", nlohmann::json::array({1, 2, 3})},
                         Bad{0, "dingbg", nlohmann::json::array({1})}, Bad{1, "direction", nlohmann::json::array({0, 0, 0})},
                         Bad{1, "comId", "31"}, Bad{2, "walls", nullptr}, Bad{3, "label", 7}}) {
    SCOPED_TRACE(bad.key);
    // The entity is made anew in each pass, so exactly one field is spoiled at a time and the
    // error can only concern that one.
    std::unique_ptr<AcDbEntity> src(cases()[static_cast<size_t>(bad.entity)].make(wall));
    nlohmann::json fields = fileOut(*src, db);
    // Null serves as the mark for removal, so this table cannot express a field that is present
    // with the value null.
    if (bad.value.is_null()) fields.erase(bad.key);
    else fields[bad.key] = bad.value;
    std::unique_ptr<AcRxObject> made(src->isA()->create());
    AcDbDwgFiler r(AcDbDwgFiler::Mode::Read, &db, fields);
    EXPECT_NE(AcDbEntity::cast(made.get())->dwgInFields(&r), Acad::eOk);
    // The failure status alone is not enough: the message has to contain the key, so that a reader
    // of a damaged file can find the place.
    EXPECT_NE(r.error().find(bad.key), std::string::npos) << r.error();
  }
}

// Walls of radius 3000 and width 200 in every direction of travel: the extents are exact, and
// the outline stays inside them and reaches every side within the chord error.
TEST_F(FloorEntities, BandExtentsAreExact) {
  struct Band {
    const char* name;
    AcGePoint3d b, e;
    double bulge, left;
    // The expected extents: lower left corner, then upper right.
    double x0, y0, x1, y1;
  };
  // Centred on a radius of 3000, a band of width 200 reaches from 2900 to 3100, hence R + 100 in
  // the table. The bulges follow from the sweep: 1 for a half circle, tan(pi/8) for a quarter and
  // tan(3*pi/8) for three quarters, negative when clockwise.
  const double R = 3000;
  const Band bands[] = {
      {"straight, left width 50", {0, 0, 0}, {1000, 0, 0}, 0, 50, 0, -150, 1000, 50},
      {"half circle counter-clockwise", {R, 0, 0}, {-R, 0, 0}, 1, 100, -R - 100, 0, R + 100, R + 100},
      {"half circle clockwise", {R, 0, 0}, {-R, 0, 0}, -1, 100, -R - 100, -R - 100, R + 100, 0},
      {"quarter counter-clockwise", {R, 0, 0}, {0, R, 0}, std::tan(kPi / 8), 100, 0, 0, R + 100, R + 100},
      {"three quarters clockwise", {R, 0, 0}, {0, R, 0}, -std::tan(3 * kPi / 8), 100, -R - 100, -R - 100, R + 100, R + 100},
  };
  for (const Band& c : bands) {
    SCOPED_TRACE(c.name);
    CKxAcWall w(c.b, c.e, c.bulge);
    w.setWidth(200);
    w.SetLeftWidth(c.left);
    AcDbExtents ext = extentsOf(w);
    // The end caps of the arcs lie on the x axis and the y axis: the quadrant edges are 0 exactly.
    expectBox(ext, c.x0, c.y0, c.x1, c.y1, 1e-6);
    AcDbExtents outline;
    // The outline is made of chords, so it can fall short of the true arc but has to stay within
    // the extents.
    for (const auto& poly : w.GetOutlines())
      for (const auto& p : poly) outline.addPoint(p);
    // The outline's box is drawn in by 1e-6 on each side before the test, so that rounding alone
    // cannot push it outside.
    EXPECT_TRUE(ext.contains(AcDbExtents(outline.minPoint() + AcGeVector3d(1e-6, 1e-6, 0), outline.maxPoint() - AcGeVector3d(1e-6, 1e-6, 0))));
    // The wide tolerance of 0.5 allows for the height of the arc over its chords at the outermost
    // points.
    expectBox(outline, ext.minPoint().x, ext.minPoint().y, ext.maxPoint().x, ext.maxPoint().y, 0.5);
  }
}

// The bound keeps the arcs: its area is the width times the length of the band's middle line
// (the centre line itself when centred), and the centre polyline is as long as the centre line.
TEST_F(FloorEntities, BoundsKeepTheArcs) {
  struct Band {
    const char* name;
    double bulge, left;
  };
  for (const Band& c : {Band{"straight", 0, 100}, Band{"arc to the left", 0.4, 100}, Band{"arc to the right, off centre", -0.7, 30}}) {
    SCOPED_TRACE(c.name);
    CKxAcWall w(AcGePoint3d(0, 0, 0), AcGePoint3d(5000, 1000, 0), c.bulge);
    w.setWidth(200);
    w.SetLeftWidth(c.left);
    AcDbPolyline bound, centre;
    ASSERT_EQ(w.GetBound(bound), 1);
    // Four vertices are enough because the two long faces are single segments that carry a bulge;
    // a bound broken into chords would have more.
    EXPECT_EQ(bound.numVerts(), 4u);
    EXPECT_TRUE(bound.isClosed());
    double area = 0, len = 0, end = 0;
    ASSERT_EQ(bound.getArea(area), Acad::eOk);
    // The band's middle lies (left - 100) to the left of the centre line: toward the centre of a
    // counter-clockwise arc, away from it on a clockwise one.
    double R = w.GetRadius();
    // For the last case the offset is 30 - 100 = -70, to the right and so toward the centre of the
    // clockwise arc. Its radius is about 2713, so the middle line is shorter than the centre line
    // by the factor 2643/2713, about 0.974. A radius not above zero takes the plain length and is
    // never divided by.
    double middle = R > 0 ? w.GetLength() * (R + (c.bulge > 0 ? -1 : 1) * (c.left - 100)) / R : w.GetLength();
    EXPECT_NEAR(std::fabs(area), middle * 200, 1e-6 * area);
    w.GetPolyCent(centre);
    // The end parameter is fetched first because the polyline gives its length as the distance at
    // a parameter.
    centre.getEndParam(end);
    centre.getDistAtParam(end, len);
    EXPECT_NEAR(len, w.GetLength(), 1e-6);
  }
  // The direction is neither along an axis nor at 45 degrees; turning the column must leave its
  // area at 500 * 400.
  CKxAcPole c(AcGePoint3d(0, 0, 0), 500, 400, AcGeVector3d(1, 2, 0));
  AcDbPolyline bound;
  ASSERT_EQ(c.GetBound(bound), 1);
  double area = 0;
  bound.getArea(area);
  EXPECT_NEAR(std::fabs(area), 500 * 400, 1e-6);
}

TEST_F(FloorEntities, ColumnAndAxisExtents) {
  CKxAcPole c(AcGePoint3d(1000, 1000, 0), 400, 400, AcGeVector3d(1, 1, 0));
  // Half the diagonal of a 400 square, about 282.8: turned by 45 degrees, the column points its
  // corners along the axes.
  double h = 200 * std::sqrt(2.0);
  expectBox(extentsOf(c), 1000 - h, 1000 - h, 1000 + h, 1000 + h);
  EXPECT_EQ(c.IsXZhu(), 1);
  EXPECT_EQ(CKxAcPole(AcGePoint3d(0, 0, 0), 400, 400).IsXZhu(), 0);

  CKxAxisLine a(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 6000, 0), L"1");
  a.SetBubbleRadius(400);
  // The bubble touches the start of the line from outside: its centre is at 0,-400, so it reaches
  // down to -800. The far end stays at 6000 because no label sits there by default.
  expectBox(extentsOf(a), -400, -800, 400, 6000);
}

// Picks and crossings answer from the outline, not the extents: a box in the corner of a
// diagonal wall's extents misses it, a box across its middle that holds no vertex meets it.
TEST_F(FloorEntities, PicksAndCrossingsFollowTheOutline) {
  CKxAcWall w(AcGePoint3d(0, 0, 0), AcGePoint3d(10000, 10000, 0));
  w.setWidth(200);
  EXPECT_TRUE(w.hitTest(AcGePoint3d(5000, 5000, 0), 0));
  EXPECT_TRUE(w.hitTest(AcGePoint3d(5000, 5100, 0), 0));  // 70.7 from the centre line: inside
  // The point is 212 from the centre line and 112 from the face. An aperture of 50 misses and one
  // of 120 hits, so the aperture is measured from the face.
  EXPECT_FALSE(w.hitTest(AcGePoint3d(5000, 5300, 0), 50));
  EXPECT_TRUE(w.hitTest(AcGePoint3d(5000, 5300, 0), 120));  // 212 from the centre line, 112 from the face
  EXPECT_FALSE(w.crossesBox(AcDbExtents(AcGePoint3d(8000, 0, 0), AcGePoint3d(10000, 2000, 0))));
  // The box's corners lie outside the wall too, so neither a vertex test nor a corner test finds
  // this one; the edges have to be tested against each other.
  EXPECT_TRUE(w.crossesBox(AcDbExtents(AcGePoint3d(4000, 4500, 0), AcGePoint3d(6000, 4600, 0))));
  // The opposite extreme: the box encloses the whole wall and no edges meet, which still counts as
  // a crossing.
  EXPECT_TRUE(w.crossesBox(AcDbExtents(AcGePoint3d(-100, -100, 0), AcGePoint3d(20000, 20000, 0))));

  CKxAxisLine a(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), L"A");
  EXPECT_TRUE(a.hitTest(AcGePoint3d(3000, 5, 0), 10));
  EXPECT_FALSE(a.hitTest(AcGePoint3d(3000, 50, 0), 10));
  // The point is 500 from the nearest end of the line, so with an aperture of 0 only the area of
  // the bubble can answer.
  EXPECT_TRUE(a.hitTest(AcGePoint3d(-400, 300, 0), 0));  // inside the bubble at the start
  EXPECT_TRUE(a.crossesBox(AcDbExtents(AcGePoint3d(1000, -10, 0), AcGePoint3d(2000, 10, 0))));
  // The line's own box has no height here, and this box begins 10 above it.
  EXPECT_FALSE(a.crossesBox(AcDbExtents(AcGePoint3d(1000, 10, 0), AcGePoint3d(2000, 20, 0))));
}

// SetComId checks the type of the component the id stands for and answers 1 or 0. An id the
// project does not know has no type to object to and is kept, and -1 for no component is accepted
// as well.
TEST_F(FloorEntities, ComponentsOfAForeignTypeAreRefused) {
  struct Try {
    const char* name;
    std::function<CKxAcEntity*()> make;
    int comId;
    int accepted;
  };
  const Try tries[] = {
      {"wall takes a wall", [] { return new CKxAcWall(); }, testkit::ids::kCurtainWall, 1},
      {"wall refuses a column", [] { return new CKxAcWall(); }, testkit::ids::kColumn, 0},
      {"wall refuses a beam", [] { return new CKxAcWall(); }, testkit::ids::beam(105), 0},
      {"column takes 203", [] { return new CKxAcPole(); }, testkit::ids::kStructColumn, 1},
      {"column refuses a door", [] { return new CKxAcPole(); }, testkit::ids::kDoor, 0},
      {"opening takes 607", [] { return new CKxAcDwhEnt(); }, 56, 1},
      {"opening refuses a wall", [] { return new CKxAcDwhEnt(); }, testkit::ids::kConcreteWall, 0},
      {"an id the project lacks", [] { return new CKxAcWall(); }, 9999, 1},
      {"no component", [] { return new CKxAcPole(); }, -1, 1},
  };
  for (const Try& t : tries) {
    SCOPED_TRACE(t.name);
    std::unique_ptr<CKxAcEntity> e(t.make());
    EXPECT_EQ(e->SetComId(t.comId), t.accepted);
    // A refused id must not be stored: the new entity keeps the -1 it started with.
    EXPECT_EQ(e->GetComId(), t.accepted ? t.comId : -1);
  }
}

// A mirror turns the arc the other way and the left face to the right.
TEST_F(FloorEntities, MirroringSwapsTheFaces) {
  CKxAcWall w(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0));
  w.setWidth(200);
  w.SetLeftWidth(50);
  ASSERT_EQ(w.transformBy(AcGeMatrix3d::mirroring(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0))), Acad::eOk);
  // The faces at 50 and -150 move to -50 and 150. The wall still runs toward positive x, so its
  // left width has to change from 50 to 150.
  expectBox(extentsOf(w), 0, -50, 1000, 150);
  EXPECT_NEAR(w.GetLeftWidth(), 150, kTol);

  // Both ends lie on the mirror line and stay where they are, so only the sign of the bulge can
  // carry the arc from the upper half to the lower one.
  CKxAcWall arc(AcGePoint3d(3000, 0, 0), AcGePoint3d(-3000, 0, 0), 1);
  arc.setWidth(200);
  AcDbExtents before = extentsOf(arc);
  arc.transformBy(AcGeMatrix3d::mirroring(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  expectBox(extentsOf(arc), before.minPoint().x, -before.maxPoint().y, before.maxPoint().x, -before.minPoint().y, 1e-6);
  EXPECT_LT(arc.GetBulge(), 0);
}

TEST_F(FloorEntities, ArcQueriesOfTheCentreLine) {
  // A quarter circle about the origin with radius 1000: the length is 1000 * pi/2, about 1570.8,
  // and the middle lies at 45 degrees, at 707.1,707.1.
  CKxAcWall ccw(AcGePoint3d(1000, 0, 0), AcGePoint3d(0, 1000, 0), std::tan(kPi / 8));
  EXPECT_TRUE(ccw.GetPointCenter().isEqualTo(AcGePoint3d(0, 0, 0), AcGeTol(1e-6, 1e-6)));
  EXPECT_NEAR(ccw.GetRadius(), 1000, 1e-6);
  EXPECT_NEAR(ccw.GetStartAngle(), 0, 1e-9);
  EXPECT_NEAR(ccw.GetEndAngle(), kPi / 2, 1e-9);
  EXPECT_NEAR(ccw.GetLength(), 1000 * kPi / 2, 1e-6);
  AcGePoint3d mid = ccw.GetCenterPt();
  EXPECT_NEAR(mid.x, 1000 / std::sqrt(2.0), 1e-6);
  EXPECT_NEAR(mid.y, 1000 / std::sqrt(2.0), 1e-6);
  // Clockwise the other way round: the same arc, so the same angles.
  CKxAcWall cw(AcGePoint3d(0, 1000, 0), AcGePoint3d(1000, 0, 0), -std::tan(kPi / 8));
  // The angles are given counter-clockwise whatever the direction of travel: this wall starts at
  // 0,1000, yet its start angle is that of its end point.
  EXPECT_NEAR(cw.GetStartAngle(), 0, 1e-9);
  EXPECT_NEAR(cw.GetEndAngle(), kPi / 2, 1e-9);

  CKxAcWall lean(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0));
  EXPECT_EQ(lean.IsArc(), 0);
  // The two values stay 300 apart through the checks that follow and only the mode changes: the
  // wall leans in mode 2 and neither before it is set nor in mode 1.
  lean.SetDingbg(3000, 3300);
  EXPECT_EQ(lean.IsLean(), 0);  // follows the component
  lean.SetBGMode(2);
  EXPECT_EQ(lean.IsLean(), 1);
  lean.SetBGMode(1);
  EXPECT_EQ(lean.IsLean(), 0);
}

// The wall styles come from the type of the component, so they depend on the project that SetUp
// loads; a wall without a component falls back to the plain style.
TEST_F(FloorEntities, DrawStylesFollowTheComponent) {
  struct Drawn {
    const char* name;
    std::function<AcDbEntity*()> make;
    const char* kind;
    const char* style;
  };
  const Drawn drawn[] = {
      {"concrete wall", [] { auto* w = new CKxAcWall(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0)); w->SetComId(testkit::ids::kConcreteWall3); return w; }, "polygon", "wall-concrete"},
      {"brick wall", [] { auto* w = new CKxAcWall(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0)); w->SetComId(testkit::ids::kBrickOuterWall); return w; }, "polygon", "wall-brick"},
      {"wall of no component", [] { return new CKxAcWall(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0)); }, "polygon", "wall"},
      {"column", [] { return new CKxAcPole(AcGePoint3d(0, 0, 0), 400, 400); }, "polygon", "column"},
      {"opening", [] { return new CKxAcDwhEnt(AcGePoint3d(0, 0, 0), AcGePoint3d(900, 0, 0), 200); }, "polygon", "opening"},
      {"axis line", [] { return new CKxAxisLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 900, 0), L"1"); }, "polyline", "axis"},
      {"axis label", [] { return new CKxAxisLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 900, 0), L"1"); }, "text", "axis-label"},
  };
  for (const Drawn& d : drawn) {
    SCOPED_TRACE(d.name);
    std::unique_ptr<AcDbEntity> e(d.make());
    // The recorder stands in for the display and counts what is drawn by kind and style. An axis
    // line appears twice in the table because one draw produces both its line and its label.
    Recorder rec;
    EXPECT_TRUE(e->worldDraw(&rec));
    EXPECT_EQ(rec.count(d.kind, d.style), 1);
  }
  // Texts only once the text position is set.
  CKxAcWall w(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0));
  w.SetName(L"Q1");
  // Two recorders keep the draws apart: the name is set before both, so only the text position can
  // make the difference.
  Recorder none, some;
  w.worldDraw(&none);
  w.InitTextPosition(100);
  EXPECT_NEAR(w.GetTextPos().y, 100, kTol);
  w.worldDraw(&some);
  EXPECT_EQ(none.count("text", "text"), 0);
  EXPECT_EQ(some.count("text", "text"), 1);
}

}  // namespace
