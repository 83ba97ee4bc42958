// Attached walls and openings of ring beams, concealed beams and lintels, and the column links of
// haunch records and side haunches: which object a beam takes, when a stored one is kept, and
// what an incremental update with only the changed objects may and may not change.
#include <gtest/gtest.h>

#include "testkit/TestKit.h"

#include <cmath>
#include <string>
#include <vector>

#include "KxAcEntBase/KxAcAnLiang.h"
#include "KxAcEntBase/KxAcDwhEnt.h"
#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcJieYe.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcPc_Diff.h"
#include "KxAcEntBase/KxAcPole.h"
#include "KxAcEntBase/KxAcQuanLiang.h"
#include "KxAcEntBase/KxAcWall.h"
#include "KxArxBase/KxFunHandle.h"
#include "KxLogicKernel/FastBG.h"
#include "KxLogicKernel/FloorEntityOps.h"
#include "KxProjectDb/ProjectData.h"
#include "arx/db/BlockTable.h"
#include "arx/db/Database.h"
#include "arx/db/Polyline.h"
#include "logic/BatchAnswers.h"
#include "logic/CompLogicLiang.h"
#include "script/Transcript.h"
#include "shell/KXLiangEnt.h"
#include "testkit/ProjectBuilder.h"

namespace {

using testkit::ids::beam;
namespace ids = testkit::ids;

constexpr double kLen = 6000;  // beams run from (0,0) to (kLen,0) unless a case says otherwise

class Attach : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::loadProject();
    RegisterFloorEntityOps();
    acdbHostApplicationServices()->setWorkingDatabase(&db_);
    script::Transcript::instance().clear();
  }
  void TearDown() override {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    UnregisterFloorEntityOps();
    CProjectData::Instance().clear();
  }
  CCompLogicLiang& logic() { return *CCompLogicLiang::Instance(); }

  AcDbObjectId append(AcDbEntity* ent) {
    return testkit::appendToModelSpace(db_, ent);
  }
  AcDbObjectId addWall(AcGePoint3d a, AcGePoint3d b, int comId = ids::kConcreteWall, double width = 200) {
    auto* w = new CKxAcWall(a, b);
    EXPECT_TRUE(w->SetComId(comId));
    w->setWidth(width);
    w->SetLeftWidth(width / 2);
    return append(w);
  }
  // A wall parallel to the x axis at height y over the beam's length.
  AcDbObjectId addWallAt(double y, int comId = ids::kConcreteWall, double width = 200) {
    return addWall(AcGePoint3d(0, y, 0), AcGePoint3d(kLen, y, 0), comId, width);
  }
  AcDbObjectId addOpening(double x0, double x1, double y, int comId = ids::kDoor) {
    auto* o = new CKxAcDwhEnt(AcGePoint3d(x0, y, 0), AcGePoint3d(x1, y, 0), 200);
    EXPECT_TRUE(o->SetComId(comId));
    return append(o);
  }
  AcDbObjectId addColumn(double x, double y, double size = 500) {
    auto* c = new CKxAcPole(AcGePoint3d(x, y, 0), size, size);
    EXPECT_TRUE(c->SetComId(ids::kColumn));
    return append(c);
  }
  // type 105 ring beam, 106 lintel, 112 concealed beam, else a plain beam of that type.
  AcDbObjectId addBeam(int type, AcGePoint3d a = AcGePoint3d(0, 0, 0), AcGePoint3d b = AcGePoint3d(kLen, 0, 0)) {
    CKxAcLiang* l = type == 105 ? new CKxAcQuanLiang(a, b) : type == 106 ? new CKxAcGuoLiang(a, b) : type == 112 ? new CKxAcAnLiang(a, b) : new CKxAcLiang(a, b);
    EXPECT_TRUE(l->SetComId(beam(type)));
    l->setWidth(240);
    l->SetLeftWidth(120);
    l->SetHeight(400);
    return append(l);
  }
  void erase(AcDbObjectId id) {
    AcDbObject* o = nullptr;
    ASSERT_EQ(acdbOpenObject(o, id, AcDb::kForWrite), Acad::eOk);
    o->erase();
    o->close();
  }

  static AcDbHandle handleOf(AcDbObjectId id) { return id.isNull() ? AcDbHandle() : id.handle(); }
  void store(AcDbObjectId beamId, AcDbObjectId wall, AcDbObjectId opening = AcDbObjectId::kNull) {
    CKXLiangEnt rec;
    rec.m_hQiang = handleOf(wall);
    rec.m_hDWH = handleOf(opening);
    ASSERT_EQ(rec.WriteXData(beamId), 1);
  }
  AcDbHandle storedWall(AcDbObjectId beamId) {
    CKXLiangEnt rec;
    rec.ReadXData(beamId);
    return rec.m_hQiang;
  }
  AcDbHandle storedOpening(AcDbObjectId beamId) {
    CKXLiangEnt rec;
    rec.ReadXData(beamId);
    return rec.m_hDWH;
  }

  AcDbDatabase db_;
};

