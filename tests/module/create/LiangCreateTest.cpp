// Beam creation from drawn geometry: refusals, the entity class and layer per component type,
// arcs and the sense of their bulge, lintels over openings with their link, beams from picked
// lines and arcs, and picked curves turned into temporary lines and arcs.
#include <gtest/gtest.h>

#include "testkit/TestKit.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "KxAcEntBase/KxAcAnLiang.h"
#include "KxAcEntBase/KxAcDwhEnt.h"
#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcLianLiang.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcQuanLiang.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxLogicKernel/FloorEntityOps.h"
#include "KxLogicKernel/GeLineOpr.h"
#include "KxLogicKernel/YvPubCls.h"
#include "KxProjectDb/YvComponentManager.h"
#include "KxProjectDb/ProjectData.h"
#include "arx/db/Arc.h"
#include "arx/db/BlockTable.h"
#include "arx/db/Circle.h"
#include "arx/db/Database.h"
#include "arx/db/Ellipse.h"
#include "arx/db/LayerTable.h"
#include "arx/db/Line.h"
#include "arx/db/Polyline.h"
#include "arx/db/Text.h"
#include "logic/CompLogicLiang.h"
#include "shell/KXLiangEnt.h"
#include "shell/LiangCreate.h"
#include "testkit/FloorBuilder.h"
#include "testkit/ProjectBuilder.h"

