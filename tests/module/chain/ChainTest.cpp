// Border chains and bend flags of the beam logic: ordering beams into arc and straight chains,
// aligning and reversing chains, locating points on them, bend flags at the joints, the flag and
// stored-end setters, the pair tests, plan length and the clone with its stored record.
#include <gtest/gtest.h>

#include "testkit/TestKit.h"

#include <cmath>
#include <vector>

#include "KxAcEntBase/KxAcLiang.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxFunEnt.h"
#include "KxLogicKernel/FloorEntityOps.h"
#include "KxProjectDb/ProjectData.h"
#include "arx/db/BlockTable.h"
#include "arx/db/Database.h"
#include "arx/db/Line.h"
#include "logic/CompLogicLiang.h"
#include "shell/KXLiangEnt.h"
#include "testkit/ProjectBuilder.h"

namespace {

using testkit::ids::beam;
using BeamOpen = TKxAcDbOpenAcTion<CKxAcLiang>;

constexpr double kPi = 3.14159265358979323846;
constexpr double kTol = 1e-6;
double rad(double deg) { return deg * kPi / 180; }

class Chain : public ::testing::Test {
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

  AcDbObjectId addBeam(AcGePoint3d b, AcGePoint3d e, double bulge = 0, int lz = 0, int rz = 0) {
    auto* l = new CKxAcLiang(b, e, bulge);
    EXPECT_TRUE(l->SetComId(beam(101)));
    l->SetHeight(500);
    l->setWidth(300);
    l->SetLZLiang(lz);
    l->SetRZLiang(rz);
    return testkit::appendToModelSpace(db_, l);
  }
  AcDbObjectId addBeam(double x0, double y0, double x1, double y1, int lz = 0, int rz = 0) {
    return addBeam(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0), 0, lz, rz);
  }
  // An arc piece of the circle of radius r about c whose middle lies at polar angle midDeg,
  // sweeping halfDeg either side; drawn clockwise when cw.
  AcDbObjectId addArc(AcGePoint3d c, double r, double midDeg, double halfDeg, bool cw) {
    const double a0 = rad(midDeg - halfDeg), a1 = rad(midDeg + halfDeg);
    const AcGePoint3d p0(c.x + r * std::cos(a0), c.y + r * std::sin(a0), 0), p1(c.x + r * std::cos(a1), c.y + r * std::sin(a1), 0);
    const double bulge = std::tan(rad(2 * halfDeg) / 4);
    return cw ? addBeam(p1, p0, -bulge) : addBeam(p0, p1, bulge);
  }
  AcDbObjectId addLine() { return testkit::appendToModelSpace(db_, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0))); }

  struct Flags {
    int lz, rz;
  };
  Flags flags(AcDbObjectId id) {
    BeamOpen b(id, AcDb::kForRead, __FILE__, __LINE__);
    EXPECT_TRUE(b);
    return b ? Flags{b->IsLZLiang(), b->IsRZLiang()} : Flags{-1, -1};
  }
  AcGePoint3d begin(AcDbObjectId id) {
    BeamOpen b(id, AcDb::kForRead, __FILE__, __LINE__);
    return b ? b->GetBeginPoint() : AcGePoint3d(-1e9, -1e9, 0);
  }
  void setExplicitBG(AcDbObjectId id, double s, double e) {
    CKXLiangEnt r;
    ASSERT_TRUE(r.GetFromLiang(id));
    r.m_bFollowCom = 0;
    r.m_dStartBG = s;
    r.m_dEndBG = e;
    r.SetToLiang(id);
  }
  CKXLiangEnt record(AcDbObjectId id) {
    CKXLiangEnt r;
    EXPECT_TRUE(r.GetFromLiang(id));
    return r;
  }
  static AcArray<AcDbObjectId> list(std::initializer_list<AcDbObjectId> ids) {
    AcArray<AcDbObjectId> out;
    for (AcDbObjectId id : ids) out.append(id);
    return out;
  }
  std::vector<AcDbObjectId> order(const CArray<CGeBorder>& chain) {
    std::vector<AcDbObjectId> out;
    for (int i = 0; i < chain.GetSize(); ++i) out.push_back(chain[i].GetAttachObj());
    return out;
  }
  // Each border ends where the next one begins.
  static void expectJoined(const CArray<CGeBorder>& chain) {
    for (int i = 1; i < chain.GetSize(); ++i)
      EXPECT_LT(chain[i - 1].GetPointEnd().distanceTo(chain[i].GetPointBegin()), 1e-6) << "joint " << i;
  }

  AcDbDatabase db_;
};