// ---- candidates ------------------------------------------------------------------------------

// A wall's reach is half its width, truncated, plus 20, the boundary included; a wall out of line
// with the beam by more than 0.087 rad is never a candidate, while one running the other way is.
TEST_F(Attach, WallCandidateByReachAndDirection) {
  struct Case {
    const char* name;
    int comId;        // the width comes from the component
    double offset;    // of the wall's centre line from the beam's middle
    double angle;     // of the wall against the beam, about its own middle
    bool reversed;
    bool candidate;
  };
  const Case cases[] = {
      {"240 wide at 140", ids::kBrickOuterWall, 140, 0, false, true},
      {"240 wide at 141", ids::kBrickOuterWall, 141, 0, false, false},
      {"250 wide at 145", ids::kConcreteWall2, 145, 0, false, true},
      {"250 wide at 146", ids::kConcreteWall2, 146, 0, false, false},
      {"run the other way", ids::kBrickOuterWall, 100, 0, true, true},
      {"turned 0.08", ids::kBrickOuterWall, 0, 0.08, false, true},
      {"turned 0.1, on the middle", ids::kBrickOuterWall, 0, 0.1, false, false},
      {"perpendicular through the middle", ids::kBrickOuterWall, 0, M_PI / 2, false, false},
  };
  const CGeBorder beamBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(kLen, 0, 0));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double h = kLen / 2, dx = h * std::cos(c.angle), dy = h * std::sin(c.angle);
    AcGePoint3d a(h - dx, c.offset - dy, 0), b(h + dx, c.offset + dy, 0);
    const AcDbObjectId wall = c.reversed ? addWall(b, a, c.comId) : addWall(a, b, c.comId);
    CArray<CGeBorder> borders;
    ASSERT_EQ(logic().GetQiangBorders(AcArray<AcDbObjectId>{wall}, borders), 1);
    ASSERT_EQ(borders.GetSize(), 1);
    AcArray<AcDbObjectId> out;
    logic().GetNearParallelBorders(beamBorder, borders, out);
    EXPECT_EQ(out.length(), c.candidate ? 1 : 0);
    erase(wall);
  }
}

// A wall of 245 has the tag 122 (truncated); a wall whose width cannot be read has 0.
TEST_F(Attach, WallTagTruncatesHalfWidth) {
  CProjectData::Component c = *CProjectData::Instance().component(ids::kConcreteWall);
  c.attributes[L"Vector_ParmType"][L"Width"] = L"245";
  CProjectData::Instance().addComponent(c);
  CProjectData::Component d = *CProjectData::Instance().component(ids::kPartitionWall);
  d.attributes[L"Vector_ParmType"].erase(L"Width");
  CProjectData::Instance().addComponent(d);
  const AcDbObjectId w245 = addWallAt(0, ids::kConcreteWall), wNone = addWallAt(500, ids::kPartitionWall);
  CArray<CGeBorder> borders;
  logic().GetQiangBorders(AcArray<AcDbObjectId>{w245, wNone}, borders);
  ASSERT_EQ(borders.GetSize(), 2);
  EXPECT_EQ(borders[0].GetTag1(), 122);
  EXPECT_EQ(borders[1].GetTag1(), 0);
}