namespace {

using testkit::ids::beam;
// Absolute tolerance for bulges. The length check adds it to a relative part, so that the text
// case, whose expected length is 0, still has a margin.
constexpr double kTol = 1e-6;

// Gives each test a drawing of its own and a freshly loaded project. The creation functions take
// no database argument, so SetUp makes db_ the working database, and the tests then look for the
// results in db_.
class LiangCreate : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::loadProject();
    acdbHostApplicationServices()->setWorkingDatabase(&db_);
  }
  // The working database is reset while db_ still exists. As a member, db_ is destroyed after
  // TearDown, and a pointer left behind would dangle into the next test.
  void TearDown() override {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    // The project is a singleton that several tests change: they replace it, clear its current
    // component or set configuration values. Clearing it here keeps those changes out of the next
    // test.
    CProjectData::Instance().clear();
  }

  AcDbObjectId add(AcDbEntity* ent) {
    return testkit::appendToModelSpace(db_, ent);
  }
  // Counts the entities of model space that are not erased. Tests compare the number before and
  // after a call, so a beam that was added and then erased counts as nothing left behind.
  int liveEntities() {
    AcDbBlockTableRecord* ms = nullptr;
    EXPECT_EQ(acdbOpenObject(ms, db_.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    int n = 0;
    for (AcDbObjectId id : ms->entityIds()) n += id.isErased() ? 0 : 1;
    ms->close();
    return n;
  }
  // Copy of a beam's values, so that they can be compared after the beam is closed. The defaults,
  // a null class and component -1, mark a beam that could not be opened.
  struct Seen {
    AcRxClass* cls = nullptr;
    AcGePoint3d begin, end;
    double bulge = 0;
    int comId = -1;
    std::wstring layer;
    int colour = 0;
  };
  // Opens the id as CKxAcLiang, which the lintel, ring, coupling and concealed kinds also pass as
  // derived classes. If opening fails, the defaults come back and the caller's comparisons fail
  // without a null pointer being followed.
  static Seen look(AcDbObjectId id) {
    Seen s;
    TKxAcDbOpenAcTion<CKxAcLiang> liang(id, AcDb::kForRead, __FILE__, __LINE__);
    if (!liang) return s;
    // The values are matched to the members of Seen by position, so a member added or moved there
    // must be added or moved here too.
    s = {liang->isA(), liang->GetBeginPoint(), liang->GetEndPoint(), liang->GetBulge(), liang->GetComId(),
         liang->layer(), liang->colorIndex()};
    return s;
  }
  // Pieces made by a conversion: all on the temporary layer, and their total length.
  static double piecesLength(const AcArray<AcDbObjectId>& pieces) {
    double total = 0;
    for (AcDbObjectId id : pieces) {
      TKxAcDbOpenAcTion<AcDbCurve> curve(id, AcDb::kForRead, __FILE__, __LINE__);
      EXPECT_TRUE(curve.IsOpen());
      // A failed EXPECT does not leave the function, so a curve that did not open has to be
      // skipped before it is dereferenced.
      if (!curve) continue;
      EXPECT_TRUE(AcDbLine::cast(curve.get()) || AcDbArc::cast(curve.get()));
      EXPECT_STREQ(curve->layer(), kTempLayerName);
      double endParam = 0, length = 0;
      // The distance along the curve at its end parameter is its full length, which works alike
      // for lines and arcs.
      curve->getEndParam(endParam);
      curve->getDistAtParam(endParam, length);
      total += length;
    }
    return total;
  }

  AcDbDatabase db_;
};

// Runs one straight beam through the component types 101 to 113 and compares what lands in the
// drawing with a table. Types 103, 109 and 110 have no class in the table and must be refused.
TEST_F(LiangCreate, EntityClassAndLayerFollowTheComponentType) {
  struct Case {
    int type;
    AcRxClass* cls;  // null: not a beam
    const wchar_t* layer;
    int colour;
  };
  const Case cases[] = {
      {101, CKxAcLiang::desc(), L"梁", 2},          {102, CKxAcLiang::desc(), L"梁", 2},
      {103, nullptr, nullptr, 0},                   {104, CKxAcLiang::desc(), L"梁", 2},
      {105, CKxAcQuanLiang::desc(), L"圈梁", 3},    {106, CKxAcGuoLiang::desc(), L"过梁", 30},
      {107, CKxAcLiang::desc(), L"梁", 2},          {108, CKxAcLiang::desc(), L"梁", 2},
      {109, nullptr, nullptr, 0},                   {110, nullptr, nullptr, 0},
      {111, CKxAcLianLiang::desc(), L"连梁", 6},    {112, CKxAcAnLiang::desc(), L"暗梁", 5},
      {113, CKxAcLiang::desc(), L"梁", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Counted anew for each type, because the beams of the earlier types stay in the drawing.
    int before = liveEntities();
    AcDbObjectId id;
    int made = CreateLineLiang(beam(c.type), {0, 0, 0}, {6000, 0, 0}, id);
    if (!c.cls) {
      EXPECT_EQ(made, 0);
      EXPECT_EQ(liveEntities(), before);
      continue;
    }
    ASSERT_EQ(made, 1);
    Seen s = look(id);
    // isA() gives the run-time class, so a lintel made as a plain CKxAcLiang would fail here
    // although it opens as one.
    EXPECT_EQ(s.cls, c.cls);
    EXPECT_EQ(s.comId, beam(c.type));
    EXPECT_EQ(s.layer, c.layer);
    EXPECT_EQ(s.colour, c.colour);
    EXPECT_EQ(liveEntities(), before + 1);
  }
  // A layer that was made for a beam carries the component's colour.
  AcDbLayerTable* layers = nullptr;
  ASSERT_EQ(acdbOpenObject(layers, db_.layerTableId(), AcDb::kForRead), Acad::eOk);
  AcDbLayerTableRecord* ring = nullptr;
  ASSERT_EQ(layers->getAt(L"圈梁", ring, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(ring->colorIndex(), 3);
  ring->close();
  layers->close();
}

TEST_F(LiangCreate, RefusalsBuildNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    int comId;
    AcGePoint3d begin, end;
    double bulge;
    // Serves both as the return code and as the number of entities added: 0 for a refusal, 1 for a
    // beam.
    int expected;
  };
  // The limit is 1.0 between the ends, inclusive: 0.999 is refused, (5,5) to (5,6) is built. It is
  // the chord that counts, not the arc: a bulge of 50 over a chord of 0.5 has a radius of about
  // 6.25 and an arc length near 38.8, yet it is refused. NaN compares false with everything, so a
  // plain "shorter than" test would let it pass; the last two cases guard against that.
  const Case cases[] = {
      {"unknown component", 999, {0, 0, 0}, {6000, 0, 0}, 0, 0},
      {"no component", -1, {0, 0, 0}, {6000, 0, 0}, 0, 0},
      {"type outside the beams", testkit::ids::kColumn, {0, 0, 0}, {6000, 0, 0}, 0, 0},
      {"ends 0.999 apart", beam(101), {0, 0, 0}, {0.999, 0, 0}, 0, 0},
      {"ends 1.0 apart", beam(101), {5, 5, 0}, {5, 6, 0}, 0, 1},
      {"arc ends 0.5 apart, half turn", beam(101), {0, 0, 0}, {0.5, 0, 0}, 1, 0},
      {"arc ends 0.5 apart, nearly whole turn", beam(101), {0, 0, 0}, {0.5, 0, 0}, 50, 0},
      {"coincident ends", beam(101), {7, 7, 0}, {7, 7, 0}, 0, 0},
      {"NaN end", beam(101), {0, 0, 0}, {nan, 0, 0}, 0, 0},
      {"NaN bulge", beam(101), {0, 0, 0}, {6000, 0, 0}, nan, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int before = liveEntities();
    AcDbObjectId id;
    EXPECT_EQ(CreateLiangEnt(c.comId, c.begin, c.end, c.bulge, id), c.expected);
    EXPECT_EQ(liveEntities(), before + c.expected);
  }
}

TEST_F(LiangCreate, ComponentWithoutLayerParameterIsRefused) {
  // The same project without a layer entry for type 101.
  nlohmann::json j = CProjectData::Instance().toJson();
  auto& layers = j["layers"];
  ASSERT_TRUE(layers.is_array() || layers.is_object());
  // The layer entries may be stored as an array of records carrying a type or as an object keyed
  // by the type, so both forms are handled.
  if (layers.is_array()) {
    for (auto it = layers.begin(); it != layers.end(); ++it)
      if ((*it).value("type", 0) == 101) {
        // erase invalidates the iterator, so the loop has to end at once.
        layers.erase(it);
        break;
      }
  } else {
    layers.erase("101");
  }
  CProjectData without;
  std::string error;
  ASSERT_TRUE(CProjectData::fromJson(j, "test", without, error)) << error;
  // Makes sure the entry is really gone; otherwise the refusal below would prove nothing about
  // missing layers.
  ASSERT_EQ(without.layerInfo(101), nullptr);
  CProjectData::Instance() = without;

  AcDbObjectId id;
  EXPECT_EQ(CreateLineLiang(beam(101), {0, 0, 0}, {6000, 0, 0}, id), 0);
  // Type 102 draws on a layer of the same name as 101 but has an entry of its own, so it is still
  // built. The refusal thus depends on the component type's entry, not on the layer name.
  EXPECT_EQ(CreateLineLiang(beam(102), {0, 0, 0}, {6000, 0, 0}, id), 1);
  EXPECT_EQ(liveEntities(), 1);
  YvPubCls::GjLayerParam_T info;
  EXPECT_EQ(GetComLayerInfo(beam(101), info), 0);
  EXPECT_TRUE(info.m_strLayerName.IsEmpty());
}

TEST_F(LiangCreate, ArcBeamsRunCounterClockwiseAboutTheCentre) {
  // From (0,0) to (2000,0): the centre left of the way gives the shorter arc, right the longer.
  struct Case {
    const char* name;
    AcGePoint3d centre;
    double lo, hi;  // open range of the bulge, or [lo] exactly when lo == hi
  };
  // The beam runs counter-clockwise about the centre, and the bulge is the arc's height over half
  // the chord. With the centre at (1000,500) the radius is about 1118, the height 1118 - 500 = 618
  // and the bulge 0.618. With the centre at (1000,-500) the height is 1118 + 500 = 1618 and the
  // bulge 1.618. A centre on the chord gives a half circle, bulge 1.
  const Case cases[] = {
      {"centre left", {1000, 500, 0}, 0, 1},
      {"centre right", {1000, -500, 0}, 1, 1e9},
      {"centre on the chord", {1000, 0, 0}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbObjectId id;
    ASSERT_EQ(CreateArcLiang(beam(101), {0, 0, 0}, {2000, 0, 0}, c.centre, id), 1);
    Seen s = look(id);
    EXPECT_TRUE(s.begin.isEqualTo({0, 0, 0}));
    if (c.lo == c.hi)
      EXPECT_NEAR(s.bulge, c.lo, kTol);
    else
      EXPECT_TRUE(s.bulge > c.lo && s.bulge < c.hi) << s.bulge;
  }
  AcDbObjectId id;
  // The centre coincides with the end point, so the radius there is zero and no arc can join the
  // two ends.
  EXPECT_EQ(CreateArcLiang(beam(101), {0, 0, 0}, {2000, 0, 0}, {2000, 0, 0}, id), 0);
}

TEST_F(LiangCreate, ArcSeenFromBelowBecomesACounterClockwiseBeam) {
  // The same plan quarter circle, about +Z from (1000,0) to (0,1000) and about -Z from (0,1000)
  // to (1000,0): both give the beam from (1000,0) to (0,1000) with the bulge of a quarter turn.
  AcDbArc up(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), 1000, 0, M_PI / 2);
  // With the normal (0,0,-1) the arc's own X axis points along world -X while its Y axis stays +Y.
  // Angle pi/2 is therefore (0,1000) and angle pi is (1000,0), so angles taken over without regard
  // to the normal would put the beam in the wrong quadrant.
  AcDbArc down(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, -1), 1000, M_PI / 2, M_PI);
  for (const AcDbArc* arc : {&up, &down}) {
    AcDbObjectId id;
    ASSERT_EQ(ArcToLiang(beam(101), arc, id), 1);
    Seen s = look(id);
    EXPECT_TRUE(s.begin.isEqualTo({1000, 0, 0}, AcGeTol(1e-6, 1e-6))) << s.begin.x << "," << s.begin.y;
    EXPECT_TRUE(s.end.isEqualTo({0, 1000, 0}, AcGeTol(1e-6, 1e-6))) << s.end.x << "," << s.end.y;
    // A bulge is the tangent of a quarter of the swept angle: for 90 degrees tan(22.5 degrees),
    // about 0.414.
    EXPECT_NEAR(s.bulge, std::tan(M_PI / 8), kTol);
  }
  AcDbObjectId id;
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 3000, 0));
  ASSERT_EQ(LineToLiang(beam(101), &line, id), 1);
  EXPECT_TRUE(look(id).end.isEqualTo({0, 3000, 0}));
}

TEST_F(LiangCreate, PolylineGivesOneBeamFromItsFirstSegment) {
  struct Case {
    const char* name;
    double bulge;
    AcGePoint3d begin;  // of the beam
    double beamBulge;
  };
  // Turning an arc round swaps its ends and flips the sign of its bulge. A first segment from
  // (0,0) to (3000,0) with bulge -0.5 is the same curve as (3000,0) to (0,0) with 0.5, and the
  // beam takes the second form.
  const Case cases[] = {
      {"straight", 0, {0, 0, 0}, 0},
      {"counter-clockwise", 0.5, {0, 0, 0}, 0.5},
      {"clockwise runs from vertex 1", -0.5, {3000, 0, 0}, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbPolyline pl;
    pl.addVertexAt(0, AcGePoint2d(0, 0), c.bulge);
    pl.addVertexAt(1, AcGePoint2d(3000, 0));
    // Adds a second segment, which must have no influence on the beam.
    pl.addVertexAt(2, AcGePoint2d(3000, 3000));
    AcDbObjectId id;
    ASSERT_EQ(PolylineToLiangOnOpening(AcDbObjectId(), beam(101), &pl, id), 1);
    Seen s = look(id);
    EXPECT_TRUE(s.begin.isEqualTo(c.begin, AcGeTol(1e-6, 1e-6)));
    EXPECT_NEAR(s.bulge, c.beamBulge, kTol);
  }
  // A single vertex has no segment, so there is nothing to build from.
  AcDbPolyline single;
  single.addVertexAt(0, AcGePoint2d(0, 0));
  AcDbObjectId id;
  EXPECT_EQ(PolylineToLiangOnOpening(AcDbObjectId(), beam(101), &single, id), 0);
}

// Adds a one-bay floor with openings to the drawing. The base SetUp has to run first, since the
// floor is built in the database and the project it prepares.
class LiangOnOpening : public LiangCreate {
 protected:
  void SetUp() override {
    LiangCreate::SetUp();
    testkit::FloorSpec layout;
    layout.baysX = layout.baysY = 1;
    floor_ = testkit::buildFloor(db_, layout);
    ASSERT_GT(floor_.openings.length(), 0);
    opening_ = floor_.openings[0];
  }
  // Reads the opening from the beam's extended data and not from the open entity, so the tests see
  // what was stored with the beam in the drawing.
  static AcDbHandle storedOpening(AcDbObjectId id) {
    CKXLiangEnt record;
    EXPECT_EQ(record.ReadXData(id), 1);
    return record.m_hDWH;
  }
  testkit::Floor floor_;
  AcDbObjectId opening_;
};

// The opening is recorded in two places, as a handle in the extended data and as an id on the
// lintel entity, and both must name the same opening.
TEST_F(LiangOnOpening, LintelStoresAndLinksItsOpening) {
  AcDbObjectId id;
  ASSERT_EQ(CreateLineLiangOnOpening(opening_, beam(106), {0, -100, 0}, {1500, -100, 0}, id), 1);
  EXPECT_EQ(storedOpening(id), opening_.handle());
  TKxAcDbOpenAcTion<CKxAcGuoLiang> lintel(id, AcDb::kForRead, __FILE__, __LINE__);
  ASSERT_TRUE(lintel.IsOpen());
  EXPECT_EQ(lintel->GetDWHHdlId(), opening_);
}

TEST_F(LiangOnOpening, RingBeamStoresTheOpeningAndNullOpeningStoresNullHandle) {
  AcDbObjectId ring, lintel;
  ASSERT_EQ(CreateArcLiangOnOpening(opening_, beam(105), {0, 0, 0}, {2000, 0, 0}, {1000, 0, 0}, ring), 1);
  EXPECT_EQ(storedOpening(ring), opening_.handle());
  // A null opening is accepted: the lintel is built and stores a null handle. This differs from an
  // opening that is given but cannot be found, which makes the call fail.
  ASSERT_EQ(CreateLineLiangOnOpening(AcDbObjectId(), beam(106), {0, 0, 0}, {2000, 0, 0}, lintel), 1);
  EXPECT_TRUE(storedOpening(lintel).isNull());
}

TEST_F(LiangOnOpening, LintelWhoseOpeningCannotBeLinkedIsNotLeftBehind) {
  // An opening of another drawing: its handle names nothing in this one, so the lintel cannot be
  // linked to it.
  AcDbDatabase other;
  testkit::FloorSpec layout;
  layout.baysX = layout.baysY = 4;
  // The 4 by 4 floor holds far more objects than the one-bay floor in db_, so the handle of its
  // last opening lies beyond those in use there. The ASSERT_NE below confirms this before the test
  // relies on it.
  testkit::Floor big = testkit::buildFloor(other, layout);
  AcDbObjectId foreign = big.openings[big.openings.length() - 1];
  AcDbObjectId probe;
  ASSERT_NE(db_.getAcDbObjectId(probe, false, foreign.handle()), Acad::eOk);

  int before = liveEntities();
  AcDbObjectId id;
  EXPECT_EQ(CreateLineLiangOnOpening(foreign, beam(106), {0, 0, 0}, {2000, 0, 0}, id), 0);
  // An unchanged count means that a lintel already added when the link fails has to be taken out
  // again.
  EXPECT_EQ(liveEntities(), before);
}

TEST_F(LiangCreate, LinesToLiangMakesBeamsOfTheCurrentComponent) {
  // The selection mixes two usable curves with a text, a line of 0.5, a null id and an erased
  // line. The unusable ones are skipped without failing the call, so two beams come out and the
  // result is still 1.
  AcArray<AcDbObjectId> ids, out;
  ids.append(add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0))));
  ids.append(add(new AcDbText(AcGePoint3d(0, 0, 0), L"KL1")));
  ids.append(add(new AcDbArc(AcGePoint3d(0, 0, 0), 3000, 0, M_PI)));
  ids.append(add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0.5, 0, 0))));  // too short
  ids.append(AcDbObjectId());
  AcDbObjectId gone = add(new AcDbLine(AcGePoint3d(0, 100, 0), AcGePoint3d(6000, 100, 0)));
  {
    // The line is open for write until this block ends, so it is closed again before LinesToLiang
    // gets its id.
    TKxAcDbOpenAcTion<AcDbEntity> e(gone, AcDb::kForWrite, __FILE__, __LINE__);
    e->erase();
  }
  ids.append(gone);

  EXPECT_EQ(LinesToLiang(ids, out), 1);
  ASSERT_EQ(out.length(), 2);
  EXPECT_EQ(look(out[0]).comId, beam(101));
  // The arc sweeps from 0 to pi, a half circle, and tan(pi/4) is 1.
  EXPECT_NEAR(look(out[1]).bulge, 1, kTol);
  // The component's layer was current only for the call.
  EXPECT_EQ(YvPubCls::GetCurLayer(), CString(L"0"));

  // With no current component there is nothing to make beams of, so the same selection now gives 0
  // and leaves the output empty.
  CProjectData::Instance().setCurrentComponent(-1);
  AcArray<AcDbObjectId> none;
  EXPECT_EQ(LinesToLiang(ids, none), 0);
  EXPECT_EQ(none.length(), 0);
}

