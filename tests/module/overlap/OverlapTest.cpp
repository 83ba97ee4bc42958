// The overlap clean-up of new beams: which component types may cut each other, what an existing
// beam leaves of a new one (the overlap table), what the pieces carry, the order of a list, the
// beam left whole when a piece cannot be made, and the overlap test of proposed beams.
#include <gtest/gtest.h>

#include "testkit/TestKit.h"

#include <cmath>
#include <string>
#include <vector>

#include "KxAcEntBase/KxAcDiaoJin.h"
#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcLiangZZ.h"
#include "KxAcEntBase/KxAcQuanLiang.h"
#include "KxAcEntBase/KxAcWall.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxFunEnt.h"
#include "KxArxBase/KxFunHandle.h"
#include "KxLogicKernel/FloorEntityOps.h"
#include "KxLogicKernel/GeLineOpr.h"
#include "KxProjectDb/ProjectData.h"
#include "KxWuboProjectArx/GroupFun.h"
#include "arx/db/Database.h"
#include "kernel/PTLiangOpBase.h"
#include "logic/CompLogicLiang.h"
#include "shell/KXLiangEnt.h"
#include "testkit/FloorBuilder.h"
#include "testkit/ProjectBuilder.h"

namespace {

using testkit::ids::beam;
using BeamOpen = TKxAcDbOpenAcTion<CKxAcLiang>;

constexpr double kPi = 3.14159265358979323846;

AcGePoint3d P(double x, double y) { return AcGePoint3d(x, y, 0); }

class Overlap : public ::testing::Test {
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

  // A beam of the component's class along the border.
  AcDbObjectId add(int comId, const CGeBorder& b) {
    const int type = CProjectData::Instance().componentType(comId);
    CKxAcLiang* l = type == 105   ? new CKxAcQuanLiang(b.GetPointBegin(), b.GetPointEnd(), b.GetBulge())
                    : type == 106 ? new CKxAcGuoLiang(b.GetPointBegin(), b.GetPointEnd(), b.GetBulge())
                                  : new CKxAcLiang(b.GetPointBegin(), b.GetPointEnd(), b.GetBulge());
    EXPECT_TRUE(l->SetComId(comId));
    l->setWidth(300);
    l->SetHeight(500);
    return testkit::appendToModelSpace(db_, l);
  }
  AcDbObjectId add(int comId, double x0, double y0, double x1, double y1) { return add(comId, CGeBorder(P(x0, y0), P(x1, y1))); }
  static CGeBorder border(AcDbObjectId id) { return CGeLineOpr::CreateBorder(id); }
  static bool valid(AcDbObjectId id) { return KxFun::ent::IsObjectValid(id) != 0; }