// An opening side reaches 80 + 20 = 100 from the lintel's middle.
TEST_F(Attach, OpeningSideReachesOneHundred) {
  const CGeBorder lintel(AcGePoint3d(2000, 0, 0), AcGePoint3d(4000, 0, 0));
  for (double y : {100.0, 101.0}) {
    const AcDbObjectId o = addOpening(2500, 3500, y);
    CArray<CGeBorder> borders;
    logic().GetOpeningBorders(AcArray<AcDbObjectId>{o}, borders);
    ASSERT_EQ(borders.GetSize(), 1);
    EXPECT_EQ(borders[0].GetTag1(), 80);
    AcArray<AcDbObjectId> out;
    logic().GetNearParallelBorders(lintel, borders, out);
    EXPECT_EQ(out.length(), y <= 100 ? 1 : 0) << y;
    erase(o);
  }
}

// An opening that cannot be opened (erased, or held open for write) is passed over: the openings
// after it still give their sides. The second opening class gives one side per segment.
TEST_F(Attach, UnopenableOpeningDoesNotEndTheCollection) {
  const AcDbObjectId first = addOpening(0, 1000, 0), blocked = addOpening(2000, 3000, 0), last = addOpening(4000, 5000, 0);
  auto* pc = new CKxAcPc_Diff;
  AcDbPolyline centre;
  centre.addVertexAt(0, AcGePoint2d(0, 2000));
  centre.addVertexAt(1, AcGePoint2d(1000, 2000));
  centre.addVertexAt(2, AcGePoint2d(1000, 3000));
  pc->SetCentPoly(centre);
  pc->SetWidth(200);
  pc->SetComId(ids::kWindow);
  const AcDbObjectId bent = append(pc);

  for (bool erased : {true, false}) {
    SCOPED_TRACE(erased ? "erased" : "open for write");
    AcDbObject* holder = nullptr;
    if (erased)
      erase(blocked);
    else
      ASSERT_EQ(acdbOpenObject(holder, blocked, AcDb::kForWrite, true), Acad::eOk);
    CArray<CGeBorder> borders;
    EXPECT_EQ(logic().GetOpeningBorders(AcArray<AcDbObjectId>{first, blocked, last, bent}, borders), 1);
    ASSERT_EQ(borders.GetSize(), 4);
    EXPECT_EQ(borders[0].GetAttachObj(), first);
    EXPECT_EQ(borders[1].GetAttachObj(), last);
    EXPECT_EQ(borders[2].GetAttachObj(), bent);
    EXPECT_EQ(borders[3].GetAttachObj(), bent);
    if (holder) holder->close();
  }
}

// ---- ring beams and concealed beams ----------------------------------------------------------

// Between two parallel walls in the band the stored wall stays; without one the first wall in
// drawing order is taken; a beam moved away from every wall loses its stored wall.
TEST_F(Attach, RingAndConcealedBeamsFindAndKeepTheirWall) {
  for (int type : {105, 112}) {
    SCOPED_TRACE(type);
    const AcDbObjectId below = addWallAt(-100), above = addWallAt(100);
    const AcDbObjectId kept = addBeam(type), fresh = addBeam(type);
    store(kept, above);
    EXPECT_EQ(logic().UpdateAttachQiang(kept, 0), 1);
    EXPECT_EQ(storedWall(kept), handleOf(above));
    EXPECT_EQ(logic().UpdateAttachQiang(fresh, 0), 1);
    EXPECT_EQ(storedWall(fresh), handleOf(below));

    const AcDbObjectId far = addBeam(type, AcGePoint3d(0, 5000, 0), AcGePoint3d(kLen, 5000, 0));
    store(far, below);
    EXPECT_EQ(logic().UpdateAttachQiang(far, 0), 1);
    EXPECT_EQ(storedWall(far), AcDbHandle());
    for (AcDbObjectId id : {below, above, kept, fresh, far}) erase(id);
  }
}

