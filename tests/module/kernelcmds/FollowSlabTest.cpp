// Beams following slabs, in the command form (the kernel's follow-slab command as the module
// registers it) and the operation form (the slot of the operation the kernel finds by kind):
// whole and split beams, the cantilever ends of the pieces, groups, refused pieces and lintels.
#include <map>

#include "KxAcEntBase/KxAcLiangKua.h"
#include "KxAcEntBase/KxAcLiangZZ.h"
#include "KxArxBase/KxFunEnt.h"
#include "KxLogicKernel/CmdName.h"
#include "KxLogicKernel/GenCommandManager.h"
#include "KxLogicKernel/GenCommandSBTG.h"
#include "KxLogicKernel/GjOp.h"
#include "KxLogicKernel/RegistOpSingle.h"
#include "KxLogicKernel/YvPubFun.h"
#include "KxWuboProjectArx/GroupFun.h"
#include "arx/db/Line.h"
#include "logic/CompLogicLiang.h"
#include "LoadedModule.h"

namespace {

using BeamOpen = TKxAcDbOpenAcTion<CKxAcLiang>;

// Values copied out of a beam, so that no beam stays open while a test runs further commands or
// erases it.
struct Piece {
  AcDbObjectId id;
  // x0 is the smaller value whichever way the beam was drawn.
  double x0, x1;
  int comId;
  double width;
  // Cantilever code: 3 is set for both ends, and after a cut the tests expect 1 on the first
  // piece, 2 on the last and 0 between them.
  short xt;
  double top;  // the given top (elevation mode 2)
  int mode;
};

class FollowSlab : public LoadedModule {
 protected:
  void SetUp() override {
    LoadedModule::SetUp();
    // The slabs touch at x = 6000 and x = 12000 and step down by 50 each. A beam near y = 0 that
    // crosses one of these edges is the case for cutting.
    a_ = slab(0, -3000, 6000, 3000, -50);
    b_ = slab(6000, -3000, 12000, 3000, -100);
    c_ = slab(12000, -3000, 18000, 3000, -150);
  }
  AcArray<AcDbObjectId> slabs(std::initializer_list<AcDbObjectId> l) {
    AcArray<AcDbObjectId> out;
    for (AcDbObjectId id : l) out.append(id);
    return out;
  }
  // The command form on one beam; the kernel's count of beams processed.
  int command(AcDbObjectId beamId, const AcArray<AcDbObjectId>& attach, int mode, int single) {
    auto* cmd = dynamic_cast<CGenCommandSBTG*>(CGenCommandManager::Instance()->GetCommand(CMD_NAME::GJOP_SBTG));
    EXPECT_NE(cmd, nullptr);
    // RunCommand gets only a name and ids, so the settings must already be on the manager's
    // command object. All three are set for each call, so that none is left over from another use.
    // A single of 1 means follow without cutting, 0 allows the cut.
    cmd->SetAttachObj(attach);
    cmd->SetLiangFollowBanDi(mode);
    cmd->SetSingleGJSBTG(single);
    AcArray<AcDbObjectId> one;
    one.append(beamId);
    return CGenCommandManager::Instance()->RunCommand(CMD_NAME::GJOP_SBTG, one, CStringArray());
  }
  // The operation form through the operation registered for the beam's kind.
  int operation(int kind, AcDbObjectId beamId, const AcArray<AcDbObjectId>& attach, int mode, int single,
                AcArray<AcDbObjectId>& result) {
    // The kind must fit the beam's component type, for example 27 for 101 or 29 for 105.
    CGjOp* op = CRegistOpSingle::GetMe(kind);
    EXPECT_NE(op, nullptr);
    // The result receives the beam's own id when it stays whole, or the ids of the pieces. Note
    // that DoSbtgImp takes it before the single flag, unlike this helper.
    return op->DoSbtgImp(beamId, attach, mode, result, single);
  }
  // The beams of the drawing from left to right.
  std::vector<Piece> beams() {
    AcArray<AcDbObjectId> ids;
    YvPubFun::GetObjsOfKey(&db_, CKxAcLiang::desc(), ids);
    std::vector<Piece> out;
    for (const AcDbObjectId& id : ids) {
      BeamOpen b(id, AcDb::kForRead, __FILE__, __LINE__);
      // The 0 after the width is a placeholder for xt, which is filled by GetXTinfo below.
      Piece p{id, std::min(b->GetBeginPoint().x, b->GetEndPoint().x), std::max(b->GetBeginPoint().x, b->GetEndPoint().x),
              b->GetComId(), b->GetWidth(), 0, b->GetStartDingbg(), b->GetBGMode()};
      double h = 0;
      // The four sizes are not needed, so they all go into the same throwaway variable.
      b->GetXTinfo(p.xt, h, h, h, h);
      out.push_back(p);
    }
    // Tests address the pieces by index, so the order must come from position and not from the
    // order in which the drawing returns them.
    std::sort(out.begin(), out.end(), [](const Piece& l, const Piece& r) { return l.x0 < r.x0; });
    return out;
  }
  AcDbObjectId withCantilevers(AcDbObjectId id) {
    BeamOpen b(id, AcDb::kForWrite, __FILE__, __LINE__);
    // The cantilever data and the type flag are set together. The flag is or-ed in so that the
    // other type bits survive.
    b->SetXTinfo(3, 300, 1500, 400, 1200);
    b->SetLiangType(b->GetLiangType() | CKxAcLiang::LT_XTLIANG);
    return id;
  }
  // Gives a null id for a beam without a group, which the tests use as the sign that it was not
  // grouped.
  AcDbObjectId groupOf(AcDbObjectId id) {
    AcDbObjectId g;
    GroupFun::GetGroup(id, g);
    return g;
  }
  AcDbObjectId a_, b_, c_;
};

TEST_F(FollowSlab, ABeamUnderOneSlabKeepsItsIdAndFollowsIt) {
  const AcDbObjectId id = beam(101, {1000, 0, 0}, {5000, 0, 0});
  // The beam runs from x = 1000 to 5000, wholly inside the first slab's 0 to 6000. The second slab
  // is offered as well but must cause no cut and lend no elevation.
  EXPECT_EQ(command(id, slabs({a_, b_}), 2, 0), 1);
  ASSERT_TRUE(KxFun::ent::IsObjectValid(id));
  const auto all = beams();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].mode, 2);
  EXPECT_DOUBLE_EQ(all[0].top, -50);

  AcArray<AcDbObjectId> result;
  // This one lies under the second slab, so the slab followed is chosen by position and not by its
  // place in the list.
  const AcDbObjectId other = beam(101, {7000, 0, 0}, {11000, 0, 0});
  EXPECT_EQ(operation(27, other, slabs({a_, b_}), 2, 0, result), 1);
  ASSERT_EQ(result.length(), 1);
  EXPECT_EQ(result[0], other);
}