TEST_F(Chain, SortOfNoBeamsLeavesTheChainAndAppendsOtherwise) {
  CArray<CGeBorder> chain;
  chain.Add(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  logic().SortLiang(AcArray<AcDbObjectId>(), chain);
  logic().SortLiang(list({addLine(), AcDbObjectId()}), chain);
  EXPECT_EQ(chain.GetSize(), 1);

  const AcDbObjectId a = addBeam(0, 0, 3000, 0), b = addBeam(3000, 0, 6000, 0);
  logic().SortLiang(list({b, addLine(), a}), chain);
  ASSERT_EQ(chain.GetSize(), 3);  // appended after the border that was there
  EXPECT_EQ(order(chain)[1], a);
  EXPECT_EQ(order(chain)[2], b);
}

TEST_F(Chain, SingleClockwiseArcRunsCounterClockwiseAgainstItsBeam) {
  const AcDbObjectId id = addArc(AcGePoint3d(0, 0, 0), 1000, 90, 45, true);
  CArray<CGeBorder> chain;
  logic().SortLiang(list({id}), chain);
  ASSERT_EQ(chain.GetSize(), 1);
  BeamOpen b(id, AcDb::kForRead, __FILE__, __LINE__);
  EXPECT_LT(chain[0].GetPointBegin().distanceTo(b->GetEndPoint()), kTol);
  EXPECT_NEAR(chain[0].GetBulge(), -b->getBulgeAt(0), kTol);
  EXPECT_GT(chain[0].GetBulge(), 0);
  EXPECT_EQ(chain[0].GetTag1(), 1);
}

// The chain starts after the widest gap between pieces, whatever the input order and the
// drawing sense of each piece; every border comes out counter-clockwise and joined.
TEST_F(Chain, ArcChainStartsAfterTheWidestGap) {
  struct Case {
    std::vector<double> mids;      // input order
    std::vector<bool> clockwise;   // drawing sense per input
    std::vector<int> expected;     // indices into mids, chain order
  } cases[] = {
      {{10, 350, 30}, {false, true, false}, {1, 0, 2}},
      {{350, 10, 30}, {true, true, true}, {0, 1, 2}},
      {{220, 10, 240, 200}, {false, false, true, false}, {3, 0, 2, 1}},
  };
  for (const Case& c : cases) {
    std::vector<AcDbObjectId> ids;
    AcArray<AcDbObjectId> in;
    for (size_t i = 0; i < c.mids.size(); ++i) {
      ids.push_back(addArc(AcGePoint3d(500, -200, 0), 5000, c.mids[i], 10, c.clockwise[i]));
      in.append(ids.back());
    }
    CArray<CGeBorder> chain;
    logic().SortLiang(in, chain);
    ASSERT_EQ(chain.GetSize(), static_cast<INT_PTR>(c.expected.size()));
    for (size_t k = 0; k < c.expected.size(); ++k) {
      EXPECT_EQ(chain[k].GetAttachObj(), ids[c.expected[k]]) << c.mids[0] << " position " << k;
      EXPECT_GT(chain[k].GetBulge(), 0);
      EXPECT_EQ(chain[k].GetTag1(), c.clockwise[c.expected[k]] ? 1 : 0);
    }
  }
}

// Near-vertical runs read bottom to top, any other run left to right; a beam drawn the other way
// gets tag 1 and its border runs with the chain.
TEST_F(Chain, StraightChainFollowsTheCanonicalDirection) {
  struct Case {
    double angleDeg;
    std::vector<double> starts;   // positions along the line, in input order
    std::vector<bool> backwards;  // drawn against the canonical direction
  } cases[] = {
      {95, {0, 3000, 6000}, {false, true, false}},  // within 10 degrees of Y: by increasing y
      {265, {6000, 0, 3000}, {true, false, false}},
      {45, {3000, 0, 6000}, {true, false, true}},   // by increasing x, whichever way the first runs
      {225, {0, 6000, 3000}, {false, true, false}},
  };
  for (const Case& c : cases) {
    const AcGeVector3d d(std::cos(rad(c.angleDeg)), std::sin(rad(c.angleDeg)), 0);
    // The canonical direction: +y near the Y axis, else +x.
    const AcGeVector3d u = std::fabs(d.x) < std::sin(rad(10)) ? (d.y < 0 ? -d : d) : (d.x < 0 ? -d : d);
    AcArray<AcDbObjectId> in;
    for (size_t i = 0; i < c.starts.size(); ++i) {
      const AcGePoint3d p = AcGePoint3d(100, 100, 0) + u * c.starts[i], q = p + u * 3000;
      in.append(c.backwards[i] ? addBeam(q, p) : addBeam(p, q));
    }
    CArray<CGeBorder> chain;
    logic().SortLiang(in, chain);
    ASSERT_EQ(chain.GetSize(), 3);
    expectJoined(chain);
    for (int k = 0; k < 3; ++k) {
      const AcGeVector3d dir = chain[k].GetPointEnd() - chain[k].GetPointBegin();
      EXPECT_GT(dir.dotProduct(u), 0) << c.angleDeg;
      const int input = in.find(chain[k].GetAttachObj());
      EXPECT_EQ(chain[k].GetTag1(), c.backwards[input] ? 1 : 0) << c.angleDeg << " position " << k;
      if (k > 0) {
        EXPECT_GT((chain[k].GetPointBegin() - chain[k - 1].GetPointBegin()).dotProduct(u), 0);
      }
    }
  }
}

TEST_F(Chain, BeamAtExactlyNinetyDegreesRunsAgainst) {
  const AcDbObjectId a = addBeam(0, 0, 3000, 0), up = addBeam(4000, 0, 4000, 2000), down = addBeam(5000, 2000, 5000, 0);
  CArray<CGeBorder> chain;
  logic().SortLiang(list({a, up, down}), chain);
  ASSERT_EQ(chain.GetSize(), 3);
  EXPECT_EQ(chain[0].GetTag1(), 0);
  EXPECT_EQ(chain[1].GetTag1(), 1);
  EXPECT_EQ(chain[2].GetTag1(), 1);
}

TEST_F(Chain, MatchReversesAChainWhoseFirstBorderRunsAgainstItsBeam) {
  const AcDbObjectId a = addBeam(3000, 0, 0, 0), b = addBeam(3000, 0, 6000, 0), c = addBeam(6000, 0, 9000, 0);
  CArray<CGeBorder> chain;
  logic().SortLiang(list({a, b, c}), chain);
  const CArray<CGeBorder> before = chain;
  int reversed = -1;
  EXPECT_EQ(logic().MatchBorder2Liang(chain, reversed), 1);
  EXPECT_EQ(reversed, 1);
  ASSERT_EQ(chain.GetSize(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(chain[i].GetAttachObj(), before[2 - i].GetAttachObj());
    EXPECT_LT(chain[i].GetPointBegin().distanceTo(before[2 - i].GetPointEnd()), kTol);
    EXPECT_EQ(chain[i].GetTag1(), before[2 - i].GetTag1());
  }
  expectJoined(chain);

  // Matching again finds the first border (c's, reversed) still against c: back to the original.
  EXPECT_EQ(logic().MatchBorder2Liang(chain, reversed), 1);
  EXPECT_EQ(reversed, 1);
  EXPECT_LT(chain[0].GetPointBegin().distanceTo(before[0].GetPointBegin()), kTol);

  CArray<CGeBorder> straight;
  logic().SortLiang(list({b, c}), straight);
  EXPECT_EQ(logic().MatchBorder2Liang(straight, reversed), 1);
  EXPECT_EQ(reversed, 0);
  EXPECT_EQ(straight[0].GetAttachObj(), b);

  CArray<CGeBorder> empty, stray;
  EXPECT_EQ(logic().MatchBorder2Liang(empty, reversed), 0);
  stray.Add(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), 0, addLine()));
  EXPECT_EQ(logic().MatchBorder2Liang(stray, reversed), 0);
  EXPECT_EQ(reversed, 0);
}