// The batch gives every beam the same wall the single update gives it.
TEST_F(Attach, BatchAgreesWithSingleUpdate) {
  AcArray<AcDbObjectId> beams;
  AcArray<AcDbObjectId> walls;
  for (int i = 0; i < 6; ++i) {
    const double y = i * 3000;
    walls.append(addWallAt(y + 60 * (i % 3), i % 2 ? ids::kBrickOuterWall : ids::kConcreteWall, 240));
    beams.append(addBeam(i % 2 ? 105 : 112, AcGePoint3d(0, y, 0), AcGePoint3d(kLen, y, 0)));
  }
  ASSERT_EQ(logic().UpdateAttachQiangAll(beams), 1);
  for (int i = 0; i < beams.length(); ++i) EXPECT_EQ(storedWall(beams[i]), handleOf(walls[i])) << i;
  for (int i = 0; i < beams.length(); ++i) {
    store(beams[i], AcDbObjectId::kNull);
    logic().UpdateAttachQiang(beams[i], 0);
    EXPECT_EQ(storedWall(beams[i]), handleOf(walls[i])) << i;
  }
  EXPECT_EQ(logic().UpdateAttachQiangAll(AcArray<AcDbObjectId>{}), 0);
}

// A changed wall that merely meets a ring beam's band (a cross wall at mid-span) does not take
// away the beam's unchanged host wall; a changed wall that moved off the beam does not stay.
TEST_F(Attach, ChangedCrossWallKeepsTheUnchangedHostWall) {
  const AcDbObjectId host = addWallAt(0);
  const AcDbObjectId ring = addBeam(105);
  ASSERT_EQ(logic().UpdateAttachQiang(ring, 0), 1);
  ASSERT_EQ(storedWall(ring), handleOf(host));

  const AcDbObjectId cross = addWall(AcGePoint3d(kLen / 2, 0, 0), AcGePoint3d(kLen / 2, 4000, 0));
  EXPECT_EQ(logic().UpdateAttachQiangArr(AcArray<AcDbObjectId>{ring}, AcArray<AcDbObjectId>{cross}), 1);
  EXPECT_EQ(storedWall(ring), handleOf(host));

  // The host wall itself changed and now lies 1000 away, beside a changed cross wall: it is no
  // candidate any more, so the beam has no wall.
  {
    CKxAcWall* w = nullptr;
    ASSERT_EQ(acdbOpenObject(w, host, AcDb::kForWrite), Acad::eOk);
    w->SetBorder(CGeBorder(AcGePoint3d(0, 1000, 0), AcGePoint3d(kLen, 1000, 0)));
    w->close();
  }
  EXPECT_EQ(logic().UpdateAttachQiangArr(AcArray<AcDbObjectId>{ring}, AcArray<AcDbObjectId>{cross, host}), 1);
  EXPECT_EQ(storedWall(ring), AcDbHandle());
}

// ---- lintels ---------------------------------------------------------------------------------

// A lintel over a door takes the door and its wall; with two candidate openings the stored one
// stays; a lintel over no opening keeps both stored handles and still reports success.
TEST_F(Attach, LintelFindsAndKeepsItsOpeningAndWall) {
  const AcDbObjectId wall = addWallAt(0);
  const AcDbObjectId door = addOpening(2500, 3500, 0), door2 = addOpening(2500, 3500, 30);
  const AcDbObjectId lintel = addBeam(106, AcGePoint3d(2300, 0, 0), AcGePoint3d(3700, 0, 0));
  EXPECT_EQ(logic().UpdateAttachObj_GL(lintel, 0), 1);
  EXPECT_EQ(storedOpening(lintel), handleOf(door));
  EXPECT_EQ(storedWall(lintel), handleOf(wall));

  store(lintel, wall, door2);
  EXPECT_EQ(logic().UpdateAttachObjAll_GL(AcArray<AcDbObjectId>{lintel}), 1);
  EXPECT_EQ(storedOpening(lintel), handleOf(door2));

  const AcDbObjectId lone = addBeam(106, AcGePoint3d(0, 5000, 0), AcGePoint3d(1400, 5000, 0));
  store(lone, wall, door);
  EXPECT_EQ(logic().UpdateAttachObj_GL(lone, 0), 1);
  EXPECT_EQ(storedOpening(lone), handleOf(door));
  EXPECT_EQ(storedWall(lone), handleOf(wall));
}