TEST_F(FollowSlab, WithoutCuttingTheFirstChosenObjectIsFollowed) {
  const AcDbObjectId line = testkit::appendToModelSpace(db_, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
  struct Case {
    std::vector<AcDbObjectId> attach;
    int mode;
    int expectMode;
    double expectTop;
  };
  // In the second case the slab's top is -150 and its thickness 120, so the beam's top lands at
  // -270. In the third the list starts with a line, and the slab behind it is not tried instead.
  const Case cases[] = {
      {{b_, a_}, 2, 2, -100},  // a beam under two slabs follows the first chosen, whole
      {{c_}, 0, 2, -150 - 120},  // mode 0: its top to the slab's bottom
      {{line, a_}, 2, 0, 0},     // not a slab: nothing to take, the beam stays as it was
  };
  double y = 0;
  for (const Case& c : cases) {
    const AcDbObjectId id = beam(101, {3000, y, 0}, {15000, y, 0});
    // Steps of 100 keep the beams apart and still under the slabs, which reach from y = -3000 to
    // 3000.
    y += 100;
    AcArray<AcDbObjectId> attach;
    for (AcDbObjectId a : c.attach) attach.append(a);
    // The count is 1 in the line case too: it tells that the beam was handled, not that its
    // elevation changed.
    EXPECT_EQ(command(id, attach, c.mode, 1), 1);
    BeamOpen b(id, AcDb::kForRead, __FILE__, __LINE__);
    ASSERT_TRUE(b.IsOpen()) << "the beam is not cut";
    EXPECT_EQ(b->GetBGMode(), c.expectMode);
    EXPECT_DOUBLE_EQ(b->GetStartDingbg(), c.expectTop);
  }
}

// Both forms cut a beam under three slabs into three beams of its component, each at its own
// slab's top, with the cantilevers only at the two outer ends.
TEST_F(FollowSlab, AnOrdinaryBeamUnderThreeSlabsBecomesThreeInOneGroup) {
  for (int opForm = 0; opForm <= 1; ++opForm) {
    SCOPED_TRACE(opForm ? "operation form" : "command form");
    const AcDbObjectId id = withCantilevers(beam(102, {0, 0, 0}, {18000, 0, 0}));
    // Read before the cut, because the beam is erased by it.
    const double width = CCompLogicLiang::Instance()->GetWidth(id);
    AcArray<AcDbObjectId> result;
    // The command form reports only a count, so the result list stays empty in that pass and its
    // expected length below is 0.
    if (opForm) EXPECT_EQ(operation(27, id, slabs({a_, b_, c_}), 2, 0, result), 1);
    else EXPECT_EQ(command(id, slabs({a_, b_, c_}), 2, 0), 1);
    EXPECT_FALSE(KxFun::ent::IsObjectValid(id)) << "the cut beam is erased";
    const auto all = beams();
    ASSERT_EQ(all.size(), 3u);
    const double tops[] = {-50, -100, -150};
    // The uncut beam has code 3, both ends. The first piece keeps the start end (1), the last
    // keeps the far end (2), and the middle piece has none.
    const short ends[] = {1, 0, 2};
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_DOUBLE_EQ(all[i].x0, 6000.0 * i);
      EXPECT_DOUBLE_EQ(all[i].x1, 6000.0 * (i + 1));
      EXPECT_EQ(all[i].comId, testkit::ids::beam(102));
      EXPECT_DOUBLE_EQ(all[i].width, width);
      EXPECT_DOUBLE_EQ(all[i].top, tops[i]);
      EXPECT_EQ(all[i].xt, ends[i]) << "piece " << i;
      EXPECT_EQ(groupOf(all[i].id), groupOf(all[0].id));
    }
    // The comparison in the loop would also hold if no piece had a group, so the group itself must
    // be checked for null.
    EXPECT_FALSE(groupOf(all[0].id).isNull());
    EXPECT_EQ(result.length(), opForm ? 3 : 0);
    // beams() reads the whole drawing, so pieces left from the first pass would make the second
    // one count six.
    for (const Piece& p : all) KxFun::ent::Erase(p.id, true);
  }
}