// b is drawn against the chain with its bend at the joint with a recorded as RZ at its end;
// after the reversal b runs with the chain, carries the bend as LZ and has its stored ends swapped.
TEST_F(Chain, ReverseTurnsBeamsWithTheirFlagsAndStoredEnds) {
  const AcDbObjectId a = addBeam(0, 0, 3000, 0, 0, 1), b = addBeam(6000, 0, 3000, 0, 0, 1), c = addBeam(6000, 0, 9000, 0);
  setExplicitBG(b, 3100, 2800);
  CArray<CGeBorder> chain;
  logic().SortLiang(list({a, b, c}), chain);
  ASSERT_EQ(logic().ReverseLiang(chain), 1);
  for (int i = 0; i < 3; ++i) EXPECT_LT(begin(chain[i].GetAttachObj()).distanceTo(chain[i].GetPointBegin()), kTol);
  EXPECT_EQ(flags(a).rz, 1);
  EXPECT_EQ(flags(b).lz, 1);
  EXPECT_EQ(flags(b).rz, 0);
  EXPECT_EQ(flags(c).lz, 0);
  const CKXLiangEnt r = record(b);
  EXPECT_NEAR(r.m_dStartBG, 2800, kTol);
  EXPECT_NEAR(r.m_dEndBG, 3100, kTol);
}

