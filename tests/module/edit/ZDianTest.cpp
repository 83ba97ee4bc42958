// Fold points of folded beams: adding one inside a piece or at a joint, changing a joint's
// elevation, removing fold points, the elevations at every piece end with pieces that run with
// and against the chain, joining pieces back, and the record search of picked points.
#include "EditFixture.h"

#include <cmath>
#include <map>

#include "KxWuboProjectArx/GroupFun.h"
#include "logic/ZDSide.h"

namespace {

using namespace edittest;

// A straight run along y = 0 whose pieces are given by their ends in drawing order.
struct Seg {
  double x0, x1;
  double z0, z1;  // elevations at x0 and x1
  int lz, rz;     // bend flags at the beam's start and end
};

class ZDian : public EditLogic {
 protected:
  AcArray<AcDbObjectId> run(std::initializer_list<Seg> segs, bool grouped = true) {
    AcArray<AcDbObjectId> ids;
    for (const Seg& s : segs) {
      AcDbObjectId id = addBeam(s.x0, 0, s.x1, 0);
      logic().SetZLiangBG(id, s.z0, s.z1, s.lz, s.rz);
      ids.append(id);
    }
    if (grouped) {
      AcDbObjectId g;
      EXPECT_EQ(logic().GroupLiang(ids, g), 1);
    }
    return ids;
  }
  // Elevation and bend flag at each piece end of the live beams, by x; an x where two ends meet
  // must have one elevation.
  struct At {
    double z;
    int flags;  // how many beam ends at x carry a bend flag
    int ends;
  };
  std::map<long, At> ends(const AcArray<AcDbObjectId>& ids) {
    std::map<long, At> out;
    for (AcDbObjectId id : ids) {
      BeamOpen b(id, AcDb::kForRead, __FILE__, __LINE__);
      EXPECT_TRUE(b) << "the array names a beam that is gone";
      if (!b) continue;
      const long xs = std::lround(b->GetBeginPoint().x), xe = std::lround(b->GetEndPoint().x);
      const int lz = b->IsLZLiang(), rz = b->IsRZLiang();
      b.close();
      double s = 0, e = 0;
      logic().GetBG(id, s, e);
      for (auto [x, z, f] : {std::tuple{xs, s, lz}, std::tuple{xe, e, rz}}) {
        auto it = out.find(x);
        if (it == out.end()) {
          out[x] = {z, f, 1};
        } else {
          EXPECT_NEAR(it->second.z, z, 1e-6) << "two elevations at x = " << x;
          it->second.flags += f;
          ++it->second.ends;
        }
      }
    }
    return out;
  }
  void expectEnds(const AcArray<AcDbObjectId>& ids, std::initializer_list<std::tuple<long, double, int>> want) {
    const auto got = ends(ids);
    ASSERT_EQ(got.size(), want.size());
    for (auto [x, z, flags] : want) {
      SCOPED_TRACE(x);
      auto it = got.find(x);
      ASSERT_NE(it, got.end());
      EXPECT_NEAR(it->second.z, z, 1e-6);
      EXPECT_EQ(it->second.flags, flags);
    }
  }
};

TEST_F(ZDian, AFoldInsideABeamSplitsItAndGroupsTheHalves) {
  AcArray<AcDbObjectId> ids = run({{0, 6000, 3000, 3600, 0, 0}}, false);
  const AcDbObjectId old = ids[0];
  AcGePoint3d pt(3000, 40, 0);
  double z = 4000;
  ASSERT_EQ(logic().AddZDian(ids, pt, &z), 5100);
  EXPECT_FALSE(KxFun::ent::IsObjectValid(old));
  ASSERT_EQ(ids.length(), 2);
  EXPECT_NEAR(pt.y, 0, 1e-9);
  // Not joined again: the two halves slope differently.
  expectEnds(ids, {{0, 3000, 0}, {3000, 4000, 2}, {6000, 3600, 0}});
  AcDbObjectId g1, g2;
  ASSERT_EQ(GroupFun::GetGroup(ids[0], g1), 1);
  ASSERT_EQ(GroupFun::GetGroup(ids[1], g2), 1);
  EXPECT_EQ(g1, g2);
}

// The split piece's group is replaced by one holding the new pieces; the first piece, now on one
// line with the first half, is joined with it, so the run ends as two beams in one group.
TEST_F(ZDian, ASplitPieceOfAGroupIsReplacedInANewGroup) {
  AcArray<AcDbObjectId> ids = run({{0, 3000, 3000, 3000, 0, 0}, {3000, 9000, 3000, 3000, 0, 0}});
  AcDbObjectId before;
  ASSERT_EQ(GroupFun::GetGroup(ids[0], before), 1);
  const AcDbObjectId split = ids[1];
  AcGePoint3d pt(6000, 0, 0);
  double z = 3900;
  ASSERT_EQ(logic().AddZDian(ids, pt, &z), 5100);
  ASSERT_EQ(ids.length(), 2);
  EXPECT_FALSE(KxFun::ent::IsObjectValid(split));
  AcDbObjectId group;
  AcArray<AcDbObjectId> members;
  ASSERT_EQ(GroupFun::GetGroup(ids[0], group, members), 1);
  EXPECT_EQ(members.length(), 2);
  for (AcDbObjectId id : ids) EXPECT_TRUE(members.contains(id));
  EXPECT_NE(group, before);
  expectEnds(ids, {{0, 3000, 0}, {6000, 3900, 2}, {9000, 3000, 0}});
}

// A fold point added at a joint, 50 from it: no piece is split and the runs on both sides are
// spread anew by plan length, with the second piece drawn either way.
TEST_F(ZDian, AFoldAtAJointSpreadsBothRunsWhicheverWayThePiecesRun) {
  for (bool against : {false, true}) {
    SCOPED_TRACE(against ? "second piece drawn against the run" : "both drawn with the run");
    const Seg second = against ? Seg{9000, 3000, 3000, 3000, 0, 0} : Seg{3000, 9000, 3000, 3000, 0, 0};
    AcArray<AcDbObjectId> ids = run({{0, 3000, 3000, 3000, 0, 0}, second});
    AcGePoint3d pt(3050, 0, 0);
    double z = 3600;
    ASSERT_EQ(logic().AddZDian(ids, pt, &z), 5100);
    EXPECT_EQ(ids.length(), 2);
    expectEnds(ids, {{0, 3000, 0}, {3000, 3600, 2}, {9000, 3000, 0}});
    for (AcDbObjectId id : ids) KxFun::ent::Erase(id, true);
  }
}

TEST_F(ZDian, AFoldAtTheFirstPointSetsOnlyTheForwardRun) {
  AcArray<AcDbObjectId> ids = run({{0, 3000, 3000, 3000, 0, 1}, {3000, 6000, 3000, 3300, 1, 0}});
  AcGePoint3d pt(50, 0, 0);
  double z = 2500;
  ASSERT_EQ(logic().AddZDian(ids, pt, &z), 5100);
  expectEnds(ids, {{0, 2500, 0}, {3000, 3000, 2}, {6000, 3300, 0}});
  // Set onto the line of the second piece, the first piece joins it: one sloped beam is left.
  pt = AcGePoint3d(50, 0, 0);
  z = 2700;
  ASSERT_EQ(logic().AddZDian(ids, pt, &z), 5100);
  ASSERT_EQ(ids.length(), 1);
  expectEnds(ids, {{0, 2700, 0}, {6000, 3300, 0}});
}

TEST_F(ZDian, APointOnNoPieceChangesNothing) {
  AcArray<AcDbObjectId> ids = run({{0, 3000, 3000, 3000, 0, 0}, {3000, 6000, 3000, 3000, 0, 0}});
  const AcArray<AcDbObjectId> before = ids;
  AcGePoint3d pt(3000, 900, 0);
  double z = 4000;
  EXPECT_EQ(logic().AddZDian(ids, pt, &z), -5001);
  EXPECT_EQ(ids, before);
  expectEnds(ids, {{0, 3000, 0}, {3000, 3000, 0}, {6000, 3000, 0}});
}

TEST_F(ZDian, ResettingAJointOntoTheLineJoinsThePiecesBack) {
  // Three pieces with fold points at 2000 and 4000; 2000 is set back onto the line from 0 to
  // 4000, so the first two pieces become one beam. The last piece slopes otherwise and stays.
  AcArray<AcDbObjectId> ids = run({{0, 2000, 3000, 3400, 0, 1}, {2000, 4000, 3400, 3400, 1, 1}, {4000, 6000, 3400, 3000, 1, 0}});
  AcGePoint3d pt(2100, 0, 0);
  double z = 3200;
  ASSERT_EQ(logic().ResetZDian(ids, pt, &z), 5100);
  ASSERT_EQ(ids.length(), 2);
  expectEnds(ids, {{0, 3000, 0}, {4000, 3400, 2}, {6000, 3000, 0}});
  // Far from every joint: nothing changes.
  AcGePoint3d far(3000, 0, 0);
  z = 5000;
  ASSERT_EQ(logic().ResetZDian(ids, far, &z), 5100);
  expectEnds(ids, {{0, 3000, 0}, {4000, 3400, 2}, {6000, 3000, 0}});
}

TEST_F(ZDian, ALevelRunOfOnePieceHasNoBendFlags) {
  AcArray<AcDbObjectId> ids = run({{0, 2000, 3000, 3000, 0, 0}, {2000, 4000, 3000, 3000, 0, 0}, {4000, 6000, 3000, 3000, 0, 0}});
  AcGePoint3d pt(2000, 0, 0);
  double z = 3000;
  ASSERT_EQ(logic().ResetZDian(ids, pt, &z), 5100);
  ASSERT_EQ(ids.length(), 1);
  expectEnds(ids, {{0, 3000, 0}, {6000, 3000, 0}});
}

TEST_F(ZDian, RemovingFoldPoints) {
  struct Case {
    const char* name;
    std::vector<AcGePoint3d> points;
    int pieces;
    std::vector<std::tuple<long, double, int>> ends;
  };
  const Case cases[] = {
      {"the first point: only the start flag", {AcGePoint3d(0, 0, 0)}, 3, {{0, 3000, 0}, {2000, 3400, 2}, {4000, 3000, 2}, {6000, 3600, 1}}},
      {"the last point: only the end flag", {AcGePoint3d(6000, 0, 0)}, 3, {{0, 3000, 1}, {2000, 3400, 2}, {4000, 3000, 2}, {6000, 3600, 0}}},
      // The run from 0 (3000) to the next fold point at 4000 (3000) is laid level; the joined
      // beam keeps the bend flag at 4000 of the piece it swallowed.
      {"an inner fold point", {AcGePoint3d(2000, 0, 0)}, 2, {{0, 3000, 1}, {4000, 3000, 2}, {6000, 3600, 1}}},
      {"a point far from every end after one that was near",
       {AcGePoint3d(2000, 0, 0), AcGePoint3d(3000, 5000, 0)},
       2,
       {{0, 3000, 1}, {4000, 3000, 2}, {6000, 3600, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcArray<AcDbObjectId> ids = run({{0, 2000, 3000, 3400, 1, 1}, {2000, 4000, 3400, 3000, 1, 1}, {4000, 6000, 3000, 3600, 1, 1}});
    AcArray<AcGePoint3d> points;
    for (const AcGePoint3d& p : c.points) points.append(p);
    ASSERT_EQ(logic().DelZDian(ids, points), 5100);
    EXPECT_EQ(ids.length(), c.pieces);
    const auto got = ends(ids);
    ASSERT_EQ(got.size(), c.ends.size());
    for (auto [x, z, flags] : c.ends) {
      SCOPED_TRACE(x);
      ASSERT_TRUE(got.count(x));
      EXPECT_NEAR(got.at(x).z, z, 1e-6);
      EXPECT_EQ(got.at(x).flags, flags);
    }
    for (AcDbObjectId id : ids) KxFun::ent::Erase(id, true);
  }
}

TEST_F(ZDian, PiecesOfDifferentSectionsStayApartWhenTheirFoldGoes) {
  AcArray<AcDbObjectId> ids = run({{0, 3000, 3000, 3600, 0, 1}, {3000, 6000, 3600, 3000, 1, 0}});
  {
    BeamOpen b(ids[1], AcDb::kForWrite, __FILE__, __LINE__);
    b->SetHeight(700);
  }
  ASSERT_EQ(logic().DelZDian(ids, AcArray<AcGePoint3d>{AcGePoint3d(3000, 0, 0)}), 5100);
  EXPECT_EQ(ids.length(), 2);
  expectEnds(ids, {{0, 3000, 0}, {3000, 3000, 0}, {6000, 3000, 0}});
}

// Pieces that follow their component have no elevations of their own: joining them back takes
// the component's elevation, not an empty value.
TEST_F(ZDian, RejoiningReadsTheElevationOfPiecesFollowingTheirComponent) {
  CProjectData::Component kl = *CProjectData::Instance().component(beam(101));
  kl.attributes[L"Yv_ParmType"][L"Topbg"] = L"3000";
  CProjectData::Instance().addComponent(kl);
  AcArray<AcDbObjectId> ids = run({{0, 2000, 3000, 3000, 0, 0}, {2000, 4000, 3000, 3000, 0, 1}});
  const AcDbObjectId follows = addBeam(4000, 0, 6000, 0);
  logic().SetZLiang(const_cast<AcDbObjectId&>(follows), 1, 0);
  ids.append(follows);
  ASSERT_EQ(bg(follows).first, 3000);
  AcGePoint3d pt(2000, 0, 0);
  double z = 3000;
  ASSERT_EQ(logic().ResetZDian(ids, pt, &z), 5100);
  ASSERT_EQ(ids.length(), 1);
  expectEnds(ids, {{0, 3000, 0}, {6000, 3000, 0}});
}

TEST_F(ZDian, PickedPointRecords) {
  CArray<CGeBorder> chain;
  chain.Add(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0)));
  chain.Add(CGeBorder(AcGePoint3d(3000, 0, 0), AcGePoint3d(6000, 0, 0)));
  chain.Add(CGeBorder(AcGePoint3d(6000, 0, 0), AcGePoint3d(6300, 0, 0)));
  struct Case {
    double x;
    int index, joint, side;
  };
  // joint and side -7 mean: left as they were.
  const Case cases[] = {{3000, 0, 1, 0}, {100, 0, 0, 1}, {4500, -1, -7, -7}, {6150, 1, 1, 0}, {6290, 2, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    int joint = -7, side = -7;
    EXPECT_EQ(logic().GetZDianIndex(chain, AcGePoint3d(c.x, 0, 0), joint, side), c.index);
    EXPECT_EQ(joint, c.joint);
    EXPECT_EQ(side, c.side);
  }
  CArray<CZDSide, CZDSide> sides;
  sides.Add(CZDSide(2, 5, 1, AcGePoint3d(), 0));
  sides.Add(CZDSide(1, 9, 0, AcGePoint3d(), 1));
  sides.Add(CZDSide(1, 9, 1, AcGePoint3d(), 2));
  sides.Add(CZDSide(1, 3, 0, AcGePoint3d(), 3));
  SortZDSides(sides);
  const double order[] = {3, 1, 2, 0};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(sides[i].m_dBG, order[i]);
}

}  // namespace
