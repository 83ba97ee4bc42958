// Breaking beams at points and crossings, and the links of hanging rebars and decorations that
// follow the pieces; the model-space scan by kind and the group removal.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testkit/TestKit.h"

#include "KxAcEntBase/KxAcDiaoJin.h"
#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcLiangDerocate.h"
#include "KxAcEntBase/KxAcQuanLiang.h"
#include "KxArxBase/DataOP.h"
#include "KxArxBase/GUtilDb.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxFunEnt.h"
#include "KxLogicKernel/FloorEntityOps.h"
#include "KxLogicKernel/GeLineOpr.h"
#include "KxProjectDb/ProjectData.h"
#include "KxWuboProjectArx/GroupFun.h"
#include "arx/db/BlockTable.h"
#include "arx/db/Database.h"
#include "logic/CompLogicLiang.h"
#include "shell/KXLiangEnt.h"
#include "testkit/ProjectBuilder.h"

namespace {

using KXData_Im::CDataOP;
using testkit::ids::beam;
using BeamOpen = TKxAcDbOpenAcTion<CKxAcLiang>;

// Fixture with one fresh drawing per test. db_ is made the working database because the logic
// calls and the model-space iterator take no database argument, while the helpers append to db_
// directly.
class Break : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::loadProject();
    RegisterFloorEntityOps();
    acdbHostApplicationServices()->setWorkingDatabase(&db_);
  }
  void TearDown() override {
    // The working database is unset here because db_, a member, is destroyed only after TearDown;
    // otherwise the host services would be left pointing at a dead drawing.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    CProjectData::Instance().clear();
  }
  CCompLogicLiang& logic() { return *CCompLogicLiang::Instance(); }

  // The beam is given component 101, 500 high and 300 wide, whatever class T is. The tests here
  // leave bulge at 0, so they work on straight beams.
  template <class T = CKxAcLiang>
  AcDbObjectId addBeam(double x0, double y0, double x1, double y1, double bulge = 0) {
    auto* l = new T(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0), bulge);
    l->SetComId(beam(101));
    l->SetHeight(500);
    l->setWidth(300);
    return testkit::appendToModelSpace(db_, l);
  }
  // The rebar starts without links. A test has to write both directions itself: the beams the
  // rebar names, with SetDJLiangIds, and the rebar in each beam's list, with AddLiangDJLink.
  AcDbObjectId addRebar(double x, double y) {
    auto* r = new CKxAcDiaoJin();
    r->SetInsertPt(AcGePoint3d(x, y, 0));
    return testkit::appendToModelSpace(db_, r);
  }
  // Puts a cantilever on both ends: 3 is 1 for the start plus 2 for the end. The start gets 300
  // and 1500, the end 400 and 1600, so the checks can tell by the value which end a piece
  // inherited.
  void setCantilever(AcDbObjectId id) {
    BeamOpen b(id, AcDb::kForWrite, __FILE__, __LINE__);
    ASSERT_TRUE(b);
    b->SetXTinfo(3, 300, 1500, 400, 1600);
  }
  // Gives -1 when the id cannot be opened as a beam, so a length check fails instead of reading
  // through an empty pointer.
  double length(AcDbObjectId id) {
    BeamOpen b(id, AcDb::kForRead, __FILE__, __LINE__);
    return b ? b->GetLength() : -1;
  }
  // Links a decoration both ways: it holds the beam's handle, and the beam lists its id in slot 4.
  // x0..x1 is its own stretch, laidOn the stretch of beam it was laid on. It is appended first,
  // because it has no id to list before that.
  AcDbObjectId addDeco(AcDbObjectId on, double x0, double y0, double x1, double y1, const CGeBorder& laidOn) {
    auto* d = new CKxAcLiangDerocate();
    d->SetBorder(CGeBorder(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0)));
    d->SetLiangbrd(laidOn);
    d->SetLianghd(on.handle());
    AcDbObjectId id = testkit::appendToModelSpace(db_, d);
    AcArray<AcDbObjectId> decos;
    logic().GetLiangDecoLinks(on, decos);
    decos.append(id);
    CDataOP data(CCompLogicLiang::kLiangLinkKey, &db_);
    // The beam's link data is read before slot 4 is replaced, so that writing it back keeps the
    // rebar lists held under the same key.
    data.GetDataFromObj(on);
    data.SetObjIdArr(4, decos);
    EXPECT_EQ(data.SetDataToObj(on), 0);
    return id;
  }
  // Every live entity of model space.
  std::vector<AcDbObjectId> modelSpace() {
    std::vector<AcDbObjectId> out;
    std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator());
    for (it->start(); !it->done(); it->step()) {
      AcDbObjectId id;
      if (it->getEntityId(id) == Acad::eOk) out.push_back(id);
    }
    return out;
  }
  // Ids are collected before the first erase, so erasing does not disturb the iteration. Tests
  // that loop over cases need this, since count and linkedToErased scan the whole model space and
  // would see what an earlier case left.
  void eraseAll() {
    for (AcDbObjectId id : modelSpace()) KxFun::ent::Erase(id, true);
  }
  // Counts by class: an entity that cannot be opened as T leaves e empty and is passed over.
  template <class T>
  int count() {
    int n = 0;
    for (AcDbObjectId id : modelSpace()) {
      TKxAcDbOpenAcTion<T> e(id, AcDb::kForRead, __FILE__, __LINE__);
      if (e) ++n;
    }
    return n;
  }
  // The live rebars and decorations that name an erased beam, and the live beams that list an
  // erased rebar or decoration.
  int linkedToErased() {
    // Tries each entity as a rebar, then as a decoration, then as a beam, and counts every stale
    // link rather than every entity. The inner braces close one attempt before the same id is
    // opened again.
    int n = 0;
    for (AcDbObjectId id : modelSpace()) {
      {
        TKxAcDbOpenAcTion<CKxAcDiaoJin> r(id, AcDb::kForRead, __FILE__, __LINE__);
        if (r) {
          CDataOP data(CCompLogicLiang::kDJLinkKey, &db_);
          data.GetDataFromObj(r.get());
          // A rebar names up to two beams, one in each slot. An empty slot is no link; only a
          // filled one whose beam is erased counts.
          for (int slot = 1; slot <= 2; ++slot) {
            const AcDbObjectId b = data.GetObjId(slot);
            if (!b.isNull() && !KxFun::ent::IsObjectValid(b)) ++n;
          }
          continue;
        }
      }
      {
        TKxAcDbOpenAcTion<CKxAcLiangDerocate> d(id, AcDb::kForRead, __FILE__, __LINE__);
        if (d) {
          AcDbObjectId b;
          // A decoration names its beam by handle, so the link is stale both when the handle
          // resolves to nothing and when it resolves to an erased beam. A null handle is no link.
          if (!d->GetLianghd().isNull() && (db_.getAcDbObjectId(b, false, d->GetLianghd()) != Acad::eOk || !KxFun::ent::IsObjectValid(b))) ++n;
          continue;
        }
      }
      BeamOpen b(id, AcDb::kForRead, __FILE__, __LINE__);
      if (!b) continue;
      CDataOP data(CCompLogicLiang::kLiangLinkKey, &db_);
      if (!data.GetDataFromObj(b.get())) continue;
      // Slots 1 and 2 are the rebar lists, and 4 is the decoration list that addDeco writes.
      for (int slot : {1, 2, 4}) {
        AcArray<AcDbObjectId> ids;
        data.GetObjIdArr(slot, ids);
        for (AcDbObjectId x : ids)
          if (!KxFun::ent::IsObjectValid(x)) ++n;
      }
    }
    return n;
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
  // An empty point list is a success with nothing to do: the result is 1, yet no pieces are
  // reported and the source stays.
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
    // The source's 3 is shared out: the first piece keeps 1 with the start length 1500, the second
    // 2 with the end length 1600. The side at the break has no cantilever, so its length reads 0.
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
  // Points 50 off the beam are dropped, whereas one 0.5 off was moved onto it in the test before.
  // Only the break at 1 remains, giving 0..1, which is not made, and 1..6000, which is 5999 long.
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
  // Halving 1.5 gives two pieces of 0.75, both too short to be made. The result is 0 and the
  // source must survive, or the beam would vanish with nothing in its place.
  EXPECT_EQ(logic().BreakLiang(b, pts({AcGePoint3d(0.75, 0, 0)}), pieces, 1), 0);
  EXPECT_TRUE(pieces.isEmpty());
  EXPECT_TRUE(KxFun::ent::IsObjectValid(b));
}