TEST_F(LiangCreate, PickedCurvesBecomeTemporaryLinesAndArcs) {
  AcDbPolyline* pl = new AcDbPolyline;
  pl->addVertexAt(0, AcGePoint2d(0, 0), 0);
  pl->addVertexAt(1, AcGePoint2d(4000, 0), 1);  // a half circle of radius 1500 to (4000,3000)
  pl->addVertexAt(2, AcGePoint2d(4000, 3000), 0);
  pl->addVertexAt(3, AcGePoint2d(0, 3000), 0);
  pl->setClosed(true);
  struct Case {
    const char* name;
    AcDbEntity* ent;
    int result, pieces;
    double length;
  };
  // The closed polyline has four vertices and so four segments. Bulge 1 over the chord of 3000 is
  // a half circle of radius 1500, and the final 3000 is the closing segment back to (0,0). The
  // circle comes as two arcs, since the pieces have to be lines or open arcs. The text yields 0
  // and no pieces.
  Case cases[] = {
      {"polyline", pl, 1, 4, 4000 + M_PI * 1500 + 4000 + 3000},
      {"line", new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 2500, 0)), 1, 1, 2500},
      {"arc", new AcDbArc(AcGePoint3d(0, 0, 0), 1000, 0, M_PI / 2), 1, 1, M_PI * 500},
      {"circle", new AcDbCircle(AcGePoint3d(50, 50, 0), AcGeVector3d(0, 0, 1), 800), 1, 2, 2 * M_PI * 800},
      {"text", new AcDbText(AcGePoint3d(0, 0, 0), L"KL1"), 0, 0, 0},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbObjectId source = add(c.ent);
    int before = liveEntities();
    AcArray<AcDbObjectId> out;
    EXPECT_EQ(ConvertTempLayerEnt(source, out), c.result);
    EXPECT_EQ(out.length(), c.pieces);
    EXPECT_EQ(liveEntities(), before + c.pieces);  // the source stays
    EXPECT_NEAR(piecesLength(out), c.length, 1e-6 * c.length + kTol);
  }
  // The temporary layer is current during a conversion and the former layer has to be back
  // afterwards, also after the refused text.
  EXPECT_EQ(YvPubCls::GetCurLayer(), CString(L"0"));
}

