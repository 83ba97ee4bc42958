// What lintels, ring beams and haunches report as resting on, asked through the operations the
// kernel finds in its registry with the module started as the host starts it, and the haunch
// update from the project database as the kernel's dispatch hands it to the haunch operation.
#include <gtest/gtest.h>

#include "../ModuleLoaded.h"
#include "testkit/TestKit.h"

#include <memory>
#include <utility>
#include <vector>

#include "KxAcEntBase/KxAcDwhEnt.h"
#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcJieYe.h"
#include "KxAcEntBase/KxAcKcEntContainer.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcPole.h"
#include "KxAcEntBase/KxAcQuanLiang.h"
#include "KxAcEntBase/KxAcWall.h"
#include "KxAcEntData/KxOdPLine.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxLogicKernel/FloorEntityOps.h"
#include "KxLogicKernel/GjGenericOp.h"
#include "KxLogicKernel/GjOp.h"
#include "KxLogicKernel/RegistOpSingle.h"
#include "KxProjectDb/ProjectData.h"
#include "arx/db/Database.h"
#include "arx/doc/DocManager.h"
#include "generation/SideJiaYeLogic.h"
#include "shell/KXLiangEnt.h"
#include "testkit/ProjectBuilder.h"

namespace {

namespace ids = testkit::ids;

class AttachOps : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::loadProject();
    RegisterFloorEntityOps();
    acDocManager->setCurrentDatabase(&db_);
    acdbHostApplicationServices()->setWorkingDatabase(&db_);
    module_ = std::make_unique<testkit::LoadedModule>();
  }
  void TearDown() override {
    module_.reset();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    acDocManager->setCurrentDatabase(nullptr);
    acDocManager->closeDocument(&db_);
    UnregisterFloorEntityOps();
    CProjectData::Instance().clear();
  }
  static CGjOp* op(int kind) { return CRegistOpSingle::GetMe(kind); }
  AcDbObjectId append(AcDbEntity* e) { return testkit::appendToModelSpace(db_, e); }
  AcDbObjectId addWall() {
    auto* w = new CKxAcWall(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
    w->SetComId(ids::kBrickInnerWall);
    w->setWidth(240);
    w->SetLeftWidth(120);
    return append(w);
  }
  // An opening of the drawing's openings container from x0 to x1 on the x axis.
  AcDbObjectId addOpening(double x0, double x1) {
    auto* d = new CKxAcDwhEnt(AcGePoint3d(x0, 0, 0), AcGePoint3d(x1, 0, 0), 240);
    d->SetComId(ids::kDoor);
    const AcDbObjectId id = append(d);
    CKxAcKcEntContainer* c = nullptr;
    EXPECT_EQ(acdbOpenObject(c, CKxAcKcEntContainer::FindOrCreate(&db_), AcDb::kForWrite), Acad::eOk);
    c->Add(id);
    c->close();
    return id;
  }
  template <class T>
  AcDbObjectId addBeam(int comId, double x0, double x1) {
    auto* b = new T(AcGePoint3d(x0, 0, 0), AcGePoint3d(x1, 0, 0));
    EXPECT_TRUE(b->SetComId(comId));
    return append(b);
  }
  void store(AcDbObjectId beam, AcDbObjectId wall, AcDbObjectId opening) {
    CKXLiangEnt rec;
    rec.m_hQiang = wall.isNull() ? AcDbHandle() : wall.handle();
    rec.m_hDWH = opening.isNull() ? AcDbHandle() : opening.handle();
    ASSERT_EQ(rec.WriteXData(beam), 1);
  }
  void erase(AcDbObjectId id) {
    AcDbObject* o = nullptr;
    ASSERT_EQ(acdbOpenObject(o, id, AcDb::kForWrite), Acad::eOk);
    o->erase();
    o->close();
  }

  // A column of 500 x 500 at the origin, standing from -500 to 3000.
  AcDbObjectId addColumn() {
    auto* c = new CKxAcPole(AcGePoint3d(0, 0, 0), 500, 500);
    c->SetComId(ids::kColumn);
    c->SetBGMode(1);
    c->SetDiBG(-500);
    c->SetDingBG(3000);
    return append(c);
  }
  // A 400-wide foundation beam from the origin to (x, y).
  AcDbObjectId addFoundationBeam(double x, double y) {
    auto* b = new CKxAcLiang(AcGePoint3d(0, 0, 0), AcGePoint3d(x, y, 0));
    b->SetComId(ids::beam(104));
    b->setWidth(400);
    b->SetLeftWidth(200);
    b->SetHeight(800);
    return append(b);
  }
  // The haunch's lines as plan points.
  std::vector<std::vector<std::pair<double, double>>> linesOf(AcDbObjectId haunch) {
    std::vector<std::vector<std::pair<double, double>>> out;
    TKxAcDbOpenAcTion<CKxAcJieYe> h(haunch, AcDb::kForRead, __FILE__, __LINE__);
    if (!h) return out;
    CArray<KxOdPLine*> lines;
    h->GetJiayeLines(lines);
    for (int i = 0; i < static_cast<int>(lines.GetSize()); ++i) {
      out.emplace_back();
      for (int k = 0; k < lines[i]->GetVertexCount(); ++k) out.back().emplace_back(lines[i]->GetVertexAt(k).x, lines[i]->GetVertexAt(k).y);
      delete lines[i];
    }
    return out;
  }

  AcDbDatabase db_;
  std::unique_ptr<testkit::LoadedModule> module_;
};