// A batch of lintels takes the openings and walls that one lintel at a time takes, with hosts
// far apart, side by side along a wall that runs past all of them, and next to others.
TEST_F(Attach, LintelBatchAgreesWithSingleUpdate) {
  const double xs[] = {0, 7000, 14000, 3.5e6, -2.5e7, 1e9};
  AcArray<AcDbObjectId> lintels;
  std::vector<AcDbObjectId> openings;
  addWall(AcGePoint3d(-3e7, 0, 0), AcGePoint3d(1.1e9, 0, 0));
  for (double x : xs) {
    addWall(AcGePoint3d(x, 3000, 0), AcGePoint3d(x + kLen, 3000, 0));
    openings.push_back(addOpening(x + 2500, x + 3500, 0));
    openings.push_back(addOpening(x + 2500, x + 3500, 3000));
    lintels.append(addBeam(106, AcGePoint3d(x + 2300, 0, 0), AcGePoint3d(x + 3700, 0, 0)));
    lintels.append(addBeam(106, AcGePoint3d(x + 2300, 3000, 0), AcGePoint3d(x + 3700, 3000, 0)));
  }
  ASSERT_EQ(logic().UpdateAttachObjAll_GL(lintels), 1);
  std::vector<AcDbHandle> batchWalls;
  for (int i = 0; i < lintels.length(); ++i) {
    EXPECT_EQ(storedOpening(lintels[i]), handleOf(openings[static_cast<size_t>(i)])) << i;
    batchWalls.push_back(storedWall(lintels[i]));
    EXPECT_FALSE(batchWalls.back().isNull()) << i;
  }
  for (int i = 0; i < lintels.length(); ++i) {
    store(lintels[i], AcDbObjectId::kNull);
    ASSERT_EQ(logic().UpdateAttachObj_GL(lintels[i], 0), 1);
    EXPECT_EQ(storedOpening(lintels[i]), handleOf(openings[static_cast<size_t>(i)])) << i;
    EXPECT_EQ(storedWall(lintels[i]), batchWalls[static_cast<size_t>(i)]) << i;
  }
}

