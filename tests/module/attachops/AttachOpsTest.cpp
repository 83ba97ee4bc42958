// What lintels, ring beams and haunches report as resting on, asked through the operations the
// kernel finds in its registry, and which changed objects the lintel update takes.
#include <gtest/gtest.h>

#include "testkit/TestKit.h"

#include "KxAcEntBase/KxAcDwhEnt.h"
#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcKcEntContainer.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcPole.h"
#include "KxAcEntBase/KxAcQuanLiang.h"
#include "KxAcEntBase/KxAcWall.h"
#include "KxLogicKernel/FloorEntityOps.h"
#include "KxLogicKernel/GjOp.h"
#include "KxLogicKernel/RegistOpSingle.h"
#include "KxProjectDb/ProjectData.h"
#include "arx/db/Database.h"
#include "generation/SideJiaYeLogic.h"
#include "kernel/GLiangOpBase.h"
#include "kernel/JiayeOpBase.h"
#include "kernel/QLiangOpBase.h"
#include "shell/KXLiangEnt.h"
#include "testkit/ProjectBuilder.h"

namespace {

namespace ids = testkit::ids;

class AttachOps : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::loadProject();
    RegisterFloorEntityOps();
    acdbHostApplicationServices()->setWorkingDatabase(&db_);
    CGLiangOpBase::Instance();
    CQLiangOpBase::Instance();
    CJiayeOpBase::Instance();
  }
  void TearDown() override {
    CGLiangOpBase::Release();
    CQLiangOpBase::Release();
    CJiayeOpBase::Release();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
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

  AcDbDatabase db_;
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
  auto* c = new CKxAcPole(AcGePoint3d(0, 0, 0), 500, 500);
  c->SetComId(ids::kColumn);
  c->SetBGMode(1);
  c->SetDiBG(-500);
  c->SetDingBG(3000);
  const AcDbObjectId column = append(c);
  AcArray<AcDbObjectId> beams;
  for (const auto& [x, y] : {std::pair{6000.0, 0.0}, {0.0, 6000.0}}) {
    auto* b = new CKxAcLiang(AcGePoint3d(0, 0, 0), AcGePoint3d(x, y, 0));
    b->SetComId(ids::beam(104));
    b->setWidth(400);
    b->SetLeftWidth(200);
    b->SetHeight(800);
    beams.append(append(b));
  }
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

}  // namespace