TEST_F(LiangCreate, EllipseInTheConfiguredNumberOfPieces) {
  // Semi-axes 3000 and 1500: circumference about 14,533 (Ramanujan).
  const double a = 3000, b = 1500;
  // Here h is 1500² / 4500² = 1/9, which makes the factor on pi * 4500 about 1.028 and the
  // circumference about 14,533.
  const double h = std::pow(a - b, 2) / std::pow(a + b, 2);
  const double circumference = M_PI * (a + b) * (1 + 3 * h / (10 + std::sqrt(4 - 3 * h)));
  struct Case {
    const char* name;
    long long configured;  // -1000: not configured
    int pieces;
  };
  // Zero and negative values fall back to 10 pieces. 1LL << 40 does not fit into 32 bits: cut down
  // to them it would become 0 and look like the fallback, so the cap must be applied to the full
  // value.
  const Case cases[] = {{"configured 4", 4, 4}, {"configured 10", 10, 10}, {"zero falls back", 0, 10},
                        {"negative falls back", -3, 10}, {"huge is capped", 1LL << 40, kMaxEllipsePieces}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CProjectData::Instance().setConfig(L"Liang", L"nDivisionNumForEllipseForLiang", c.configured);
    AcDbObjectId source = add(new AcDbEllipse(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(a, 0, 0), b / a));
    AcArray<AcDbObjectId> out;
    EXPECT_EQ(ConvertTempLayerEnt(source, out), 1);
    ASSERT_EQ(out.length(), c.pieces);
    // The pieces approximate the ellipse, so their total may differ by one percent, about 145.
    // Four pieces must already be that close.
    EXPECT_NEAR(piecesLength(out), circumference, 0.01 * circumference);
    // The pieces meet end to end, the last one back at the first one's start.
    for (int i = 0; i < out.length(); ++i) {
      TKxAcDbOpenAcTion<AcDbCurve> p(out[i], AcDb::kForRead, __FILE__, __LINE__);
      // The modulo pairs the last piece with the first, so the check also covers the closing
      // joint.
      TKxAcDbOpenAcTion<AcDbCurve> q(out[(i + 1) % out.length()], AcDb::kForRead, __FILE__, __LINE__);
      AcGePoint3d pEnd, pStart, qStart, qEnd;
      p->getEndPoint(pEnd);
      p->getStartPoint(pStart);
      q->getStartPoint(qStart);
      q->getEndPoint(qEnd);
      // An arc piece may run either way round; its ends are what must meet.
      bool meets = pEnd.isEqualTo(qStart, AcGeTol(1e-6, 1e-6)) || pEnd.isEqualTo(qEnd, AcGeTol(1e-6, 1e-6)) ||
                   pStart.isEqualTo(qStart, AcGeTol(1e-6, 1e-6)) || pStart.isEqualTo(qEnd, AcGeTol(1e-6, 1e-6));
      EXPECT_TRUE(meets) << i;
    }
  }
}