  AcDbDatabase db_;
};

// Every pair of the beam types, as the rule gives it: the same type always; never a ring beam,
// lintel, coupling, concealed or ground-frame beam against another type, nor a floor beam against
// a foundation beam.
TEST_F(Overlap, WhichComponentTypesMayCutEachOther) {
  const int types[] = {101, 102, 104, 105, 106, 107, 108, 111, 112, 113};
  const char* table[] = {
      //          101 102 104 105 106 107 108 111 112 113
      /* 101 */ "1100001000",
      /* 102 */ "1100001000",
      /* 104 */ "0010011000",
      /* 105 */ "0001000000",
      /* 106 */ "0000100000",
      /* 107 */ "0010011000",
      /* 108 */ "1110011000",
      /* 111 */ "0000000100",
      /* 112 */ "0000000010",
      /* 113 */ "0000000001",
  };
  for (int i = 0; i < 10; ++i)
    for (int k = 0; k < 10; ++k)
      EXPECT_EQ(logic().CanCutEachOther(types[i], types[k]), table[i][k] - '0') << types[i] << " against " << types[k];
}

// The rule by beams is the same table, then the same level: neither sloped, equal start elevations.
TEST_F(Overlap, BeamsMayCutEachOtherByTypeAndLevel) {
  struct Case {
    const char* name;
    int e, p;
    double eTop;  // NaN: follows the component
    bool sloped;
    int expected;
  } cases[] = {
      {"same_type_and_level", beam(101), beam(101), NAN, false, 1},
      {"floor_and_secondary", beam(101), beam(102), NAN, false, 1},
      {"floor_and_foundation", beam(104), beam(101), NAN, false, 0},
      {"ground_frame", beam(113), beam(108), NAN, false, 0},
      {"other_level", beam(101), beam(101), 3000, false, 0},
      {"sloped", beam(101), beam(101), NAN, true, 0},
  };
  for (const Case& c : cases) {
    const AcDbObjectId e = add(c.e, 0, 0, 6000, 0), p = add(c.p, 0, 0, 6000, 0);
    if (!std::isnan(c.eTop)) logic().SetLevelBG(e, 0, c.eTop);
    if (c.sloped) logic().ApplyXLiangBG(const_cast<AcDbObjectId&>(e), 0, 600);
    EXPECT_EQ(logic().CanCutEachOtherById(e, p), c.expected) << c.name;
  }
}

// What an existing beam leaves of a new one. Each case lies in a band of its own; the existing
// beams never change.
TEST_F(Overlap, WhatExistingBeamsLeaveOfANewOne) {
  auto arc = [](double cx, double cy, double a0, double a1) {
    const double r = 3000, t0 = a0 * kPi / 180, t1 = a1 * kPi / 180;
    return CGeBorder(P(cx + r * std::cos(t0), cy + r * std::sin(t0)), P(cx + r * std::cos(t1), cy + r * std::sin(t1)),
                     std::tan((t1 - t0) / 4));
  };
  struct Case {
    const char* name;
    std::vector<CGeBorder> existing;
    CGeBorder drawn;
    std::vector<std::pair<double, double>> left;  // begin x and end x of what stands for it
    int existingCom = beam(101), drawnCom = beam(101);
    double existingTop = NAN;
    bool sloped = false, spanGroup = false;
  };
  const double y = 0;
  std::vector<Case> cases = {
      {"half", {CGeBorder(P(0, y), P(6000, y))}, CGeBorder(P(3000, y), P(9000, y)), {{6000, 9000}}},
      {"covered", {CGeBorder(P(0, y), P(6000, y))}, CGeBorder(P(1000, y), P(5000, y)), {}},
      {"interior", {CGeBorder(P(2000, y), P(4000, y))}, CGeBorder(P(0, y), P(6000, y)), {{0, 2000}, {4000, 6000}}},
      {"end_to_end", {CGeBorder(P(0, y), P(6000, y))}, CGeBorder(P(6000, y), P(9000, y)), {{6000, 9000}}},
      {"crossing", {CGeBorder(P(3000, y - 3000), P(3000, y + 3000))}, CGeBorder(P(0, y), P(6000, y)), {{0, 6000}}},
      {"remainder_under_1", {CGeBorder(P(0.5, y), P(6000, y))}, CGeBorder(P(0, y), P(6000, y)), {}},
      {"two_existing_in_one_pass",
       {CGeBorder(P(0, y), P(3000, y)), CGeBorder(P(4000, y), P(6000, y))},
       CGeBorder(P(0, y), P(6000, y)),
       {{3000, 4000}}},
      {"co_circular_arcs", {arc(3000, y, 0, 180)}, arc(3000, y, 90, 270), {{0, 3000}}},
  };
  Case level{"other_level", {CGeBorder(P(0, y), P(6000, y))}, CGeBorder(P(3000, y), P(9000, y)), {{3000, 9000}}};
  level.existingTop = 3000;
  Case sloped = level;
  sloped.name = "sloped";
  sloped.existingTop = NAN;
  sloped.sloped = true;
  Case kind = level;
  kind.name = "other_kind";
  kind.existingTop = NAN;
  kind.existingCom = beam(105);
  Case lintel = kind;
  lintel.name = "lintel_never_cut";
  lintel.existingCom = lintel.drawnCom = beam(106);
  Case span = kind;
  span.name = "span_group_never_cut";
  span.existingCom = beam(101);
  span.spanGroup = true;
  for (const Case& c : {level, sloped, kind, lintel, span}) cases.push_back(c);

  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    // Each case 10000 higher than the one before.
    auto shift = [i](const CGeBorder& b) {
      CGeBorder s = b;
      s.Resign(P(b.GetPointBegin().x, b.GetPointBegin().y + 10000.0 * i), P(b.GetPointEnd().x, b.GetPointEnd().y + 10000.0 * i), b.GetBulge());
      return s;
    };
    std::vector<AcDbObjectId> existing;
    for (const CGeBorder& b : c.existing) {
      existing.push_back(add(c.existingCom, shift(b)));
      if (!std::isnan(c.existingTop)) logic().SetLevelBG(existing.back(), 0, c.existingTop);
      if (c.sloped) logic().ApplyXLiangBG(existing.back(), 0, 600);
    }
    AcDbObjectId drawn = add(c.drawnCom, shift(c.drawn));
    if (c.spanGroup) {
      auto* zz = new CKxAcLiangZZ();
      AcDbObjectId g, zzId = testkit::appendToModelSpace(db_, zz);
      ASSERT_TRUE(GroupFun::createGroup(&db_, AcArray<AcDbObjectId>{drawn, zzId}, L"WUBO_LIANG_S", g));
    }
    const CGeBorder drawnBefore = border(drawn);
    std::vector<CGeBorder> existingBefore;
    for (AcDbObjectId e : existing) existingBefore.push_back(border(e));

    AcArray<AcDbObjectId> kept;
    logic().CutOverlapLiang(drawn, kept);

    ASSERT_EQ(static_cast<size_t>(kept.length()), c.left.size()) << c.name;
    for (size_t k = 0; k < c.left.size(); ++k) {
      const CGeBorder b = border(kept[k]);
      EXPECT_NEAR(b.GetPointBegin().x, c.left[k].first, 1e-6) << c.name;
      EXPECT_NEAR(b.GetPointEnd().x, c.left[k].second, 1e-6) << c.name;
      EXPECT_EQ(b.IsArc(), drawnBefore.IsArc()) << c.name;
    }
    // The drawn beam is gone exactly when something else stands for it.
    const bool whole = c.left.size() == 1 && kept[0] == drawn;
    EXPECT_EQ(valid(drawn), whole) << c.name;
    if (whole) {
      EXPECT_EQ(border(drawn).IsEqual(drawnBefore, 1e-9), 1) << c.name;
    }
    for (size_t k = 0; k < existing.size(); ++k) {
      ASSERT_TRUE(valid(existing[k])) << c.name;
      EXPECT_EQ(border(existing[k]).IsEqual(existingBefore[k], 1e-9), 1) << c.name;
    }
  }
}

