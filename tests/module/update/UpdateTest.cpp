// The update of beams from the project database: the order of the flag steps and their stop on
// failure, names and annotation texts, text positions and their offset, the batch form with a
// type that has no layer entry and with the removal of one-beam groups, and span widths.
#include <gtest/gtest.h>

#include "testkit/TestKit.h"

#include <cmath>
#include <limits>
#include <string>

#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcLiangZZ.h"
#include "KxAcEntBase/KxAcQuanLiang.h"
#include "KxAcEntBase/LiangZZFun.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxFunEnt.h"
#include "KxLogicKernel/FloorEntityOps.h"
#include "KxProjectDb/ProjectData.h"
#include "KxProjectDb/YvComponentManager.h"
#include "KxWuboProjectArx/GroupFun.h"
#include "arx/db/BlockTable.h"
#include "arx/db/Database.h"
#include "logic/CompLogicLiang.h"
#include "testkit/FloorBuilder.h"
#include "testkit/ProjectBuilder.h"

namespace {

using testkit::ids::beam;
using BeamOpen = TKxAcDbOpenAcTion<CKxAcLiang>;

// The folding as first written: whole steps, the subtracting loop first. Only for values whose
// number of steps is small.
double foldedBySteps(double a, double b, double elevation) {
  const double m = a > b ? a : b;
  double d = (elevation - 3000) / 3000;
  while (d > 1.1) d -= 1;
  while (d < -1.1) d += 1;
  return m > 400 ? 400 * d : d * m;
}

TEST(TextOffset, KnownValues) {
  struct Case {
    double length, elevation, expected;
  } cases[] = {
      {6000, 3000, 0},   {6000, 6000, 400},       {6000, 0, -400},   {6000, 6300, 440},
      {6000, 6600, 80},  {6000, 9000, 400},       {900, 6000, 300},  {6000, -300, -440},
      {6000, -600, -80}, {6000, -3000, -400},     {0, 6000, 0},      {1200, 6000, 400},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(CCompLogicLiang::GetTextOffset(-c.length / 3, c.length / 3, c.elevation), c.expected, 1e-9)
        << c.length << " at " << c.elevation;
}

TEST(TextOffset, ClosedFormGivesTheStepsValues) {
  // Exact equality: both forms keep the fraction of d exactly, so the strict bounds at 1.1 and
  // -1.1 must fall the same way, also for elevations that land on them after some steps.
  for (double z = -60000; z <= 60000; z += 37.5)
    for (double len : {600.0, 1200.0, 6000.0}) {
      ASSERT_EQ(CCompLogicLiang::GetTextOffset(-len / 3, len / 3, z), foldedBySteps(-len / 3, len / 3, z)) << z;
      ASSERT_EQ(CCompLogicLiang::GetTextOffset(len / 3, -len / 3, z), foldedBySteps(len / 3, -len / 3, z)) << z;
    }
  for (double z : {6300.0, -300.0, 9300.0, -3300.0, 6300.000001, 6299.999999, 3.3e7, -3.3e7})
    EXPECT_EQ(CCompLogicLiang::GetTextOffset(-2000, 2000, z), foldedBySteps(-2000, 2000, z)) << z;
}

TEST(TextOffset, HugeAndNonFiniteElevationsEnd) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  for (double z : {1e300, -1e300, 1e18, -1e18, inf, -inf, nan, std::numeric_limits<double>::max()}) {
    const double r = CCompLogicLiang::GetTextOffset(-2000, 2000, z);
    EXPECT_TRUE(std::isfinite(r)) << z;
    EXPECT_LE(std::fabs(r), 440 + 1e-9) << z;
  }
  // A huge whole multiple of 3000 folds as a whole number would: to 1.0 and -1.0.
  EXPECT_DOUBLE_EQ(CCompLogicLiang::GetTextOffset(-2000, 2000, 3000 + 3000 * 1e17), 400);
  EXPECT_DOUBLE_EQ(CCompLogicLiang::GetTextOffset(-2000, 2000, 3000 - 3000 * 1e17), -400);
  EXPECT_EQ(CCompLogicLiang::GetTextOffset(-2000, 2000, nan), 0);
  EXPECT_EQ(CCompLogicLiang::GetTextOffset(nan, nan, 6000), 0);
}

class Update : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::loadProject();
    RegisterFloorEntityOps();
    acdbHostApplicationServices()->setWorkingDatabase(&db_);
  }
  void TearDown() override {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    CProjectData::Instance().clear();
  }
  CCompLogicLiang& logic() { return *CCompLogicLiang::Instance(); }

  AcDbObjectId append(AcDbEntity* ent) {
    return testkit::appendToModelSpace(db_, ent);
  }
  AcDbObjectId addBeam(int comId, AcGePoint3d b, AcGePoint3d e, bool ring = false) {
    CKxAcLiang* l = ring ? new CKxAcQuanLiang(b, e) : new CKxAcLiang(b, e);
    EXPECT_TRUE(l->SetComId(comId));
    return append(l);
  }
  AcDbObjectId addBeam(int comId, double x0, double y0, double x1, double y1) {
    return addBeam(comId, AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0));
  }
  AcDbObjectId group(const AcArray<AcDbObjectId>& ids, const wchar_t* name) {
    AcDbObjectId g;
    EXPECT_TRUE(GroupFun::createGroup(&db_, ids, name, g));
    return g;
  }
  template <class F>
  void read(AcDbObjectId id, F f) {
    BeamOpen b(id, AcDb::kForRead, __FILE__, __LINE__);
    ASSERT_TRUE(b);
    f(*b);
  }
  // Replaces the project by one whose layer table has no entry for the type.
  void dropLayerEntry(int type) {
    const CProjectData& p = CProjectData::Instance();
    CProjectData q;
    for (const auto& [id, f] : p.floors()) q.addFloor(f);
    for (const auto& [id, c] : p.components()) q.addComponent(c);
    for (const auto& [id, r] : p.elevationRules()) q.setElevationRule(id, r);
    for (const auto& [t, l] : p.layers())
      if (t != type) q.setLayerInfo(t, l);
    q.setCurrentFloor(p.currentFloor());
    q.setCurrentComponent(p.currentComponent());
    CProjectData::Instance() = q;
  }
  static std::wstring comName(int comId) {
    CString name;
    CYvComponentManager::Instance()->GetComName(comId, name);
    return name.GetString();
  }
  static int shownFlags(int type) { return CProjectData::Instance().layerInfo(type)->flags | 1; }

  AcDbDatabase db_;
};