TEST_F(Chain, ReverseRefusesFlagsThatFitNeitherWay) {
  // The chain's first point has no bend, so a first beam bent at both ends fits neither way.
  const AcDbObjectId a = addBeam(3000, 0, 0, 0, 1, 1), b = addBeam(3000, 0, 6000, 0);
  CArray<CGeBorder> chain;
  logic().SortLiang(list({a, b}), chain);
  EXPECT_EQ(logic().ReverseLiang(chain), 0);
  EXPECT_LT(begin(a).distanceTo(AcGePoint3d(3000, 0, 0)), kTol);
  EXPECT_EQ(flags(a).lz, 1);
  EXPECT_EQ(flags(a).rz, 1);

  // A beam that is gone stops the reversal after the beams before it were turned.
  const AcDbObjectId p = addBeam(3000, 0, 0, 0), q = addBeam(3000, 0, 6000, 0);
  CArray<CGeBorder> partial;
  logic().SortLiang(list({p, q}), partial);
  {
    BeamOpen gone(q, AcDb::kForWrite, __FILE__, __LINE__);
    gone->erase();
  }
  EXPECT_EQ(logic().ReverseLiang(partial), 0);
  EXPECT_LT(begin(p).distanceTo(AcGePoint3d(0, 0, 0)), kTol);
}