TEST_F(LiangCreate, PiecesOfTheEllipseBecomeBeams) {
  CProjectData::Instance().setConfig(L"Liang", L"nDivisionNumForEllipseForLiang", 8LL);
  // The major axis points along +Y here, with semi-axes of 4000 and 2000, so the pieces must
  // follow the ellipse's own axes and not those of the drawing.
  AcDbObjectId source = add(new AcDbEllipse(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(0, 4000, 0), 0.5));
  AcArray<AcDbObjectId> pieces, beams;
  ASSERT_EQ(ConvertTempLayerEnt(source, pieces), 1);
  // The converted pieces go straight in as picked curves; eight beams out means that none was
  // dropped as too short or of the wrong kind.
  ASSERT_EQ(LinesToLiang(pieces, beams), 1);
  ASSERT_EQ(beams.length(), 8);
  // Every piece is an arc counter-clockwise about +Z, so every beam bulges positively.
  for (AcDbObjectId id : beams) EXPECT_GT(look(id).bulge, 0);
}

TEST_F(LiangCreate, ComponentLayerInfo) {
  // A new record starts with colour 7 and the continuous line type, before a lookup fills it.
  YvPubCls::GjLayerParam_T info;
  EXPECT_EQ(info.m_color.colorIndex(), 7);
  EXPECT_EQ(info.m_strLineType, CString(L"CONTINUOUS"));
  ASSERT_EQ(GetComLayerInfo(beam(105), info), 1);
  EXPECT_EQ(info.m_strLayerName, CString(L"圈梁"));
  EXPECT_EQ(info.m_color.colorIndex(), 3);

  YvPubCls::GjLayerParam_T unknown;
  // The record is filled beforehand to show what a failed lookup does to it: the name is emptied,
  // while the colour 42 stays.
  unknown.m_strLayerName = L"kept?";
  unknown.m_color.setColorIndex(42);
  EXPECT_EQ(GetComLayerInfo(999, unknown), 0);
  EXPECT_TRUE(unknown.m_strLayerName.IsEmpty());
  EXPECT_EQ(unknown.m_color.colorIndex(), 42);

  YvPubCls::GjLayerParam_T current;
  ASSERT_EQ(GetCurComLayerInfo(current), 1);
  EXPECT_EQ(current.m_strLayerName, CString(L"梁"));
}

