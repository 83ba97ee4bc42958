// The lightweight polyline with bulges: parameters, points, lengths, areas, editing, closing,
// boxes and its use as a plain value.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "arx/db/Polyline.h"

namespace {

constexpr double kTol = 1e-9;  // every comparison of this file

// A 100 x 50 slot: straight bottom, half circle on the right (bulge 1 from (100,0) to (100,50)),
// straight top back to (0,50); open, or closed by the left side.
class Slot : public ::testing::Test {
 protected:
  // The half circle has radius 25 about (100,25), so its far point is (125,25); the expected
  // values in the tests build on these numbers. The outline is left open, and a test that needs
  // the left side as a segment closes it itself.
  void SetUp() override {
    pl.addVertexAt(0, AcGePoint2d(0, 0));
    pl.addVertexAt(1, AcGePoint2d(100, 0), 1);
    pl.addVertexAt(2, AcGePoint2d(100, 50));
    pl.addVertexAt(3, AcGePoint2d(0, 50));
  }
  AcDbPolyline pl;
};

// The whole part of a parameter is the segment's index and the fraction is the share of that
// segment covered, by sweep on an arc. So 1.25 is 45 degrees into the half circle, and (0,20) on
// the closing side, 30 of 50 down from (0,50), is 3.6. Three segments end at 3; closing adds a
// fourth.
TEST_F(Slot, ParametersRunOverTheSegments) {
  double end = 0;
  ASSERT_EQ(pl.getEndParam(end), Acad::eOk);
  EXPECT_EQ(end, 3);
  pl.setClosed(true);
  pl.getEndParam(end);
  EXPECT_EQ(end, 4);

  struct {
    const char* name;
    AcGePoint3d point;
    double param;
  } cases[] = {
      {"a vertex", {100, 0, 0}, 1},
      {"middle of the bottom", {50, 0, 0}, 0.5},
      {"the far point of the half circle", {125, 25, 0}, 1.5},
      {"a quarter into the half circle", {100 + 25 * std::sqrt(0.5), 25 - 25 * std::sqrt(0.5), 0}, 1.25},
      {"on the closing side", {0, 20, 0}, 3.6},
  };
  for (const auto& c : cases) {
    double t = -1;
    ASSERT_EQ(pl.getParamAtPoint(c.point, t), Acad::eOk) << c.name;
    EXPECT_NEAR(t, c.param, kTol) << c.name;
    AcGePoint3d back;
    ASSERT_EQ(pl.getPointAtParam(c.param, back), Acad::eOk) << c.name;
    EXPECT_LE(back.distanceTo(c.point), 1e-8) << c.name;
  }
  double t = 0;
  EXPECT_EQ(pl.getParamAtPoint(AcGePoint3d(75, 25, 0), t), Acad::eInvalidInput) << "inside, off the outline";
  EXPECT_EQ(pl.getParamAtPoint(AcGePoint3d(50, 0, 1), t), Acad::eInvalidInput) << "above the plane";
  AcGePoint3d p;
  EXPECT_EQ(pl.getPointAtParam(4.5, p), Acad::eInvalidInput);
}

// Distances add whole segments and then a share of the current one: parameter 3 gives 100 + 25π +
// 100, and 1.5 gives 100 plus half of the arc's 25π. The outline is still open here, yet its area
// is that of the closed shape: the 100 x 50 rectangle plus half a disc of radius 25.
TEST_F(Slot, LengthsAndAreaCountTheArc) {
  double d = 0;
  pl.getDistAtParam(3, d);
  EXPECT_NEAR(d, 200 + 25 * M_PI, kTol);
  pl.getDistAtParam(1.5, d);
  EXPECT_NEAR(d, 100 + 12.5 * M_PI, kTol);
  double a = 0;
  pl.getArea(a);
  EXPECT_NEAR(a, 100 * 50 + M_PI * 625 / 2, kTol);
  // The same slot drawn clockwise, with the bulge negated, encloses the same area.
  ASSERT_EQ(pl.reverseCurve(), Acad::eOk);
  double b = 0, back = 0;
  pl.getArea(b);
  EXPECT_NEAR(b, a, kTol);
  // Reversed, the arc runs from (100,50) to (100,0). It is the middle one of three segments, so it
  // keeps index 1 and only its sign changes.
  pl.getBulgeAt(1, back);
  EXPECT_EQ(back, -1);
  AcGePoint2d first;
  pl.getPointAt(0, first);
  EXPECT_EQ(first, AcGePoint2d(0, 50));
}

// No vertex lies beyond x = 100, so a maximum of 125 can come only from the arc. (124,25) is 1
// away from the curve, while (110,25) is inside the outline and 15 away from the arc; the window
// at the end also lies wholly inside and touches no segment.
TEST_F(Slot, ExtentsReachTheArc) {
  AcDbExtents e;
  ASSERT_EQ(pl.getGeomExtents(e), Acad::eOk);
  EXPECT_NEAR(e.maxPoint().x, 125, kTol);
  EXPECT_NEAR(e.maxPoint().y, 50, kTol);
  EXPECT_TRUE(pl.hitTest(AcGePoint3d(124, 25, 0), 2));
  EXPECT_FALSE(pl.hitTest(AcGePoint3d(110, 25, 0), 2));
  EXPECT_FALSE(pl.crossesBox(AcDbExtents(AcGePoint3d(20, 10, 0), AcGePoint3d(80, 40, 0))));
}

TEST_F(Slot, SegmentsAndEditing) {
  EXPECT_EQ(pl.segType(0), AcDbPolyline::kLine);
  EXPECT_EQ(pl.segType(1), AcDbPolyline::kArc);
  EXPECT_EQ(pl.segType(3), AcDbPolyline::kEmpty) << "open: no closing segment";
  AcGeCircArc3d arc;
  ASSERT_EQ(pl.getArcSegAt(1, arc), Acad::eOk);
  EXPECT_LE(arc.center().distanceTo(AcGePoint3d(100, 25, 0)), kTol);
  EXPECT_LE(arc.startPoint().distanceTo(AcGePoint3d(100, 0, 0)), kTol);
  // Segment 0 is straight, and asking it for an arc is refused with the same code as an index out
  // of range.
  EXPECT_EQ(pl.getArcSegAt(0, arc), Acad::eInvalidIndex);

  // An insert may go at most at index numVerts, here 4, and a removal at most at 3. Both refused
  // calls leave the four vertices alone, as the count of 3 after the one valid removal shows.
  EXPECT_EQ(pl.addVertexAt(9, AcGePoint2d(1, 1)), Acad::eInvalidIndex);
  EXPECT_EQ(pl.removeVertexAt(4), Acad::eInvalidIndex);
  ASSERT_EQ(pl.removeVertexAt(3), Acad::eOk);
  EXPECT_EQ(pl.numVerts(), 3u);
  ASSERT_EQ(pl.setPointAt(2, AcGePoint2d(100, 80)), Acad::eOk);
  // With the bulge gone, segment 1 is the straight run from (100,0) to (100,80), so the length to
  // parameter 2 is 100 + 80.
  ASSERT_EQ(pl.setBulgeAt(1, 0), Acad::eOk);
  double d = 0;
  pl.getDistAtParam(2, d);
  EXPECT_NEAR(d, 180, kTol);
  double b = 0;
  EXPECT_EQ(pl.getBulgeAt(7, b), Acad::eInvalidIndex);
}

TEST_F(Slot, ElevationAndNormal) {
  pl.setElevation(300);
  AcGePoint3d p;
  pl.getPointAt(2, p);
  EXPECT_LE(p.distanceTo(AcGePoint3d(100, 50, 300)), kTol);
  double t = 0;
  EXPECT_EQ(pl.getParamAtPoint(AcGePoint3d(125, 25, 300), t), Acad::eOk);
  // Seen from below, the plane's x runs to -x: the slot lies mirrored, its arc still outward.
  ASSERT_EQ(pl.setNormal(-AcGeVector3d::kZAxis), Acad::eOk);
  pl.getPointAt(1, p);
  // The elevation is measured along the normal, so once the normal points down the same 300 puts
  // the outline at z = -300.
  EXPECT_LE(p.distanceTo(AcGePoint3d(-100, 0, -300)), kTol);
  AcDbExtents e;
  pl.getGeomExtents(e);
  EXPECT_NEAR(e.minPoint().x, -125, kTol);
  EXPECT_TRUE(pl.hitTest(AcGePoint3d(-125, 25, -300), 1e-6));
}

// The mirror line is the y axis, so x changes sign and the outline now turns the other way. The
// polyline records that by negating its bulge and keeping its normal at +z; with the old sign the
// arc would bend inward, and (-125,25) would no longer be on it.
TEST_F(Slot, MirrorNegatesBulgesAndKeepsTheOutline) {
  double before = 0, after = 0, bulge = 0;
  pl.setClosed(true);
  pl.getArea(before);
  ASSERT_EQ(pl.transformBy(AcGeMatrix3d::mirroring(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1, 0))), Acad::eOk);
  pl.getArea(after);
  pl.getBulgeAt(1, bulge);
  EXPECT_NEAR(after, before, kTol);
  EXPECT_EQ(bulge, -1);
  EXPECT_TRUE(pl.normal().isEqualTo(AcGeVector3d::kZAxis));
  EXPECT_TRUE(pl.hitTest(AcGePoint3d(-125, 25, 0), 1e-6));
}