TEST_F(Update, NoFlagsStillRedrawsWithTheLayerDisplay) {
  const AcDbObjectId id = addBeam(beam(101), 0, 0, 6000, 0);
  EXPECT_NE(logic().UpdateFromDb(id, 0), 0);
  read(id, [](CKxAcLiang& b) {
    EXPECT_EQ(b.GetShowInfo(), shownFlags(101));
    EXPECT_TRUE(b.IsInvalidated());
    EXPECT_TRUE(b.GetName().empty());
    EXPECT_EQ(b.GetTextPos(), AcGePoint3d::kOrigin);
  });
}

TEST_F(Update, NameAndTextFollowTheComponent) {
  const AcDbObjectId id = addBeam(beam(102), 0, 0, 6000, 0);
  EXPECT_EQ(logic().UpdateName(id), 1);
  read(id, [](CKxAcLiang& b) {
    EXPECT_EQ(b.GetName(), comName(beam(102)));
    EXPECT_EQ(b.GetJZBZ(), LiangZZFun::GetJZBZInfo(beam(102), 1, -1).GetString());
    EXPECT_FALSE(b.GetJZBZ().empty());
  });
  // A component the project does not know has no name: nothing is written.
  const AcDbObjectId stray = addBeam(-1, 0, 1000, 6000, 1000);
  EXPECT_EQ(logic().UpdateName(stray), 0);
  read(stray, [](CKxAcLiang& b) { EXPECT_TRUE(b.GetName().empty()); });
  EXPECT_EQ(logic().UpdateName(AcDbObjectId()), 0);
}

TEST_F(Update, TextPositionFromStartElevationAndLength) {
  CProjectData::Component c = *CProjectData::Instance().component(beam(101));
  c.attributes[L"Yv_ParmType"][L"Topbg"] = L"6000";  // d = 1: the offset is the cap 400
  CProjectData::Instance().addComponent(c);
  const AcDbObjectId id = addBeam(beam(101), 0, 0, 6000, 0);
  EXPECT_EQ(logic().UpdateTextOffset(id), 1);
  read(id, [](CKxAcLiang& b) {
    // Along +x the left face is at +y: the text lies 400 beyond it.
    EXPECT_NEAR(b.GetTextPos().y, b.GetLeftWidth() + 400, 1e-6);
    EXPECT_NEAR(b.GetTextPos().x, 3000, 1e-6);
  });
}