TEST_F(Break, RebarsFollowThePiecesTheyLieOn) {
  AcDbObjectId b = addBeam(0, 0, 6000, 0), other = addBeam(1000, -3000, 1000, 3000);
  // The second rebar sits 0.5 past the break at 3000, too close to it for either piece to take.
  AcDbObjectId onPiece = addRebar(1000, 0), atBreak = addRebar(3000.5, 0);
  for (AcDbObjectId r : {onPiece, atBreak}) {
    // The rebar names b in slot 1 and other in slot 2, and each beam lists it under the same
    // number. Success is 1 from SetDJLiangIds but 0 from AddLiangDJLink.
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
  const AcDbObjectId copied = first[0];
  EXPECT_NE(copied, onPiece);
  AcDbObjectId named;
  EXPECT_EQ(logic().GetDJLiangId(first[0], 1, named), 1);
  EXPECT_EQ(named, pieces[0]);
  EXPECT_EQ(logic().GetDJLiangId(first[0], 2, named), 1);
  EXPECT_EQ(named, other);
  // Emptied before reuse, so that the first piece's rebar cannot be taken for one of the second
  // piece.
  first.setLogicalLength(0);
  ASSERT_EQ(logic().GetLiangDJLinks(pieces[1], first, second), 1);
  EXPECT_TRUE(first.isEmpty());
  // The copied original goes with the erased source, so nothing is counted twice; the rebar at
  // the break point, which no piece took, stays but no longer names the erased beam.
  EXPECT_FALSE(KxFun::ent::IsObjectValid(onPiece));
  ASSERT_TRUE(KxFun::ent::IsObjectValid(atBreak));
  EXPECT_EQ(logic().GetDJLiangId(atBreak, 1, named), 0);
  EXPECT_EQ(logic().GetDJLiangId(atBreak, 2, named), 1);
  EXPECT_EQ(named, other);
  AcArray<AcDbObjectId> o1, o2;
  logic().GetLiangDJLinks(other, o1, o2);
  // The crossing beam listed two rebars before the break and still does: the copy has taken the
  // place of the erased original, and the one at the break was left alone.
  EXPECT_EQ(o2.length(), 2);
  EXPECT_TRUE(o2.contains(atBreak) && o2.contains(copied));
  EXPECT_EQ(linkedToErased(), 0);
}

// After a break, whether the source is erased at once or at the end of an area break: every
// rebar and decoration of the drawing names only live beams, and each stretch of beam carries
// one decoration, not the original beside its copy.
TEST_F(Break, NothingStaysLinkedToTheErasedSource) {
  for (int area = 0; area <= 1; ++area) {
    SCOPED_TRACE(area ? "area break" : "break at a point");
    AcDbObjectId b = addBeam(0, 10000 * area, 6000, 10000 * area);
    // The crossing beam meets b at 3000, the same place as the explicit point of the other round,
    // so both ways of breaking give the same two pieces.
    AcDbObjectId cross = area ? addBeam(3000, 10000 * area - 3000, 3000, 10000 * area + 3000) : AcDbObjectId::kNull;
    AcDbObjectId r = addRebar(1000, 10000 * area);
    logic().SetDJLiangIds(r, b, AcDbObjectId::kNull);
    logic().AddLiangDJLink(b, 1, r);
    // Laid on the whole beam with its centre at 4500, so it belongs to the second piece, while the
    // rebar at 1000 belongs to the first.
    AcDbObjectId d = addDeco(b, 4000, 10000 * area, 5000, 10000 * area, CGeLineOpr::CreateBorder(b));
    if (area) {
      logic().BreakAreaLiang(AcArray<AcDbObjectId>{b, cross});
    } else {
      AcArray<AcDbObjectId> pieces;
      ASSERT_EQ(logic().BreakLiang(b, pts({AcGePoint3d(3000, 0, 0)}), pieces, 1), 1);
    }
    EXPECT_FALSE(KxFun::ent::IsObjectValid(b));
    EXPECT_FALSE(KxFun::ent::IsObjectValid(r));
    EXPECT_FALSE(KxFun::ent::IsObjectValid(d));
    EXPECT_EQ(linkedToErased(), 0);
    EXPECT_EQ(count<CKxAcDiaoJin>(), 1);
    EXPECT_EQ(count<CKxAcLiangDerocate>(), 1);
    eraseAll();
  }
}

// Which piece a decoration goes with, by the stretch it was laid on and where its centre lies.
TEST_F(Break, DecorationsGoWithThePieceTheyLieOn) {
  struct Case {
    const char* name;
    double x0, x1;       // the decoration's own stretch
    double lay0, lay1;   // the stretch it was laid on
    int piece;           // the piece that lists its copy; -1 none
  };
  // For a decoration laid on the whole beam the centre decides: 2000..4200 has its centre at 3100
  // and goes to the second piece. One laid on a shorter stretch needs a piece holding that
  // stretch: 3200..5800 fits in 3000..6000, but 2000..4000 fits in neither piece.
  const Case cases[] = {
      {"laid on the whole beam, centre on the first piece", 500, 1500, 0, 6000, 0},
      {"laid on the whole beam, centre on the second piece", 4000, 5000, 0, 6000, 1},
      {"laid on the whole beam, across the break", 2000, 4200, 0, 6000, 1},
      {"laid on a stretch of the second piece", 3500, 4500, 3200, 5800, 1},
      {"laid on a stretch across the break", 2500, 3300, 2000, 4000, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbObjectId b = addBeam(0, 0, 6000, 0);
    AcDbObjectId d = addDeco(b, c.x0, 0, c.x1, 0, CGeBorder(AcGePoint3d(c.lay0, 0, 0), AcGePoint3d(c.lay1, 0, 0)));
    AcArray<AcDbObjectId> pieces;
    ASSERT_EQ(logic().BreakLiang(b, pts({AcGePoint3d(3000, 0, 0)}), pieces, 1), 1);
    ASSERT_EQ(pieces.length(), 2);
    for (int i = 0; i < 2; ++i) {
      AcArray<AcDbObjectId> decos;
      logic().GetLiangDecoLinks(pieces[i], decos);
      ASSERT_EQ(decos.length(), i == c.piece ? 1 : 0) << "piece " << i;
      if (decos.isEmpty()) continue;
      TKxAcDbOpenAcTion<CKxAcLiangDerocate> copy(decos[0], AcDb::kForRead, __FILE__, __LINE__);
      ASSERT_TRUE(copy);
      EXPECT_EQ(copy->GetLianghd(), pieces[i].handle());
      // Its stretch is one the piece holds, so a later break hands it on the same way.
      EXPECT_TRUE(CGeLineOpr::CreateBorder(pieces[i]).IsBorderOn(copy->GetLiangbrd(), 1.0));
    }
    // The original is erased only when a piece took a copy. In the -1 case it stays, and the next
    // check requires that it no longer names the erased beam.
    EXPECT_EQ(KxFun::ent::IsObjectValid(d) != 0, c.piece < 0);
    EXPECT_EQ(linkedToErased(), 0);
    eraseAll();
  }
}

// A sloped piece takes the beam's elevation at its own ends, as tops or as bottoms, whichever
// the beam's elevations are; the flat beam's pieces keep its elevation.
TEST_F(Break, SlopedPiecesTakeTheElevationAtTheirEnds) {
  struct Case {
    int comType;
    double z1, z2;
  };
  const Case cases[] = {{101, 3000, 3600}, {104, -1500, -900}, {101, 3000, 3000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.comType);
    AcDbObjectId b = addBeam(0, 0, 6000, 0);
    {
      BeamOpen e(b, AcDb::kForWrite, __FILE__, __LINE__);
      ASSERT_TRUE(e->SetComId(beam(c.comType)));
    }
    logic().SetBG(b, const_cast<double&>(c.z1), const_cast<double&>(c.z2));
    AcArray<AcDbObjectId> pieces;
    ASSERT_EQ(logic().BreakLiang(b, pts({AcGePoint3d(2000, 0, 0), AcGePoint3d(4500, 0, 0)}), pieces, 1), 1);
    ASSERT_EQ(pieces.length(), 3);
    const double at[] = {0, 2000, 4500, 6000};
    for (int i = 0; i < 3; ++i) {
      double s = 0, e = 0;
      ASSERT_EQ(logic().GetBG(pieces[i], s, e), 1);
      // Elevation runs linearly along the source. From 3000 to 3600 over 6000, the breaks at 2000
      // and 4500 lie at 3200 and 3450, so neighbouring pieces meet at the same height.
      EXPECT_NEAR(s, c.z1 + (c.z2 - c.z1) * at[i] / 6000, 1e-6) << "piece " << i;
      EXPECT_NEAR(e, c.z1 + (c.z2 - c.z1) * at[i + 1] / 6000, 1e-6) << "piece " << i;
    }
    eraseAll();
  }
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
  // The only candidate crosses b at 2000 but is marked sloped, so no crossing counts and b is left
  // whole.
  EXPECT_EQ(logic().BreakLiangByCross(b, cands), 0);
  EXPECT_TRUE(KxFun::ent::IsObjectValid(b));
  AcDbObjectId cross = addBeam(4000, -1000, 4000, 1000);
  // This call is given no candidates and has to find the level beam at 4000 by itself. Only b is
  // broken; the beam crossing it stays whole, unlike in an area break.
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
  // Only a was in the group. Either outcome passes: the id is no longer a group, or the group
  // object is erased.
  EXPECT_FALSE(GroupFun::IsGroupId(group) && KxFun::ent::IsObjectValid(group));
  AcArray<AcDbObjectId> all;
  logic().GetAllLiang(all, 1);
  // Each beam is cut at (3000, 0) into two, which makes four plain beams with both sources gone.
  EXPECT_EQ(all.length(), 4);
}

TEST_F(Break, AllBeamsByKindMask) {
  addBeam(0, 0, 1000, 0);
  addBeam<CKxAcQuanLiang>(0, 1000, 1000, 1000);
  addBeam<CKxAcGuoLiang>(0, 2000, 1000, 2000);
  AcArray<AcDbObjectId> ids;
  // The mask 3 has two bits set, and two of the three kinds come back.
  EXPECT_EQ(logic().GetAllLiang(ids, 3), 1);
  EXPECT_EQ(ids.length(), 2);
}

TEST_F(Break, UpdateLinksHandsRebarsToTheCarryingBeam) {
  AcDbObjectId old = addBeam(0, 0, 6000, 0);
  AcDbObjectId left = addBeam(0, 0, 3000, 0), right = addBeam(3000, 0, 6000, 0);
  // r1 lies on the right half only, while lost is 500 away from both halves.
  AcDbObjectId r1 = addRebar(4000, 0), lost = addRebar(1000, 500);
  for (AcDbObjectId r : {r1, lost}) {
    logic().SetDJLiangIds(r, old, AcDbObjectId::kNull);
    logic().AddLiangDJLink(old, 1, r);
  }
  AcArray<AcDbObjectId> repl;
  repl.append(left);
  repl.append(right);
  // Nothing is broken here: old stays in the drawing and its rebars are handed over by position.
  // The result is 1 even though one rebar finds no beam.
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
  // A rebar that no replacement carries loses its beam name instead of keeping the old one, so
  // asking for it gives 0.
  EXPECT_EQ(logic().GetDJLiangId(lost, 1, named), 0);
}

}  // namespace
