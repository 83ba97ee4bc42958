// Beams following a raft and a slab: which face follows which, the raft's point count, the
// inclined-plane state from the slab's top, and invalid ids.
#include "EditFixture.h"

#include "KxAcEntBase/KxAcBan.h"

namespace {

using namespace edittest;

// Places beams inside the outline of one raft or slab and checks which elevation each beam's top
// or bottom takes from it. addSlab draws the plate, a call on the logic object moves the beams,
// and faces reads both faces back through that same object. Elevations are compared at both beam
// ends, so a wrong slope shows as well as a wrong shift.
class Follow : public EditLogic {
 protected:
  AcDbObjectId addSlab(double top, double thickness, const AcGeVector3d& normal = AcGeVector3d(0, 0, 1)) {
    auto* s = new CKxAcBan(std::vector<AcGePoint3d>{AcGePoint3d(-1000, -1000, 0), AcGePoint3d(9000, -1000, 0), AcGePoint3d(9000, 1000, 0), AcGePoint3d(-1000, 1000, 0)},
                           top, thickness);
    // The value of top holds along the edge x = -1000; with an inclined normal the elevation
    // elsewhere differs from it.
    s->SetTopPlane(top, normal);
    return testkit::appendToModelSpace(db_, s);
  }
  // Tops and bottoms of a beam at its ends.
  struct Faces {
    double topS, topE, botS, botE;
  };
  Faces faces(AcDbObjectId id) {
    // Zeroed because the results of both getters are ignored: one that writes nothing leaves 0
    // here, not an indeterminate value.
    Faces f{};
    logic().GetDingBG(id, f.topS, f.topE);
    logic().GetDiBG(id, f.botS, f.botE);
    return f;
  }
};

TEST_F(Follow, FoundationBeamsTakeTheRaftsTopOrBottom) {
  const AcDbObjectId raft = addSlab(-500, 1000);
  AcArray<AcGePoint3d> outline{AcGePoint3d(-1000, -1000, 0), AcGePoint3d(9000, -1000, 0), AcGePoint3d(9000, 1000, 0)};
  for (int followTop : {1, 0}) {
    SCOPED_TRACE(followTop);
    // New beams for each pass, so the second does not start from beams already moved. The bottom
    // expected there is -500 - 1000 = -1500.
    AcArray<AcDbObjectId> ids{addBeam(0, 0, 6000, 0, beam(104)), addBeam(0, 500, 6000, 500, beam(113))};
    logic().FollowFullBase(ids, raft, followTop, 0, outline);
    for (AcDbObjectId id : ids) {
      const Faces f = faces(id);
      if (followTop) {
        EXPECT_NEAR(f.topS, -500, 1e-6);
        EXPECT_NEAR(f.topE, -500, 1e-6);
      } else {
        EXPECT_NEAR(f.botS, -1500, 1e-6);
        EXPECT_NEAR(f.botE, -1500, 1e-6);
      }
    }
  }
  // A raft that gave fewer than three points changes nothing.
  AcArray<AcDbObjectId> ids{addBeam(0, 0, 6000, 0, beam(104))};
  const Faces before = faces(ids[0]);
  AcArray<AcGePoint3d> two{AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)};
  logic().FollowFullBase(ids, raft, 1, 0, two);
  EXPECT_NEAR(faces(ids[0]).topS, before.topS, 1e-6);
}

TEST_F(Follow, ABeamTakesTheSlabsFaceByMode) {
  struct Case {
    int mode;
    bool beamTop, slabTop;
  };
  // Mode 2 sets top to top and 1 bottom to bottom; 0 hangs the beam's top at the slab's underside,
  // 3000 - 120 = 2880, and 7 acts like 0.
  const Case cases[] = {{2, true, true}, {1, false, false}, {0, true, false}, {7, true, false}};
  const AcDbObjectId slab = addSlab(3000, 120);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    const AcDbObjectId b = addBeam(0, 0, 6000, 0);
    EXPECT_EQ(logic().FollowSlabBG(b, slab, c.mode), 1);
    const Faces f = faces(b);
    const double want = c.slabTop ? 3000 : 2880;
    EXPECT_NEAR(c.beamTop ? f.topS : f.botS, want, 1e-6);
    EXPECT_NEAR(c.beamTop ? f.topE : f.botE, want, 1e-6);
    BeamOpen e(b, AcDb::kForRead, __FILE__, __LINE__);
    // A level slab: the elevation line lies in a level plane.
    EXPECT_EQ(e->GetBGData()->IsEclipse(), 1);
    const AcGeVector3d n = e->GetBGData()->GetVectorDing();
    EXPECT_NEAR(n.z, 1, 1e-12);
  }
  EXPECT_EQ(logic().FollowSlabBG(AcDbObjectId::kNull, slab, 2), 0);
  EXPECT_EQ(logic().FollowSlabBG(addBeam(0, 0, 1000, 0), AcDbObjectId::kNull, 2), 0);
}

TEST_F(Follow, AnInclinedSlabSlopesTheBeamAndTiltsItsElevationLine) {
  // The top rises 1 in 10 along x from 3000 at x = -1000.
  const AcGeVector3d normal(-0.1, 0, 1);
  const AcDbObjectId slab = addSlab(3000, 120, normal);
  const AcDbObjectId b = addBeam(0, 0, 6000, 0);
  EXPECT_EQ(logic().FollowSlabBG(b, slab, 2), 1);
  const Faces f = faces(b);
  // The ends lie 1000 and 7000 from the edge at 3000, so they rise by 100 and 700.
  EXPECT_NEAR(f.topS, 3100, 1e-6);
  EXPECT_NEAR(f.topE, 3700, 1e-6);
  BeamOpen e(b, AcDb::kForRead, __FILE__, __LINE__);
  EXPECT_EQ(e->IsXLiang(), 1);
  EXPECT_EQ(e->GetBGData()->IsEclipse(), 1);
  // IsEclipse is 1 for a level slab too, so only this vector shows the tilt. The normal is not of
  // unit length, hence a comparison by direction.
  const AcGeVector3d n = e->GetBGData()->GetVectorDing();
  EXPECT_TRUE(n.isParallelTo(normal));
}

}  // namespace