TEST_F(Slot, PlainValueAndClone) {
  pl.setClosed(true);
  pl.setElevation(12);
  // The clone is a new object that the caller owns, so it goes straight into a unique pointer.
  std::unique_ptr<AcDbPolyline> copy(AcDbPolyline::cast(pl.clone()));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->numVerts(), 4u);
  EXPECT_TRUE(copy->isClosed());
  EXPECT_EQ(copy->elevation(), 12);
  // The copy is its own value.
  copy->setPointAt(0, AcGePoint2d(-10, -10));
  AcGePoint2d p;
  pl.getPointAt(0, p);
  EXPECT_EQ(p, AcGePoint2d(0, 0));
  // Deleted through the base, as containers of outlines do.
  std::unique_ptr<AcRxObject> asObject(pl.clone());
  EXPECT_TRUE(AcDbEntity::cast(asObject.get()));
}

// With no vertices there is no end parameter and no box, and no pick succeeds however wide its
// tolerance. A single vertex counts as a point that can be located and picked; a second one at the
// same place turns segment 0 from kPoint into kCoincident.
TEST(Polyline, DegenerateOnes) {
  AcDbPolyline empty;
  double t = 0;
  AcDbExtents e;
  EXPECT_NE(empty.getEndParam(t), Acad::eOk);
  EXPECT_EQ(empty.getGeomExtents(e), Acad::eInvalidExtents);
  EXPECT_FALSE(empty.hitTest(AcGePoint3d(0, 0, 0), 10));
  AcDbPolyline one;
  one.addVertexAt(0, AcGePoint2d(5, 5));
  EXPECT_EQ(one.segType(0), AcDbPolyline::kPoint);
  EXPECT_EQ(one.getParamAtPoint(AcGePoint3d(5, 5, 0), t), Acad::eOk);
  // The pick is exactly 1 away with a tolerance of 1, so the limit itself counts as a hit.
  EXPECT_TRUE(one.hitTest(AcGePoint3d(5, 6, 0), 1));
  EXPECT_EQ(one.addVertexAt(1, AcGePoint2d(5, 5)), Acad::eOk);
  EXPECT_EQ(one.segType(0), AcDbPolyline::kCoincident);
}

}  // namespace