TEST(ChainLocate, PointsAtJointsEndsAndInsideBorders) {
  CArray<CGeBorder> chain;
  for (int i = 0; i < 3; ++i) chain.Add(CGeBorder(AcGePoint3d(1000 * i, 0, 0), AcGePoint3d(1000 * (i + 1), 0, 0)));
  struct Case {
    AcGePoint3d p;
    int result, before, after;
    AcGePoint3d snapped;
  } cases[] = {
      {{0.5, 0.5, 0}, 1, -1, 0, {0, 0, 0}},            // the chain's first point
      {{2000.5, -0.5, 0}, 1, 1, 2, {2000, 0, 0}},      // joint of borders 1 and 2
      {{2500, 0, 0}, 0, 2, -1, {2500, 0, 0}},          // inside border 2: not snapped
      {{2999.9, 0.1, 0}, 1, 2, -1, {3000, 0, 0}},      // the chain's last point
      {{1500, 200, 0}, 0, -1, -1, {1500, 200, 0}},     // off the chain
      {{2001, 0, 0}, 0, 2, -1, {2001, 0, 0}},          // exactly tol from a joint: strict, no snap
  };
  for (const Case& c : cases) {
    AcGePoint3d p = c.p;
    int before = 99, after = 99;
    EXPECT_EQ(CCompLogicLiang::Instance()->LocatePointOnChain(chain, p, before, after, 1.0), c.result) << c.p.x;
    EXPECT_EQ(before, c.before) << c.p.x;
    EXPECT_EQ(after, c.after) << c.p.x;
    EXPECT_LT(p.distanceTo(c.snapped), kTol) << c.p.x;
  }
  CArray<CGeBorder> empty;
  AcGePoint3d p(0, 0, 0);
  int before = 0, after = 0;
  EXPECT_EQ(CCompLogicLiang::Instance()->LocatePointOnChain(empty, p, before, after, 1.0), 0);
  EXPECT_EQ(before, -1);
  EXPECT_EQ(after, -1);
}

TEST_F(Chain, FindBorderOfObjGivesTheFirstIndex) {
  const AcDbObjectId a = addBeam(0, 0, 3000, 0), b = addBeam(3000, 0, 6000, 0);
  CArray<CGeBorder> chain;
  logic().SortLiang(list({a, b, b}), chain);
  EXPECT_EQ(logic().FindBorderOfObj(chain, CGeBorder(AcGePoint3d(), AcGePoint3d(1, 0, 0), 0, b)), 1);
  EXPECT_EQ(logic().FindBorderOfObj(chain, CGeBorder(AcGePoint3d(), AcGePoint3d(1, 0, 0), 0, addLine())), -1);
}

TEST_F(Chain, UpdateFlagsBendsInnerJointsButNotLevelStraightRuns) {
  // One beam: no bend at either outer end.
  const AcDbObjectId single = addBeam(0, 5000, 3000, 5000, 1, 1);
  EXPECT_EQ(logic().UpdateZLiangFlags(list({single})), 1);
  EXPECT_EQ(flags(single).lz + flags(single).rz, 0);

  // Three collinear level beams, one drawn backwards: one straight run, no bend anywhere.
  const AcDbObjectId a = addBeam(0, 0, 3000, 0, 1, 1), b = addBeam(6000, 0, 3000, 0, 1, 1), c = addBeam(6000, 0, 9000, 0, 1, 1);
  EXPECT_EQ(logic().UpdateZLiangFlags(list({c, a, b})), 1);
  for (AcDbObjectId id : {a, b, c}) EXPECT_EQ(flags(id).lz + flags(id).rz, 0);

  // A level piece then a sloped piece: a bend on both sides of their joint only.
  const AcDbObjectId lv = addBeam(0, 10000, 3000, 10000), sl = addBeam(3000, 10000, 6000, 10000);
  double z1 = 2800, z2 = 3400;
  logic().SetBG(sl, z1, z2);
  EXPECT_EQ(logic().UpdateZLiangFlags(list({lv, sl})), 1);
  EXPECT_EQ(flags(lv).lz, 0);
  EXPECT_EQ(flags(lv).rz, 1);
  EXPECT_EQ(flags(sl).lz, 1);
  EXPECT_EQ(flags(sl).rz, 0);

  // A corner with the second piece drawn towards the corner: its bend is at its end.
  const AcDbObjectId x = addBeam(0, 20000, 3000, 20000), y = addBeam(3000, 23000, 3000, 20000);
  EXPECT_EQ(logic().UpdateZLiangFlags(list({x, y})), 1);
  EXPECT_EQ(flags(x).rz, 1);
  EXPECT_EQ(flags(y).lz, 0);
  EXPECT_EQ(flags(y).rz, 1);
}