TEST_F(AttachOps, ALintelReportsItsWallAndItsOpening) {
  const AcDbObjectId wall = addWall(), opening = addOpening(1000, 2000);
  const AcDbObjectId lintel = addBeam<CKxAcGuoLiang>(ids::beam(106), 750, 2250);
  store(lintel, wall, opening);
  AcArray<AcDbObjectId> out;
  EXPECT_EQ(op(28)->GetAttachObjsImp(lintel, out), 1);
  EXPECT_EQ(out, (AcArray<AcDbObjectId>{wall, opening}));
}

// Without its stored opening a lintel rests on the parallel opening its centre line crosses
// twice, and reports it; crossing it once is not resting on it.
TEST_F(AttachOps, ALintelWithoutItsOpeningFindsTheOneItCrosses) {
  const AcDbObjectId wall = addWall(), gone = addOpening(4000, 5000), opening = addOpening(1000, 2000);
  const AcDbObjectId across = addBeam<CKxAcGuoLiang>(ids::beam(106), 750, 2250);
  const AcDbObjectId halfway = addBeam<CKxAcGuoLiang>(ids::beam(106), 750, 1500);
  store(across, wall, gone);
  store(halfway, wall, gone);
  erase(gone);
  AcArray<AcDbObjectId> out;
  EXPECT_EQ(op(28)->GetAttachObjsImp(across, out), 1);
  EXPECT_EQ(out, (AcArray<AcDbObjectId>{wall, opening}));
  out = AcArray<AcDbObjectId>();
  EXPECT_EQ(op(28)->GetAttachObjsImp(halfway, out), 0);
  EXPECT_EQ(out, (AcArray<AcDbObjectId>{wall}));
}

TEST_F(AttachOps, ARingBeamRestsOnAWallOnlyWhenLaidAlongWalls) {
  const AcDbObjectId wall = addWall();
  const AcDbObjectId plain = addBeam<CKxAcQuanLiang>(ids::beam(105), 0, 6000);
  const AcDbObjectId along = addBeam<CKxAcQuanLiang>(ids::kRingBeamAlongWalls, 0, 6000);
  store(plain, wall, AcDbObjectId::kNull);
  store(along, wall, AcDbObjectId::kNull);
  AcArray<AcDbObjectId> out;
  EXPECT_EQ(op(29)->GetAttachObjsImp(plain, out), 1);
  EXPECT_TRUE(out.isEmpty());
  EXPECT_EQ(op(29)->GetAttachObjsImp(along, out), 1);
  EXPECT_EQ(out, (AcArray<AcDbObjectId>{wall}));
  erase(wall);
  out = AcArray<AcDbObjectId>();
  EXPECT_EQ(op(29)->GetAttachObjsImp(along, out), 0);
  EXPECT_TRUE(out.isEmpty());
}

TEST_F(AttachOps, AHaunchRestsOnTheFoundationBeamsAtItsColumn) {
  const AcDbObjectId column = addColumn();
  AcArray<AcDbObjectId> beams;
  beams.append(addFoundationBeam(6000, 0));
  beams.append(addFoundationBeam(0, 6000));
  auto* far = new CKxAcLiang(AcGePoint3d(20000, 0, 0), AcGePoint3d(26000, 0, 0));
  far->SetComId(ids::beam(104));
  far->setWidth(400);
  append(far);
  CSideJiaYeLogic generator;
  generator.SetAllowedComIds(AcArray<int>{ids::kHaunchL});
  AcDbObjectId haunch;
  ASSERT_EQ(generator.CreateJiaYe(column, beams, haunch, 1), 1);
  AcArray<AcDbObjectId> out;
  EXPECT_EQ(op(81)->GetAttachObjsImp(haunch, out), 1);
  EXPECT_EQ(out, beams);
}

// The kernel's update from the project database reaches the haunch operation through its
// dispatch: without flag bit 1 the haunch stays as it is; with it the haunch is rebuilt from the
// beams at its column: an L whose stem turned to the other side gets the lines of the new corner.
TEST_F(AttachOps, TheKernelsUpdateRegeneratesAHaunch) {
  const AcDbObjectId column = addColumn();
  AcArray<AcDbObjectId> beams;
  beams.append(addFoundationBeam(6000, 0));
  const AcDbObjectId stem = addFoundationBeam(0, 6000);
  beams.append(stem);
  CSideJiaYeLogic generator;
  generator.SetAllowedComIds(AcArray<int>{ids::kHaunchL});
  AcDbObjectId haunch;
  ASSERT_EQ(generator.CreateJiaYe(column, beams, haunch, 1), 1);
  ASSERT_EQ(GjGenericOp::GetOpOfEntity(haunch), op(81));
  const auto before = linesOf(haunch);
  ASSERT_EQ(before.size(), 2u);
  {
    TKxAcDbOpenAcTion<CKxAcLiang> b(stem, AcDb::kForWrite, __FILE__, __LINE__);
    ASSERT_TRUE(b);
    b->setEndPoint(AcGePoint3d(0, -6000, 0));
  }

  EXPECT_EQ(GjGenericOp::UpdateFromDb(AcArray<AcDbObjectId>{haunch}, 2), 1);
  EXPECT_EQ(linesOf(haunch), before);

  EXPECT_EQ(GjGenericOp::UpdateFromDb(AcArray<AcDbObjectId>{haunch}, 1), 1);
  const auto after = linesOf(haunch);
  EXPECT_NE(after, before);
  // The lines a haunch made afresh at the new corner has.
  erase(haunch);
  AcDbObjectId fresh;
  ASSERT_EQ(generator.CreateJiaYe(column, beams, fresh, 1), 1);
  EXPECT_EQ(linesOf(fresh), after);
}

}  // namespace