// The ring beam laid along walls takes its width from its wall, which only the attachment step
// finds: size succeeds after bit 8 ran first, whatever the order of the bits, and fails without
// it, which then stops the name and text steps but not the layer display.
TEST_F(Update, StepsRunAttachSizeNameTextAndStopAtAFailure) {
  testkit::FloorSpec layout;
  layout.openings = false;
  testkit::buildFloor(db_, layout);
  struct Case {
    int flags;
    bool sized;
  } cases[] = {{15, true}, {8 | 4 | 2 | 1, true}, {7, false}, {3, false}};
  for (const Case& c : cases) {
    const AcDbObjectId id = addBeam(testkit::ids::kRingBeamAlongWalls, AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), true);
    EXPECT_NE(logic().UpdateFromDb(id, c.flags), 0) << c.flags;
    read(id, [&](CKxAcLiang& b) {
      EXPECT_EQ(b.GetShowInfo(), shownFlags(105)) << c.flags;
      if (c.sized) {
        EXPECT_EQ(b.GetWidth(), layout.outerWallWidth) << c.flags;
        EXPECT_EQ(b.GetName(), comName(testkit::ids::kRingBeamAlongWalls)) << c.flags;
        if (c.flags & 4) {
          EXPECT_NE(b.GetTextPos(), AcGePoint3d::kOrigin) << c.flags;
        }
      } else {
        EXPECT_TRUE(b.GetName().empty()) << c.flags;
        EXPECT_EQ(b.GetTextPos(), AcGePoint3d::kOrigin) << c.flags;
      }
    });
    BeamOpen(id, AcDb::kForWrite, __FILE__, __LINE__)->erase();
  }
}

TEST_F(Update, MissingLayerEntryFailsTheSingleFormAfterItsSteps) {
  dropLayerEntry(102);
  const AcDbObjectId id = addBeam(beam(102), 0, 0, 6000, 0);
  EXPECT_EQ(logic().UpdateFromDb(id, 2), 0);
  read(id, [](CKxAcLiang& b) {
    EXPECT_EQ(b.GetName(), comName(beam(102)));
    EXPECT_EQ(b.GetShowInfo(), 0);
  });
}

TEST_F(Update, BatchGoesOnPastATypeWithoutLayerEntry) {
  dropLayerEntry(102);
  AcArray<AcDbObjectId> ids;
  ids.append(addBeam(beam(101), 0, 0, 6000, 0));
  ids.append(addBeam(beam(102), 0, 1000, 6000, 1000));
  ids.append(addBeam(beam(101), 0, 2000, 6000, 2000));
  EXPECT_EQ(logic().UpdateLiangs(ids, 2), 0);
  for (int i : {0, 2})
    read(ids[i], [](CKxAcLiang& b) {
      EXPECT_EQ(b.GetShowInfo(), shownFlags(101));
      EXPECT_EQ(b.GetName(), comName(beam(101)));
      EXPECT_EQ(b.GetJZBZ(), LiangZZFun::GetJZBZInfo(beam(101), 1, -1).GetString());
    });
  read(ids[1], [](CKxAcLiang& b) {
    EXPECT_EQ(b.GetName(), comName(beam(102)));  // its steps ran; only its display is left
    EXPECT_EQ(b.GetShowInfo(), 0);
  });
}

TEST_F(Update, BatchWritesTheAnnotationWhateverTheFlags) {
  AcArray<AcDbObjectId> ids;
  ids.append(addBeam(beam(101), 0, 0, 6000, 0));
  ids.append(AcDbObjectId());  // passed over
  EXPECT_EQ(logic().UpdateLiangs(ids, 0), 1);
  read(ids[0], [](CKxAcLiang& b) {
    EXPECT_EQ(b.GetJZBZ(), LiangZZFun::GetJZBZInfo(beam(101), 1, -1).GetString());
    EXPECT_TRUE(b.GetName().empty());
  });
}