TEST_F(Chain, FlagSetters) {
  AcDbObjectId id = addBeam(0, 0, 3000, 0);
  logic().SetZLiangBG(id, 2800, 3300, 1, 0);
  {
    BeamOpen b(id, AcDb::kForRead, __FILE__, __LINE__);
    EXPECT_EQ(b->IsLZLiang(), 1);
    EXPECT_EQ(b->IsRZLiang(), 0);
    EXPECT_EQ(b->IsXLiang(), 1);
  }
  CKXLiangEnt r = record(id);
  EXPECT_EQ(r.m_bFollowCom, 0);
  EXPECT_NEAR(r.m_dStartBG, 2800, kTol);
  EXPECT_NEAR(r.m_dEndBG, 3300, kTol);
  logic().SetZLiangBG(id, 3000, 3000, 0, 1);
  {
    BeamOpen b(id, AcDb::kForRead, __FILE__, __LINE__);
    EXPECT_EQ(b->IsXLiang(), 0);
    EXPECT_EQ(b->IsRZLiang(), 1);
  }

  logic().ReverseZLiang(id);
  EXPECT_EQ(flags(id).lz, 1);
  EXPECT_EQ(flags(id).rz, 0);
  EXPECT_EQ(logic().SetZLiangEnd(id, 1), 1);
  EXPECT_EQ(logic().SetZLiangStart(id, 0), 1);
  EXPECT_EQ(flags(id).lz, 0);
  EXPECT_EQ(flags(id).rz, 1);
  logic().ResetZLiang(id);
  EXPECT_EQ(flags(id).rz, 0);

  AcDbObjectId line = addLine(), null;
  EXPECT_EQ(logic().SetZLiangStart(line, 1), 0);
  EXPECT_EQ(logic().SetZLiangEnd(null, 1), 0);
  logic().ResetZLiang(null);
  logic().SetZLiang(line, 1, 1);
  logic().SetZLiangBG(null, 0, 1, 1, 1);
}

TEST_F(Chain, ClearFlagAtABorderEndFindsTheBeamEnd) {
  const AcDbObjectId id = addBeam(0, 0, 3000, 0, 1, 1);
  CGeBorder against(AcGePoint3d(3000, 0, 0), AcGePoint3d(0, 0, 0), 0, id);
  logic().ClearZFlagAtBorderStart(against);  // the border's begin is the beam's end
  EXPECT_EQ(flags(id).lz, 1);
  EXPECT_EQ(flags(id).rz, 0);
  const AcDbObjectId other = addBeam(0, 1000, 3000, 1000, 1, 1);
  logic().ClearZFlagAtBorderEnd(CGeBorder(AcGePoint3d(0, 1000, 0), AcGePoint3d(3000, 1000, 0), 0, other));
  EXPECT_EQ(flags(other).lz, 1);
  EXPECT_EQ(flags(other).rz, 0);
  logic().ClearZFlagAtBorderEnd(against);
  EXPECT_EQ(flags(id).lz, 0);
}