// The pieces of a cut beam keep its component, its own (variable) section, its explicit
// elevations, the cantilever of the end they keep and the hanging rebars lying on them; an
// arched beam is not cut.
TEST_F(Overlap, PiecesCarryWhatTheBeamHad) {
  logic().SetLevelBG(add(beam(101), 4000, 0, 6000, 0), 0, 3300);
  const AcDbObjectId drawn = add(beam(101), 0, 0, 6000, 0);
  logic().SetLevelBG(drawn, 0, 3300);
  {
    BeamOpen b(drawn, AcDb::kForWrite, __FILE__, __LINE__);
    ASSERT_TRUE(b);
    b->SetXTinfo(3, 400, 1500, 500, 1800);
    b->SetLiangType(CKxAcLiang::LT_XTLIANG);
    b->SetHeight(650);
    b->SetBJM(1);
  }
  auto* r = new CKxAcDiaoJin();
  r->SetInsertPt(P(2000, 0));
  const AcDbObjectId rebar = testkit::appendToModelSpace(db_, r);
  logic().SetDJLiangIds(rebar, drawn, AcDbObjectId::kNull);
  logic().AddLiangDJLink(drawn, 1, rebar);
  AcArray<AcDbObjectId> kept;
  AcDbObjectId id = drawn;
  logic().CutOverlapLiang(id, kept);
  ASSERT_EQ(kept.length(), 1);
  // The hanging rebar on the piece now names the piece, and the piece lists it.
  AcDbObjectId named;
  EXPECT_EQ(logic().GetDJLiangId(rebar, 1, named), 1);
  EXPECT_EQ(named, kept[0]);
  AcArray<AcDbObjectId> listed;
  logic().GetLiangDJIds(kept[0], 1, listed);
  EXPECT_EQ(listed.length(), 1);
  BeamOpen piece(kept[0], AcDb::kForRead, __FILE__, __LINE__);
  ASSERT_TRUE(piece);
  EXPECT_EQ(piece->GetComId(), beam(101));
  EXPECT_EQ(piece->GetHeight(), 650);
  EXPECT_EQ(piece->GetBGMode(), 2);
  EXPECT_NEAR(piece->GetStartDingbg(), 3300, 1e-9);
  EXPECT_NEAR(piece->GetEndDingbg(), 3300, 1e-9);
  short ends = 0;
  double sh = 0, sl = 0, eh = 0, el = 0;
  piece->GetXTinfo(ends, sh, sl, eh, el);
  EXPECT_EQ(ends, 1) << "the start stays, the end is where the piece was cut";
  EXPECT_EQ(sl, 1500);
  EXPECT_EQ(el, 0);
  EXPECT_TRUE(piece->GetLiangType() & CKxAcLiang::LT_XTLIANG);
  piece.close();

  add(beam(101), 4000, 5000, 6000, 5000);
  AcDbObjectId arched = add(beam(101), 0, 5000, 6000, 5000);
  {
    BeamOpen b(arched, AcDb::kForWrite, __FILE__, __LINE__);
    b->SetLiangType(CKxAcLiang::LT_GLIANG);
    b->SetGongGao(500);
  }
  logic().CutOverlapLiang(arched, kept);
  ASSERT_EQ(kept.length(), 1);
  EXPECT_EQ(kept[0], arched);
}

