// Breaking beams at points and crossings, and the links of hanging rebars and decorations that
// follow the pieces; the model-space scan by kind and the group removal.
#include <gtest/gtest.h>

#include "testkit/TestKit.h"

#include "KxAcEntBase/KxAcDiaoJin.h"
#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcQuanLiang.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxFunEnt.h"
#include "KxLogicKernel/FloorEntityOps.h"
#include "KxProjectDb/ProjectData.h"
#include "KxWuboProjectArx/GroupFun.h"
#include "arx/db/Database.h"
#include "logic/CompLogicLiang.h"
#include "shell/KXLiangEnt.h"
#include "testkit/ProjectBuilder.h"

namespace {

using testkit::ids::beam;
using BeamOpen = TKxAcDbOpenAcTion<CKxAcLiang>;

class Break : public ::testing::Test {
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

  template <class T = CKxAcLiang>
  AcDbObjectId addBeam(double x0, double y0, double x1, double y1, double bulge = 0) {
    auto* l = new T(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0), bulge);
    l->SetComId(beam(101));
    l->SetHeight(500);
    l->setWidth(300);
    return testkit::appendToModelSpace(db_, l);
  }
  AcDbObjectId addRebar(double x, double y) {
    auto* r = new CKxAcDiaoJin();
    r->SetInsertPt(AcGePoint3d(x, y, 0));
    return testkit::appendToModelSpace(db_, r);
  }
  void setCantilever(AcDbObjectId id) {
    BeamOpen b(id, AcDb::kForWrite, __FILE__, __LINE__);
    ASSERT_TRUE(b);
    b->SetXTinfo(3, 300, 1500, 400, 1600);
  }
  double length(AcDbObjectId id) {
    BeamOpen b(id, AcDb::kForRead, __FILE__, __LINE__);
    return b ? b->GetLength() : -1;
  }
  static AcArray<AcGePoint3d> pts(std::initializer_list<AcGePoint3d> p) {
    AcArray<AcGePoint3d> out;
    for (const auto& x : p) out.append(x);
    return out;
  }
  AcDbDatabase db_;
};

TEST_F(Break, NoPointsChangesNothing) {
  AcDbObjectId b = addBeam(0, 0, 6000, 0);
  AcArray<AcDbObjectId> pieces;
  EXPECT_EQ(logic().BreakLiang(b, AcArray<AcGePoint3d>(), pieces, 1), 1);
  EXPECT_TRUE(pieces.isEmpty());
  EXPECT_TRUE(KxFun::ent::IsObjectValid(b));
}

TEST_F(Break, MidpointGivesTwoPiecesEachWithItsOwnCantilever) {
  AcDbObjectId b = addBeam(0, 0, 6000, 0);
  setCantilever(b);
  AcArray<AcDbObjectId> pieces;
  // 0.5 off the beam: moved onto it.
  ASSERT_EQ(logic().BreakLiang(b, pts({AcGePoint3d(3000, 0.5, 0)}), pieces, 1), 1);
  ASSERT_EQ(pieces.length(), 2);
  EXPECT_FALSE(KxFun::ent::IsObjectValid(b));
  EXPECT_NEAR(length(pieces[0]), 3000, 1e-6);
  EXPECT_NEAR(length(pieces[1]), 3000, 1e-6);
  short ends;
  double sh, sl, eh, el;
  {
    BeamOpen p(pieces[0], AcDb::kForRead, __FILE__, __LINE__);
    p->GetXTinfo(ends, sh, sl, eh, el);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(sl, 1500);
    EXPECT_EQ(el, 0);
  }
  {
    BeamOpen p(pieces[1], AcDb::kForRead, __FILE__, __LINE__);
    p->GetXTinfo(ends, sh, sl, eh, el);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(sl, 0);
    EXPECT_EQ(el, 1600);
  }
}

TEST_F(Break, ShortOuterPiecesAreNotMadeAndFarPointsAreDropped) {
  AcDbObjectId b = addBeam(0, 0, 6000, 0);
  setCantilever(b);
  AcArray<AcDbObjectId> pieces;
  // 1.0 from the start: a first piece of exactly 1.0, not made; two far points both dropped.
  ASSERT_EQ(logic().BreakLiang(b, pts({AcGePoint3d(1, 0, 0), AcGePoint3d(2000, 50, 0), AcGePoint3d(4000, -50, 0)}), pieces, 1), 1);
  ASSERT_EQ(pieces.length(), 1);
  EXPECT_NEAR(length(pieces[0]), 5999, 1e-6);
  BeamOpen p(pieces[0], AcDb::kForRead, __FILE__, __LINE__);
  short ends;
  double sh, sl, eh, el;
  p->GetXTinfo(ends, sh, sl, eh, el);
  // The last of two pieces keeps only the end cantilever.
  EXPECT_EQ(ends, 2);
}

TEST_F(Break, NoPieceLongEnoughKeepsTheSource) {
  AcDbObjectId b = addBeam(0, 0, 1.5, 0);
  AcArray<AcDbObjectId> pieces;
  EXPECT_EQ(logic().BreakLiang(b, pts({AcGePoint3d(0.75, 0, 0)}), pieces, 1), 0);
  EXPECT_TRUE(pieces.isEmpty());
  EXPECT_TRUE(KxFun::ent::IsObjectValid(b));
}