TEST_F(FollowSlab, PiecesJoinTheGroupOfTheCutBeam) {
  const AcDbObjectId id = beam(101, {0, 0, 0}, {12000, 0, 0});
  // Lies at y = 5000, beyond the slabs' edge at 3000, and is not passed to the command. It is
  // there only to be the other member of the group.
  const AcDbObjectId next = beam(101, {12000, 5000, 0}, {18000, 5000, 0});
  AcArray<AcDbObjectId> pair;
  pair.append(id);
  pair.append(next);
  AcDbObjectId group;
  ASSERT_EQ(CCompLogicLiang::Instance()->GroupLiang(pair, group), 1);
  ASSERT_EQ(command(id, slabs({a_, b_}), 2, 0), 1);
  AcArray<AcDbObjectId> members;
  ASSERT_EQ(GroupFun::GetObjsInGroup(group, members), 1);
  // Two members, less the erased beam, plus its two pieces.
  EXPECT_EQ(members.length(), 3) << "the beam left, its two pieces joined";
  EXPECT_TRUE(members.contains(next));
}

TEST_F(FollowSlab, TheOperationFormJoinsPiecesThatMeetAtOneLevel) {
  // Covers the same area as the second slab but at the first slab's level. The second slab is
  // still in the drawing, yet it is not among the chosen ones and so has no say.
  const AcDbObjectId same = slab(6000, -3000, 12000, 3000, -50);
  const AcDbObjectId id = beam(101, {0, 0, 0}, {18000, 0, 0});
  AcArray<AcDbObjectId> result;
  ASSERT_EQ(operation(27, id, slabs({a_, same, c_}), 2, 0, result), 1);
  const auto all = beams();
  // The slab edges would give three pieces. The first two are both at -50 and meet at x = 6000, so
  // they become one beam from 0 to 12000, and the third stays separate at -150.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_DOUBLE_EQ(all[0].x1, 12000);
  EXPECT_DOUBLE_EQ(all[0].top, -50);
  EXPECT_DOUBLE_EQ(all[1].top, -150);
  EXPECT_EQ(result.length(), 2);
}