// Existing loose beams cut by the removal of one-beam groups keep their explicit elevations.
TEST_F(Overlap, LooseBeamsCutInTheBatchKeepTheirElevations) {
  const AcDbObjectId a = add(beam(101), 0, 0, 6000, 0), b = add(beam(101), 3000, 0, 9000, 0);
  logic().SetLevelBG(a, 0, 2800);
  logic().SetLevelBG(b, 0, 2800);
  EXPECT_EQ(logic().UpdateLiangs(AcArray<AcDbObjectId>{a, b}, 0x10), 1);
  EXPECT_FALSE(valid(a));
  ASSERT_TRUE(valid(b));
  const AcDbObjectIdArray near = db_.queryBox(AcDbExtents(P(-10, -10), P(2990, 10)));
  int pieces = 0;
  for (const AcDbObjectId& id : near) {
    BeamOpen p(id, AcDb::kForRead, __FILE__, __LINE__);
    if (!p) continue;
    ++pieces;
    EXPECT_EQ(p->GetBGMode(), 2);
    EXPECT_NEAR(p->GetStartDingbg(), 2800, 1e-9);
  }
  EXPECT_EQ(pieces, 1);
}

// Of two overlapping beams of a list, the earlier one gives way to the later one.
TEST_F(Overlap, TheEarlierBeamOfAListGivesWay) {
  for (bool aFirst : {true, false}) {
    const double y = aFirst ? 0 : 10000;
    AcDbObjectId a = add(beam(101), 0, y, 6000, y), b = add(beam(101), 3000, y, 9000, y);
    AcArray<AcDbObjectId> list = aFirst ? AcArray<AcDbObjectId>{a, b} : AcArray<AcDbObjectId>{b, a};
    logic().CutOverlapLiangs(list);
    const AcDbObjectId stays = aFirst ? b : a;
    EXPECT_TRUE(valid(stays)) << aFirst;
    EXPECT_FALSE(valid(aFirst ? a : b)) << aFirst;
    // The other one is left with the part beyond: 0 to 3000, or 6000 to 9000.
    const AcDbObjectIdArray rest =
        db_.queryBox(aFirst ? AcDbExtents(P(-10, y - 10), P(2990, y + 10)) : AcDbExtents(P(6010, y - 10), P(9010, y + 10)));
    int pieces = 0;
    for (const AcDbObjectId& id : rest) {
      if (id == stays) continue;
      BeamOpen p(id, AcDb::kForRead, __FILE__, __LINE__);
      if (!p) continue;
      ++pieces;
      EXPECT_NEAR(p->GetLength(), 3000, 1e-6);
    }
    EXPECT_EQ(pieces, 1) << aFirst;
  }
}

// The pieces of a ring beam laid along walls rest on the wall under them as a new ring beam does:
// the record names the wall and the section takes the wall's width. A piece with no wall under
// it cannot be sized or named, yet its text is placed all the same.
TEST_F(Overlap, PiecesOfARingBeamAlongWallsRestOnTheirWall) {
  testkit::FloorSpec layout;
  layout.baysX = layout.baysY = 1;
  layout.openings = false;
  testkit::buildFloor(db_, layout);
  const int ring = testkit::ids::kRingBeamAlongWalls;
  for (const double y : {0.0, -3000.0}) {
    add(ring, 4000, y, 6000, y);
    AcDbObjectId id = add(ring, 0, y, 6000, y);
    AcArray<AcDbObjectId> kept;
    logic().CutOverlapLiang(id, kept);
    ASSERT_EQ(kept.length(), 1) << y;
    ASSERT_NE(kept[0], id) << y;
    CKXLiangEnt record;
    record.ReadXData(kept[0]);
    AcDbObjectId wall;
    KxFun::cad::Handle2Id(&db_, record.m_hQiang, wall);
    BeamOpen piece(kept[0], AcDb::kForRead, __FILE__, __LINE__);
    ASSERT_TRUE(piece);
    EXPECT_NEAR(piece->GetLength(), 4000, 1e-6) << y;
    EXPECT_NE(piece->GetTextPos(), AcGePoint3d::kOrigin) << y;
    if (y == 0) {
      TKxAcDbOpenAcTion<CKxAcWall> w(wall, AcDb::kForRead, __FILE__, __LINE__);
      ASSERT_TRUE(w);
      EXPECT_NEAR(w->GetBeginPoint().y, 0, 1e-6);
      EXPECT_NEAR(w->GetEndPoint().y, 0, 1e-6);
      EXPECT_EQ(piece->GetWidth(), 240);
      EXPECT_FALSE(piece->GetName().empty());
    } else {
      EXPECT_TRUE(wall.isNull());
      EXPECT_TRUE(piece->GetName().empty());
    }
  }
}