// CSetMyLayer makes a layer current for its own lifetime and restores the former one on
// destruction. Nested scopes therefore unwind from B to A to "0".
TEST_F(LiangCreate, CurrentLayerScopesNestAndRestore) {
  YvPubCls::GjLayerParam_T outer, inner, nameless;
  outer.m_strLayerName = L"A";
  outer.m_color.setColorIndex(5);
  inner.m_strLayerName = L"B";
  {
    YvPubCls::CSetMyLayer a(outer);
    EXPECT_EQ(YvPubCls::GetCurLayer(), CString(L"A"));
    {
      YvPubCls::CSetMyLayer b(inner);
      EXPECT_EQ(YvPubCls::GetCurLayer(), CString(L"B"));
      // A record without a name sets nothing. This object is destroyed before b, so it must not
      // disturb the restoring that b does after it.
      YvPubCls::CSetMyLayer none(nameless);
      EXPECT_FALSE(none.IsSet());
      EXPECT_EQ(YvPubCls::GetCurLayer(), CString(L"B"));
    }
    EXPECT_EQ(YvPubCls::GetCurLayer(), CString(L"A"));
  }
  EXPECT_EQ(YvPubCls::GetCurLayer(), CString(L"0"));
  // The layer made current was added with the record's colour.
  AcDbLayerTable* layers = nullptr;
  ASSERT_EQ(acdbOpenObject(layers, db_.layerTableId(), AcDb::kForRead), Acad::eOk);
  AcDbLayerTableRecord* a = nullptr;
  ASSERT_EQ(layers->getAt(L"A", a, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(a->colorIndex(), 5);
  a->close();
  layers->close();
}

}  // namespace

// A ring beam laid along walls or a concealed beam finds its wall and section before it goes
// into the drawing; what it ends with must be what the update gives the same beam appended bare:
// on each wall of the floor (outer 240, inner and concrete 200) and off the walls.
class LiangOnWall : public LiangCreate {
 protected:
  void SetUp() override {
    LiangCreate::SetUp();
    RegisterFloorEntityOps();
    testkit::FloorSpec layout;
    layout.baysX = layout.baysY = 2;
    floor_ = testkit::buildFloor(db_, layout);
  }
  void TearDown() override {
    // What SetUp registered is not tied to the fixture's lifetime, so it is withdrawn here, before
    // the base class clears the project. The two calls must stay paired.
    UnregisterFloorEntityOps();
    LiangCreate::TearDown();
  }
  // The section values and the wall handle of one beam. -1 and a null wall are what remains when
  // the beam cannot be opened.
  struct Section {
    double width = -1, height = -1, left = -1;
    AcDbHandle wall;
  };
  static Section sectionOf(AcDbObjectId id) {
    Section s;
    TKxAcDbOpenAcTion<CKxAcLiang> liang(id, AcDb::kForRead, __FILE__, __LINE__);
    if (!liang) return s;
    s.width = liang->GetWidth();
    s.height = liang->GetHeight();
    s.left = liang->GetLeftWidth();
    // The beam is closed before its extended data is read by id, so the two accesses do not
    // overlap.
    liang.close();
    CKXLiangEnt record;
    record.ReadXData(id);
    s.wall = record.m_hQiang;
    return s;
  }
  // Builds the reference beam without the creation function: a new entity is appended as it is and
  // then sized by the update alone. The component id must be set before the append, because the
  // constructor function gets the component's type and not its id, and the update works on the
  // beam in the drawing.
  AcDbObjectId bare(int comId, const AcGePoint3d& b, const AcGePoint3d& e) {
    CKxAcLiang* liang = NewLiangOfComType(CYvComponentManager::Instance()->GetComType(comId), b, e, 0);
    liang->SetComId(comId);
    const AcDbObjectId id = add(liang);
    CCompLogicLiang::Instance()->UpdateFromDb(id, 15, 0);
    return id;
  }
  testkit::Floor floor_;
};

TEST_F(LiangOnWall, NewBeamEndsAsTheUpdateSizesItAppendedBare) {
  std::vector<std::pair<AcGePoint3d, AcGePoint3d>> lines;
  for (AcDbObjectId wall : floor_.walls) {
    const CGeBorder centre = CGeLineOpr::CreateBorder(wall);
    ASSERT_FALSE(centre.IsNull());
    lines.emplace_back(centre.GetPointBegin(), centre.GetPointEnd());
  }
  // Runs off the walls, so the comparison also covers a beam that finds no wall.
  lines.emplace_back(AcGePoint3d(1000, 3000, 0), AcGePoint3d(5000, 3000, 0));
  int onWall = 0;
  for (int comId : {testkit::ids::kRingBeamAlongWalls, beam(105), beam(112)})
    for (const auto& [b, e] : lines) {
      AcDbObjectId made;
      ASSERT_EQ(CreateLineLiang(comId, b, e, made), 1);
      // The made beam is read before the bare one is appended at the same place, so the second
      // beam and its update cannot affect the values in got.
      const Section got = sectionOf(made), want = sectionOf(bare(comId, b, e));
      EXPECT_EQ(got.width, want.width) << comId;
      EXPECT_EQ(got.height, want.height) << comId;
      EXPECT_EQ(got.left, want.left) << comId;
      EXPECT_EQ(got.wall, want.wall) << comId;
      onWall += got.wall.isNull() ? 0 : 1;
    }
  // Every wall's line gives both wall-resting kinds their wall; the line off the walls none.
  EXPECT_EQ(onWall, 2 * floor_.walls.length());
}