TEST_F(FollowSlab, OtherKindsAreCutButNotGrouped) {
  struct Case {
    int type, kind;
  } cases[] = {{105, 29}, {106, 28}, {111, 30}, {112, 31}};
  double y = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // From x = 3000 to 9000 the beam crosses the edge at 6000, which gives two pieces.
    const AcDbObjectId id = beam(c.type, {3000, y, 0}, {9000, y, 0});
    y += 200;
    AcArray<AcDbObjectId> result;
    ASSERT_EQ(operation(c.kind, id, slabs({a_, b_}), 2, 0, result), 1);
    ASSERT_EQ(result.length(), 2);
    EXPECT_FALSE(KxFun::ent::IsObjectValid(id));
    // The pieces are taken from the result list, since beams() would also return those of the
    // earlier cases.
    for (const AcDbObjectId& p : result) EXPECT_TRUE(groupOf(p).isNull());
  }
}

TEST_F(FollowSlab, ABeamWhosePiecesAreAllRefusedStays) {
  // Cut at x = 6000 into two pieces of 0.75, each too short to be a beam.
  const AcDbObjectId id = beam(101, {5999.25, 0, 0}, {6000.75, 0, 0});
  EXPECT_EQ(command(id, slabs({a_, b_}), 2, 0), 0);
  AcArray<AcDbObjectId> result;
  // The same beam can be used for the second form because the first form left it in place.
  EXPECT_EQ(operation(27, id, slabs({a_, b_}), 2, 0, result), 0);
  EXPECT_TRUE(result.isEmpty());
  EXPECT_TRUE(KxFun::ent::IsObjectValid(id));
  // A count of one shows that no refused piece was left behind in the drawing either.
  EXPECT_EQ(beams().size(), 1u);
}

// After the command, a multi-span beam whose spans no longer meet in elevation is split into
// multi-span beams of their own.
TEST_F(FollowSlab, AfterTheCommandASpanBeamIsSplitWhereItsElevationsPart) {
  // Takes the place of the third slab. The steps between neighbouring spans become 50 and 900, and
  // only the larger one is expected to part the beam.
  const AcDbObjectId deep = slab(12000, -3000, 18000, 3000, -1000);
  AcArray<AcDbObjectId> chain;
  for (double x : {0.0, 6000.0, 12000.0}) chain.append(beam(101, {x, 0, 0}, {x + 6000, 0, 0}));
  auto* zz = new CKxAcLiangZZ();
  // The spans are given the same ends as the beams, so that the span entity describes the chain it
  // is grouped with.
  for (double x : {0.0, 6000.0, 12000.0}) zz->AddKua(CKxAcLiangKua(AcGePoint3d(x, 0, 0), AcGePoint3d(x + 6000, 0, 0)));
  AcArray<AcDbObjectId> members = chain;
  members.append(testkit::appendToModelSpace(db_, zz));
  AcDbObjectId group;
  ASSERT_EQ(CCompLogicLiang::Instance()->GroupLiang(members, group), 1);

  auto* cmd = dynamic_cast<CGenCommandSBTG*>(CGenCommandManager::Instance()->GetCommand(CMD_NAME::GJOP_SBTG));
  // The command() helper runs a single beam. Here the three go through one run, so that the whole
  // chain has its new elevations when the group is examined.
  cmd->SetAttachObj(slabs({a_, b_, deep}));
  cmd->SetLiangFollowBanDi(2);
  cmd->SetSingleGJSBTG(0);
  // Each beam lies under exactly one of the chosen slabs, so none is cut and the ids in chain
  // remain valid for the lookups below.
  ASSERT_EQ(CGenCommandManager::Instance()->RunCommand(CMD_NAME::GJOP_SBTG, chain, CStringArray()), 3);
  const AcDbObjectId g0 = groupOf(chain[0]), g2 = groupOf(chain[2]);
  EXPECT_FALSE(g0.isNull());
  EXPECT_EQ(groupOf(chain[1]), g0) << "the first two still meet";
  EXPECT_NE(g2, g0) << "the third, a metre lower, is a beam of its own";
}

}  // namespace