// A part that cannot become a beam would be lost with the cut beam: the beam stays whole.
TEST_F(Overlap, ABeamWhosePiecesCannotBeMadeStaysWhole) {
  add(beam(108), 2000, 0, 4000, 0);
  const AcDbObjectId drawn = add(beam(108), 0, 0, 6000, 0);
  // Without a layer entry for its type no beam of the component can be made.
  CProjectData& project = CProjectData::Instance();
  CProjectData copy;
  for (const auto& [id, f] : project.floors()) copy.addFloor(f);
  for (const auto& [id, c] : project.components()) copy.addComponent(c);
  for (const auto& [id, r] : project.elevationRules()) copy.setElevationRule(id, r);
  for (const auto& [t, l] : project.layers())
    if (t != 108) copy.setLayerInfo(t, l);
  copy.setCurrentFloor(project.currentFloor());
  project = copy;
  const int before = static_cast<int>(db_.allObjectIds().size());
  AcArray<AcDbObjectId> kept;
  AcDbObjectId id = drawn;
  logic().CutOverlapLiang(id, kept);
  ASSERT_EQ(kept.length(), 1);
  EXPECT_EQ(kept[0], drawn);
  EXPECT_TRUE(valid(drawn));
  EXPECT_EQ(static_cast<int>(db_.allObjectIds().size()), before) << "no piece is left behind";
}

// A covered beam's group is dissolved; the other beams of the group stay, with the module's own
// ordinary-beam operation registered as beamhost has it.
TEST_F(Overlap, ACoveredGroupedBeamLeavesTheOtherBeamsOfItsGroup) {
  CPTLiangOpBase* op = CPTLiangOpBase::Instance();
  add(beam(101), 0, 0, 6000, 0);
  const AcDbObjectId drawn = add(beam(101), 1000, 0, 5000, 0), other = add(beam(101), 1000, 0, 1000, 4000);
  ASSERT_TRUE(op->IsOpEntity(other)) << "the ordinary-beam operation knows its beams";
  AcDbObjectId g;
  ASSERT_TRUE(GroupFun::createGroup(&db_, AcArray<AcDbObjectId>{drawn, other}, L"WUBO_LIANG_G", g));
  AcArray<AcDbObjectId> kept;
  AcDbObjectId id = drawn;
  logic().CutOverlapLiang(id, kept);
  EXPECT_TRUE(kept.isEmpty());
  EXPECT_FALSE(valid(drawn));
  EXPECT_TRUE(valid(other));
  AcDbObjectId group;
  AcArray<AcDbObjectId> members;
  EXPECT_FALSE(GroupFun::GetGroup(other, group, members));
  CPTLiangOpBase::Release();
}

// The overlap test of a proposed beam: parallel, overlapping in plan, and height ranges that meet.
TEST_F(Overlap, ProposedBeamOverlapsAnExistingOne) {
  const AcDbObjectId foundation = add(beam(104), 0, 0, 6000, 0);
  const AcDbObjectId secondary = add(beam(102), 0, 5000, 6000, 5000);
  const AcDbObjectId high = add(beam(102), 0, 10000, 6000, 10000);
  logic().SetLevelBG(high, 0, 5000);
  struct Case {
    const char* name;
    int comId;
    CGeBorder proposed;
    AcDbObjectId existing;
    int expected;
  } cases[] = {
      {"floor_beam_over_foundation", beam(101), CGeBorder(P(0, 0), P(6000, 0)), foundation, 0},
      {"overlapping_same_height", beam(102), CGeBorder(P(3000, 5000), P(9000, 5000)), secondary, 1},
      {"reversed_and_covering", beam(102), CGeBorder(P(7000, 5000), P(-1000, 5000)), secondary, 1},
      {"end_to_end", beam(102), CGeBorder(P(6000, 5000), P(9000, 5000)), secondary, 0},
      {"crossing", beam(102), CGeBorder(P(3000, 2000), P(3000, 8000)), secondary, 0},
      {"other_height", beam(102), CGeBorder(P(3000, 10000), P(9000, 10000)), high, 0},
  };
  for (const Case& c : cases) {
    AcArray<AcDbObjectId> ids{c.existing};
    EXPECT_EQ(logic().IsOverlapExisting(c.comId, c.proposed, ids), c.expected) << c.name;
  }
}

}  // namespace