// A group left with one beam is dissolved under 0x10 and the beam joins the overlap trimming of
// the loose beams: the loose beam drawn over half of it is cut back, the beam itself stays.
TEST_F(Update, BatchWithSingleGroupRemovalTrimsTheLooseBeams) {
  const AcDbObjectId single = addBeam(beam(101), 0, 0, 6000, 0);
  const AcDbObjectId pairA = addBeam(beam(101), 0, 3000, 6000, 3000), pairB = addBeam(beam(101), 6000, 3000, 12000, 3000);
  const AcDbObjectId loose = addBeam(beam(101), 3000, 0, 9000, 0);
  group(AcArray<AcDbObjectId>{single}, L"WUBO_LIANG_A");
  const AcDbObjectId pair = group(AcArray<AcDbObjectId>{pairA, pairB}, L"WUBO_LIANG_B");

  // Without 0x10 the groups and the beams stay.
  EXPECT_EQ(logic().UpdateLiangs(AcArray<AcDbObjectId>{single, pairA, pairB, loose}, 7), 1);
  AcDbObjectId g;
  EXPECT_TRUE(GroupFun::GetGroup(single, g));
  EXPECT_TRUE(KxFun::ent::IsObjectValid(loose));

  EXPECT_EQ(logic().UpdateLiangs(AcArray<AcDbObjectId>{single, pairA, pairB, loose}, 7 | 0x10), 1);
  EXPECT_FALSE(GroupFun::GetGroup(single, g));
  ASSERT_TRUE(GroupFun::GetGroup(pairA, g));
  EXPECT_EQ(g, pair);
  EXPECT_TRUE(KxFun::ent::IsObjectValid(single));
  read(single, [](CKxAcLiang& b) { EXPECT_NEAR(b.GetLength(), 6000, 1e-6); });
  EXPECT_FALSE(KxFun::ent::IsObjectValid(loose));
  // The loose beam's uncovered part, 6000 to 9000, replaces it.
  const AcDbObjectIdArray after = db_.queryBox(AcDbExtents(AcGePoint3d(6100, -10, -1e9), AcGePoint3d(9010, 10, 1e9)));
  int pieces = 0;
  for (int i = 0; i < after.length(); ++i) {
    BeamOpen b(after[i], AcDb::kForRead, __FILE__, __LINE__);
    if (!b) continue;
    ++pieces;
    EXPECT_NEAR(b->GetLength(), 3000, 1e-6);
    EXPECT_EQ(b->GetComId(), beam(101));
  }
  EXPECT_EQ(pieces, 1);
}

TEST_F(Update, OverlapTrimmingKeepsOtherLevelsAndKindsWhole) {
  CProjectData::Component high = *CProjectData::Instance().component(beam(102));
  high.id = 90;
  high.attributes[L"Yv_ParmType"][L"Topbg"] = L"5000";
  CProjectData::Instance().addComponent(high);
  CProjectData::Instance().setElevationRule(90, {2, 0, 0});
  const AcDbObjectId a = addBeam(beam(102), 0, 0, 6000, 0);
  const AcDbObjectId b = addBeam(90, 0, 0, 6000, 0);  // same place, another level
  const AcDbObjectId ring = addBeam(beam(105), AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), true);
  EXPECT_EQ(logic().RemoveSingleGroups(AcArray<AcDbObjectId>{a, b, ring}), 1);
  for (AcDbObjectId id : {a, b, ring}) EXPECT_TRUE(KxFun::ent::IsObjectValid(id));
  // Two beams of one kind and level drawn over each other: one of them is left.
  const AcDbObjectId c = addBeam(beam(102), 0, 5000, 6000, 5000), d = addBeam(beam(102), 6000, 5000, 0, 5000);
  logic().RemoveSingleGroups(AcArray<AcDbObjectId>{c, d});
  EXPECT_NE(KxFun::ent::IsObjectValid(c), KxFun::ent::IsObjectValid(d));
}

TEST_F(Update, SpanEntityTakesTheFirstListedBeamsComponent) {
  const AcDbObjectId b1 = addBeam(beam(101), 0, 0, 6000, 0), b2 = addBeam(beam(102), 6000, 0, 12000, 0);
  auto* zz = new CKxAcLiangZZ();
  const AcDbObjectId zzId = append(zz);
  group(AcArray<AcDbObjectId>{b1, b2, zzId}, L"WUBO_LIANG_Z");
  EXPECT_EQ(logic().UpdateZZKuaWidth(AcArray<AcDbObjectId>{b2, b1}), 1);
  {
    TKxAcDbOpenAcTion<CKxAcLiangZZ> z(zzId, AcDb::kForRead, __FILE__, __LINE__);
    ASSERT_TRUE(z);
    EXPECT_EQ(z->GetComId(), beam(102));
    const std::wstring* w = CProjectData::Instance().attribute(beam(102), L"Vector_ParmType", L"Width");
    ASSERT_NE(w, nullptr);
    EXPECT_DOUBLE_EQ(z->GetKuaWidth(), std::stod(*w));
  }
  // The single form refreshes its own beam's group.
  logic().UpdateFromDb(b1, 0);
  TKxAcDbOpenAcTion<CKxAcLiangZZ> z(zzId, AcDb::kForRead, __FILE__, __LINE__);
  EXPECT_EQ(z->GetComId(), beam(101));
}

}  // namespace