TEST_F(Chain, SwapStoredEndsExchangesCantileverEnds) {
  struct Case {
    short kind, expected;
  } cases[] = {{1, 2}, {2, 1}, {3, 3}, {0, 0}};
  for (const Case& c : cases) {
    AcDbObjectId id = addBeam(0, 0, 3000, 0);
    {
      BeamOpen b(id, AcDb::kForWrite, __FILE__, __LINE__);
      b->SetXTinfo(c.kind, 300, 1200, 400, 1500);
    }
    logic().SwapStoredEnds(id);
    const CKXLiangEnt r = record(id);
    EXPECT_EQ(r.m_nXTType, c.expected);
    const bool swapped = c.kind != 0;
    EXPECT_NEAR(r.m_dXTStartHeight, swapped ? 400 : 300, kTol) << c.kind;
    EXPECT_NEAR(r.m_dXTStartLength, swapped ? 1500 : 1200, kTol) << c.kind;
    EXPECT_NEAR(r.m_dXTEndHeight, swapped ? 300 : 400, kTol) << c.kind;
    EXPECT_NEAR(r.m_dXTEndLength, swapped ? 1200 : 1500, kTol) << c.kind;
  }
}

TEST_F(Chain, PairTests) {
  AcDbObjectId a = addBeam(0, 0, 3000, 0, 0, 1), b = addBeam(6000, 0, 3000, 0, 1, 0), line = addLine();
  AcDbObjectId wide = addBeam(0, 1000, 3000, 1000);
  {
    BeamOpen w(wide, AcDb::kForWrite, __FILE__, __LINE__);
    w->setWidth(400);
  }
  EXPECT_EQ(logic().LiangSameJM(a, b), 1);
  EXPECT_EQ(logic().LiangSameJM(a, wide), 0);
  EXPECT_EQ(logic().LiangSameJM(a, line), 0);

  // Opposite senses count as parallel; an explicit slope tilts the beam out of the plan.
  EXPECT_EQ(logic().LiangSameAngle(a, b), 1);
  EXPECT_EQ(logic().LiangSameAngle(a, wide), 1);
  setExplicitBG(b, 2800, 3800);
  EXPECT_EQ(logic().LiangSameAngle(a, b), 0);
  setExplicitBG(a, 3800, 2800);  // the same slope run the other way
  EXPECT_EQ(logic().LiangSameAngle(a, b), 1);
  EXPECT_EQ(logic().LiangSameAngle(line, b), 0);

  EXPECT_EQ(logic().LiangZDian(a, b), 1);
  EXPECT_EQ(logic().LiangZDian(b, a), 0);
  EXPECT_EQ(logic().LiangZDian(a, line), 0);
}

TEST_F(Chain, LengthIsThePlanChord) {
  AcDbObjectId half = addBeam(AcGePoint3d(-1000, 0, 0), AcGePoint3d(1000, 0, 0), 1.0);
  AcDbObjectId raised = addBeam(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 4000, 900));
  AcDbObjectId line = addLine();
  EXPECT_NEAR(logic().GetLiangLength(half), 2000, kTol);
  EXPECT_NEAR(logic().GetLiangLength(raised), 5000, kTol);
  EXPECT_EQ(logic().GetLiangLength(line), 0.0);
}

TEST_F(Chain, CloneCarriesTheStoredRecordWhenAsked) {
  const AcDbObjectId src = addBeam(0, 0, 3000, 0, 1, 0);
  setExplicitBG(src, 2500, 2900);
  AcDbObjectId copy;
  ASSERT_EQ(logic().CloneLiang(src, copy, 1), 1);
  ASSERT_NE(copy, src);
  EXPECT_EQ(flags(copy).lz, 1);
  const CKXLiangEnt r = record(copy);
  EXPECT_EQ(r.m_bFollowCom, 0);
  EXPECT_NEAR(r.m_dStartBG, 2500, kTol);
  EXPECT_NEAR(r.m_dEndBG, 2900, kTol);

  AcDbObjectId none;
  EXPECT_EQ(logic().CloneLiang(AcDbObjectId(), none, 1), 0);
  {
    BeamOpen gone(copy, AcDb::kForWrite, __FILE__, __LINE__);
    gone->erase();
  }
  EXPECT_EQ(logic().CloneLiang(copy, none, 0), 0);
  EXPECT_TRUE(none.isNull());
}

}  // namespace