TEST_F(Break, RebarsFollowThePiecesTheyLieOn) {
  AcDbObjectId b = addBeam(0, 0, 6000, 0), other = addBeam(1000, -3000, 1000, 3000);
  AcDbObjectId onPiece = addRebar(1000, 0), atBreak = addRebar(3000.5, 0);
  for (AcDbObjectId r : {onPiece, atBreak}) {
    ASSERT_EQ(logic().SetDJLiangIds(r, b, other), 1);
    ASSERT_EQ(logic().AddLiangDJLink(b, 1, r), 0);
    ASSERT_EQ(logic().AddLiangDJLink(other, 2, r), 0);
  }
  AcArray<AcDbObjectId> pieces;
  ASSERT_EQ(logic().BreakLiang(b, pts({AcGePoint3d(3000, 0, 0)}), pieces, 1), 1);
  ASSERT_EQ(pieces.length(), 2);
  AcArray<AcDbObjectId> first, second;
  ASSERT_EQ(logic().GetLiangDJLinks(pieces[0], first, second), 1);
  ASSERT_EQ(first.length(), 1);
  EXPECT_NE(first[0], onPiece);
  AcDbObjectId named;
  EXPECT_EQ(logic().GetDJLiangId(first[0], 1, named), 1);
  EXPECT_EQ(named, pieces[0]);
  EXPECT_EQ(logic().GetDJLiangId(first[0], 2, named), 1);
  EXPECT_EQ(named, other);
  first.setLogicalLength(0);
  ASSERT_EQ(logic().GetLiangDJLinks(pieces[1], first, second), 1);
  EXPECT_TRUE(first.isEmpty());
  // The other beam now lists both originals and the one copy; the sources keep their links.
  AcArray<AcDbObjectId> o1, o2;
  logic().GetLiangDJLinks(other, o1, o2);
  EXPECT_EQ(o2.length(), 3);
  // The source beam is erased, so the original rebar's first beam reads as gone.
  EXPECT_EQ(logic().GetDJLiangId(onPiece, 1, named), 0);
  EXPECT_TRUE(named.isNull());
}

TEST_F(Break, CrossingsOfLevelPlainBeamsOnly) {
  AcDbObjectId b = addBeam(0, 0, 6000, 0);
  AcDbObjectId sloped = addBeam(2000, -1000, 2000, 1000);
  {
    BeamOpen a(sloped, AcDb::kForWrite, __FILE__, __LINE__);
    a->SetXLiang(1);
  }
  AcArray<AcDbObjectId> cands;
  cands.append(sloped);
  EXPECT_EQ(logic().BreakLiangByCross(b, cands), 0);
  EXPECT_TRUE(KxFun::ent::IsObjectValid(b));
  AcDbObjectId cross = addBeam(4000, -1000, 4000, 1000);
  logic().BreakLiangByCrossAll(b);
  EXPECT_FALSE(KxFun::ent::IsObjectValid(b));
  EXPECT_TRUE(KxFun::ent::IsObjectValid(cross));
}

TEST_F(Break, AreaBreakSplitsBothAndRemovesTheirGroup) {
  AcDbObjectId a = addBeam(0, 0, 6000, 0), b = addBeam(3000, -3000, 3000, 3000);
  AcDbObjectId group;
  AcArray<AcDbObjectId> members;
  members.append(a);
  ASSERT_EQ(logic().GroupLiang(members, group), 1);
  AcArray<AcDbObjectId> beams;
  beams.append(a);
  beams.append(b);
  logic().BreakAreaLiang(beams);
  EXPECT_FALSE(KxFun::ent::IsObjectValid(a));
  EXPECT_FALSE(KxFun::ent::IsObjectValid(b));
  EXPECT_FALSE(GroupFun::IsGroupId(group) && KxFun::ent::IsObjectValid(group));
  AcArray<AcDbObjectId> all;
  logic().GetAllLiang(all, 1);
  EXPECT_EQ(all.length(), 4);
}

TEST_F(Break, AllBeamsByKindMask) {
  addBeam(0, 0, 1000, 0);
  addBeam<CKxAcQuanLiang>(0, 1000, 1000, 1000);
  addBeam<CKxAcGuoLiang>(0, 2000, 1000, 2000);
  AcArray<AcDbObjectId> ids;
  EXPECT_EQ(logic().GetAllLiang(ids, 3), 1);
  EXPECT_EQ(ids.length(), 2);
}

TEST_F(Break, UpdateLinksHandsRebarsToTheCarryingBeam) {
  AcDbObjectId old = addBeam(0, 0, 6000, 0);
  AcDbObjectId left = addBeam(0, 0, 3000, 0), right = addBeam(3000, 0, 6000, 0);
  AcDbObjectId r1 = addRebar(4000, 0), lost = addRebar(1000, 500);
  for (AcDbObjectId r : {r1, lost}) {
    logic().SetDJLiangIds(r, old, AcDbObjectId::kNull);
    logic().AddLiangDJLink(old, 1, r);
  }
  AcArray<AcDbObjectId> repl;
  repl.append(left);
  repl.append(right);
  EXPECT_EQ(logic().UpdateDJLinks(old, repl), 1);
  AcArray<AcDbObjectId> got;
  logic().GetLiangDJIds(right, 1, got);
  ASSERT_EQ(got.length(), 1);
  EXPECT_EQ(got[0], r1);
  got.setLogicalLength(0);
  logic().GetLiangDJIds(left, 1, got);
  EXPECT_TRUE(got.isEmpty());
  AcDbObjectId named;
  EXPECT_EQ(logic().GetDJLiangId(r1, 1, named), 1);
  EXPECT_EQ(named, right);
  EXPECT_EQ(logic().GetDJLiangId(lost, 1, named), 0);
}

}  // namespace