// In one batch the size step lays a lintel on the opening of its record as the record stands when
// the step comes to it: the one the attachment wrote, or one written over it since.
TEST_F(Attach, BatchSizeStepGoesByTheRecordAsItStands) {
  for (const bool rewritten : {false, true}) {
    SCOPED_TRACE(rewritten ? "written over after the attachment" : "as the attachment wrote it");
    const double y = rewritten ? 5000 : 0;
    const AcDbObjectId wall = addWallAt(y);
    const AcDbObjectId door = addOpening(2500, 3500, y), wider = addOpening(2400, 3600, y);
    const AcDbObjectId lintel = addBeam(106, AcGePoint3d(2300, y, 0), AcGePoint3d(3700, y, 0));
    const BatchAnswers::Scope batch;
    ASSERT_EQ(logic().UpdateAttachObjAll_GL(AcArray<AcDbObjectId>{lintel}), 1);
    ASSERT_EQ(storedOpening(lintel), handleOf(door));
    ASSERT_EQ(storedWall(lintel), handleOf(wall));
    if (rewritten) store(lintel, wall, wider);
    ASSERT_EQ(logic().UpdateSizeInfo_GL(lintel), 1);
    CKxAcLiang* b = nullptr;
    ASSERT_EQ(acdbOpenObject(b, lintel, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(b->GetBeginPoint().isEqualTo(AcGePoint3d(rewritten ? 2400 : 2500, y, 0)));
    EXPECT_TRUE(b->GetEndPoint().isEqualTo(AcGePoint3d(rewritten ? 3600 : 3500, y, 0)));
    b->close();
  }
}

// Walls whose height range misses the opening's are dropped; when none is left the lintel has no
// wall. A wall the elevation cache cannot place stays a candidate.
TEST_F(Attach, LintelWallMustMeetTheOpeningsHeight) {
  auto lowWall = [&](double y) {
    const AcDbObjectId w = addWallAt(y);
    CKxAcWall* wl = nullptr;
    EXPECT_EQ(acdbOpenObject(wl, w, AcDb::kForWrite), Acad::eOk);
    wl->SetBGMode(2);
    wl->SetDingbg(500, 500);  // 0 .. 500, below the window's sill at 900
    wl->close();
    return w;
  };
  const AcDbObjectId low = lowWall(0);
  const AcDbObjectId window = addOpening(2500, 3500, 0, ids::kWindow);
  const AcDbObjectId lintel = addBeam(106, AcGePoint3d(2300, 0, 0), AcGePoint3d(3700, 0, 0));
  store(lintel, low, AcDbObjectId::kNull);
  EXPECT_EQ(logic().UpdateAttachObj_GL(lintel, 0), 1);
  EXPECT_EQ(storedOpening(lintel), handleOf(window));
  EXPECT_EQ(storedWall(lintel), AcDbHandle());

  const AcDbObjectId full = addWallAt(40);
  EXPECT_EQ(logic().UpdateAttachObj_GL(lintel, 0), 1);
  EXPECT_EQ(storedWall(lintel), handleOf(full));

  // The same through the cache directly: a floor the project does not know places nothing, so
  // not even the opening, and the record stays as it was.
  CFastBG unknownFloor(99);
  CArray<CGeBorder> walls, openings;
  logic().GetQiangBorders(AcArray<AcDbObjectId>{low, full}, walls);
  logic().GetOpeningBorders(AcArray<AcDbObjectId>{window}, openings);
  store(lintel, low, AcDbObjectId::kNull);
  EXPECT_EQ(logic().SetAttachObj_GL(unknownFloor, lintel, walls, openings), 0);
  EXPECT_EQ(storedWall(lintel), handleOf(low));
  EXPECT_EQ(storedOpening(lintel), AcDbHandle());
}

// An incremental update with only the changed opening keeps the lintel's unchanged wall, and
// only the changed wall keeps its unchanged opening.
TEST_F(Attach, LintelIncrementalUpdateKeepsUnchangedObjects) {
  const AcDbObjectId wall = addWallAt(0);
  const AcDbObjectId door = addOpening(2500, 3500, 0);
  const AcDbObjectId lintel = addBeam(106, AcGePoint3d(2300, 0, 0), AcGePoint3d(3700, 0, 0));
  ASSERT_EQ(logic().UpdateAttachObj_GL(lintel, 0), 1);
  ASSERT_EQ(storedWall(lintel), handleOf(wall));

  EXPECT_EQ(logic().UpdateAttachObjArr_GL(AcArray<AcDbObjectId>{lintel}, AcArray<AcDbObjectId>{door}, AcArray<AcDbObjectId>{}), 1);
  EXPECT_EQ(storedWall(lintel), handleOf(wall));
  EXPECT_EQ(storedOpening(lintel), handleOf(door));

  const AcDbObjectId cross = addWall(AcGePoint3d(3000, 0, 0), AcGePoint3d(3000, 3000, 0));
  EXPECT_EQ(logic().UpdateAttachObjArr_GL(AcArray<AcDbObjectId>{lintel}, AcArray<AcDbObjectId>{}, AcArray<AcDbObjectId>{cross}), 1);
  EXPECT_EQ(storedWall(lintel), handleOf(wall));
  EXPECT_EQ(storedOpening(lintel), handleOf(door));
  EXPECT_EQ(logic().UpdateAttachObjArr_GL(AcArray<AcDbObjectId>{}, AcArray<AcDbObjectId>{}, AcArray<AcDbObjectId>{}), 0);
}

// A lintel batch weighs only the walls and openings that the drawing's plan index holds near the
// lintel: those of another drawing or erased ones, given first in the lists, are passed over.
TEST_F(Attach, LintelBatchWeighsOnlyHostsOfItsDrawing) {
  AcDbDatabase other;
  auto* farWall = new CKxAcWall(AcGePoint3d(0, 0, 0), AcGePoint3d(kLen, 0, 0));
  ASSERT_TRUE(farWall->SetComId(ids::kConcreteWall));
  const AcDbObjectId otherWall = testkit::appendToModelSpace(other, farWall);
  auto* farDoor = new CKxAcDwhEnt(AcGePoint3d(2500, 0, 0), AcGePoint3d(3500, 0, 0), 200);
  ASSERT_TRUE(farDoor->SetComId(ids::kDoor));
  const AcDbObjectId otherDoor = testkit::appendToModelSpace(other, farDoor);
  const AcDbObjectId erasedWall = addWallAt(0), erasedDoor = addOpening(2500, 3500, 0);
  erase(erasedWall);
  erase(erasedDoor);
  const AcDbObjectId wall = addWallAt(10), door = addOpening(2500, 3500, 10);
  const AcDbObjectId lintel = addBeam(106, AcGePoint3d(2300, 0, 0), AcGePoint3d(3700, 0, 0));

  EXPECT_EQ(logic().UpdateAttachObjArr_GL(AcArray<AcDbObjectId>{lintel}, AcArray<AcDbObjectId>{otherDoor, erasedDoor, door},
                                          AcArray<AcDbObjectId>{otherWall, erasedWall, wall}),
            1);
  EXPECT_EQ(storedOpening(lintel), handleOf(door));
  EXPECT_EQ(storedWall(lintel), handleOf(wall));
}

// ---- haunch records and side haunches --------------------------------------------------------

// Records on a column that still holds the mark and meets the beam stay; a record whose column
// was erased moves to the first given column (in list order, not drawing order) holding its
// mark, or goes when none does.
TEST_F(Attach, HaunchRecordsStayOnTheirColumns) {
  const AcDbObjectId left = addColumn(0, 0), right = addColumn(kLen, 0), middle = addColumn(kLen / 2, 0);
  const AcDbObjectId beamId = addBeam(101);
  const AcDbObjectId gone = addColumn(kLen / 2, 0), lost = addColumn(9000, 9000);
  {
    CKxAcLiang* b = nullptr;
    ASSERT_EQ(acdbOpenObject(b, beamId, AcDb::kForWrite), Acad::eOk);
    b->AddJYRecord(CJiaYeCommByZhu(left.handle(), AcGePoint3d(100, 0, 0)));
    b->AddJYRecord(CJiaYeCommByZhu(gone.handle(), AcGePoint3d(kLen / 2, 100, 0)));
    b->AddJYRecord(CJiaYeCommByZhu(lost.handle(), AcGePoint3d(9000, 9000, 0)));
    b->AddJYRecord(CJiaYeCommByZhu(right.handle(), AcGePoint3d(kLen - 100, 0, 0)));
    b->close();
  }
  erase(gone);
  erase(lost);
  const AcDbObjectId beside = addColumn(kLen / 2 + 100, 0);  // also holds the mark of `gone`
  EXPECT_EQ(logic().UpdateJiaYeCommZhu(AcArray<AcDbObjectId>{beamId}, AcArray<AcDbObjectId>{right, beside, middle, left}), 1);

  CKxAcLiang* b = nullptr;
  ASSERT_EQ(acdbOpenObject(b, beamId, AcDb::kForRead), Acad::eOk);
  AcArray<CJiaYeCommByZhu*> records;
  b->GetJYRecord(records);
  ASSERT_EQ(records.length(), 3);
  EXPECT_EQ(records[0]->GetZhuHandle(), left.handle());
  EXPECT_EQ(records[1]->GetZhuHandle(), beside.handle());
  EXPECT_EQ(records[2]->GetZhuHandle(), right.handle());
  b->close();
}

// The batch update checks the records against the drawing's columns, in drawing order; a beam
// without records beside it changes nothing of that.
TEST_F(Attach, BatchUpdateMovesHaunchRecordsOffErasedColumns) {
  const AcDbObjectId left = addColumn(0, 0), right = addColumn(kLen, 0), middle = addColumn(kLen / 2, 0);
  const AcDbObjectId bare = addBeam(101), beamId = addBeam(101);
  const AcDbObjectId gone = addColumn(kLen / 2, 0), lost = addColumn(9000, 9000);
  {
    CKxAcLiang* b = nullptr;
    ASSERT_EQ(acdbOpenObject(b, beamId, AcDb::kForWrite), Acad::eOk);
    b->AddJYRecord(CJiaYeCommByZhu(gone.handle(), AcGePoint3d(kLen / 2, 100, 0)));
    b->AddJYRecord(CJiaYeCommByZhu(lost.handle(), AcGePoint3d(9000, 9000, 0)));
    b->AddJYRecord(CJiaYeCommByZhu(right.handle(), AcGePoint3d(kLen - 100, 0, 0)));
    b->close();
  }
  erase(gone);
  erase(lost);
  addColumn(kLen / 2 + 100, 0);  // holds the mark too, but comes later in the drawing
  logic().UpdateLiangs(AcArray<AcDbObjectId>{bare, beamId}, 0);

  CKxAcLiang* b = nullptr;
  ASSERT_EQ(acdbOpenObject(b, beamId, AcDb::kForRead), Acad::eOk);
  AcArray<CJiaYeCommByZhu*> records;
  b->GetJYRecord(records);
  ASSERT_EQ(records.length(), 2);
  EXPECT_EQ(records[0]->GetZhuHandle(), middle.handle());
  EXPECT_EQ(records[1]->GetZhuHandle(), right.handle());
  b->close();
  (void)left;
}

// A haunch whose column moved off it takes the first column that meets it and prints that
// column's handle; a haunch still on its column, or with no column to go to, keeps its column.
TEST_F(Attach, SideHaunchReattachesToTheColumnItMeets) {
  const AcDbObjectId old = addColumn(0, 0), here = addColumn(3000, 0);
  auto addHaunch = [&](double x, AcDbObjectId column) {
    auto* h = new CKxAcJieYe;
    AcDbPolyline outline;
    outline.addVertexAt(0, AcGePoint2d(x + 250, -100));
    outline.addVertexAt(1, AcGePoint2d(x + 600, -100));
    outline.addVertexAt(2, AcGePoint2d(x + 600, 100));
    outline.addVertexAt(3, AcGePoint2d(x + 250, 100));
    outline.setClosed(true);
    h->SetJmActual(outline, AcGePoint3d(x + 250, 0, 0));
    h->SetComId(ids::kHaunch);
    h->SetZhuHdl(column.handle());
    return append(h);
  };
  const AcDbObjectId moved = addHaunch(3000, old), staying = addHaunch(0, old), stranded = addHaunch(8000, old);
  auto zhu = [&](AcDbObjectId h) {
    CKxAcJieYe* j = nullptr;
    EXPECT_EQ(acdbOpenObject(j, h, AcDb::kForRead), Acad::eOk);
    AcDbHandle r = j->GetZhuHdl();
    j->close();
    return r;
  };

  EXPECT_EQ(logic().UpdateJiaYeZhu(AcArray<AcDbObjectId>{moved, staying, stranded}, 2), 1);
  EXPECT_EQ(zhu(moved), old.handle());

  EXPECT_EQ(logic().UpdateJiaYeZhu(AcArray<AcDbObjectId>{moved, staying, stranded}, 1), 1);
  EXPECT_EQ(zhu(moved), here.handle());
  EXPECT_EQ(zhu(staying), old.handle());
  EXPECT_EQ(zhu(stranded), old.handle());
  CString text;
  KxFun::cad::Handle2Str(here.handle(), text);
  EXPECT_EQ(script::Transcript::instance().texts("print"), std::vector<std::wstring>{text.GetString()});
  EXPECT_EQ(logic().UpdateJiaYeZhu(AcArray<AcDbObjectId>{}, 1), 0);
}

}  // namespace
