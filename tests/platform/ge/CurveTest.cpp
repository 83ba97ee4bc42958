// Closest points, parameters, boxes and transforms of the geometry library's segments and arcs.
#include <gtest/gtest.h>

#include <cmath>

#include "arx/ge/CircArc2d.h"
#include "arx/ge/CircArc3d.h"
#include "arx/ge/LineSeg2d.h"
#include "arx/ge/LineSeg3d.h"
#include "arx/ge/Plane.h"

namespace {

// Table-driven checks of segments and arcs, in space and in plan. Most tests build a curve, run
// rows of queries against answers worked out by hand, and pass the row's name into the failure
// message. Point results go through one distance check, while parameters, lengths and angles are
// compared as numbers. The tests share no changing state, so they can run in any order.
constexpr double kTol = 1e-9;  // every comparison of this file

// Uses EXPECT rather than ASSERT, so a bad row is reported and the remaining rows still run. A NaN
// coordinate fails too, because NaN <= kTol is false.
void expectNear(const AcGePoint3d& a, const AcGePoint3d& b, const char* name) {
  EXPECT_LE(a.distanceTo(b), kTol) << name << ": (" << a.x << "," << a.y << "," << a.z << ") vs (" << b.x << ","
                                   << b.y << "," << b.z << ")";
}

// The unit of param depends on the curve: a fraction of the length for the segment (x = 4 of 10
// gives 0.4), radians for the arc.
struct ClosestCase {
  const char* name;
  AcGePoint3d query;
  AcGePoint3d closest;
  double param;
};

TEST(GeClosest, LineSegment3d) {
  AcGeLineSeg3d seg(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  // The expected point is the foot of the perpendicular, held to the ends: x = 12 would give 1.2
  // and becomes 1, x = -5 would give -0.5 and becomes 0.
  const ClosestCase cases[] = {
      {"above the middle", {4, 3, 2}, {4, 0, 0}, 0.4},
      {"before the start", {-5, 1, 0}, {0, 0, 0}, 0},
      {"beyond the end", {12, -7, 0}, {10, 0, 0}, 1},
      {"on the segment", {7.5, 0, 0}, {7.5, 0, 0}, 0.75},
  };
  for (const auto& c : cases) {
    AcGePointOnCurve3d p = seg.getClosestPointTo(c.query, AcGeContext::gTol);
    expectNear(p.point(), c.closest, c.name);
    EXPECT_NEAR(p.parameter(), c.param, kTol) << c.name;
    expectNear(seg.closestPointTo(c.query), c.closest, c.name);
    // The result also converts to a plain point, and that conversion must give the same answer as
    // point().
    AcGePoint3d converted = seg.getClosestPointTo(c.query, AcGeContext::gTol);
    expectNear(converted, c.closest, c.name);
  }
  // The end itself belongs to the segment, but a point 1e-6 past it does not, so the default
  // tolerance of isOn must stay below 1e-6.
  EXPECT_TRUE(seg.isOn(AcGePoint3d(10, 0, 0)));
  EXPECT_FALSE(seg.isOn(AcGePoint3d(10 + 1e-6, 0, 0)));
  EXPECT_NEAR(seg.length(), 10, kTol);
  // A segment of zero length still answers its one point.
  AcGeLineSeg3d dot(AcGePoint3d(1, 1, 1), AcGePoint3d(1, 1, 1));
  expectNear(dot.closestPointTo(AcGePoint3d(5, 5, 5)), AcGePoint3d(1, 1, 1), "zero length");
}

TEST(GeClosest, Arc3d) {
  // The quarter from the +x axis to the +y axis, radius 10.
  AcGeCircArc3d arc(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 10, 0, M_PI / 2);
  const double r2 = 10 / std::sqrt(2.0);
  // Height above the plane is ignored and the direction from the centre decides. Within the sweep
  // the answer lies on that ray at radius 10; outside it the nearer end wins: (-1,-3) is about
  // 11.4 from the start and 13.0 from the end. On the axis every point of the arc is equally far,
  // and the start is expected.
  const ClosestCase cases[] = {
      {"outside, inside the sweep", {20, 20, 0}, {r2, r2, 0}, M_PI / 4},
      {"inside, inside the sweep", {1, 1, 5}, {r2, r2, 0}, M_PI / 4},
      {"beyond the start", {5, -8, 0}, {10, 0, 0}, 0},
      {"beyond the end", {-8, 5, 0}, {0, 10, 0}, M_PI / 2},
      {"opposite: nearer the start", {-1, -3, 0}, {10, 0, 0}, 0},
      {"on the axis", {0, 0, 3}, {10, 0, 0}, 0},
  };
  for (const auto& c : cases) {
    AcGePointOnCurve3d p = arc.getClosestPointTo(c.query);
    expectNear(p.point(), c.closest, c.name);
    EXPECT_NEAR(p.parameter(), c.param, kTol) << c.name;
  }
  EXPECT_NEAR(arc.length(), 5 * M_PI, kTol);
  // -1 lies outside the sweep, so a t that isOn never wrote cannot pass the check below.
  double t = -1;
  EXPECT_TRUE(arc.isOn(AcGePoint3d(0, 10, 0), t));
  EXPECT_NEAR(t, M_PI / 2, kTol);
  // This point is on the full circle but outside the quarter.
  EXPECT_FALSE(arc.isOn(AcGePoint3d(0, -10, 0)));
}

TEST(GeClosest, ClockwisePlanArcRunsFromItsStart) {
  // Clockwise from (0,10) to (10,0): the parameter grows from the start point.
  const double r2 = 10 / std::sqrt(2.0);
  AcGeCircArc2d arc(AcGePoint2d(0, 10), AcGePoint2d(r2, r2), AcGePoint2d(10, 0));
  ASSERT_TRUE(arc.isClockWise());
  EXPECT_NEAR(arc.includedAngle(), M_PI / 2, kTol);
  EXPECT_LE(arc.startPoint().distanceTo(AcGePoint2d(0, 10)), kTol);
  EXPECT_NEAR(arc.paramOf(AcGePoint2d(20, 20)), M_PI / 4, kTol);
  // Just past the end, so held to the full sweep of pi/2. A parameter counted counter-clockwise
  // from +x would give 0 here.
  EXPECT_NEAR(arc.paramOf(AcGePoint2d(9, -5)), M_PI / 2, kTol);
  EXPECT_LE(arc.evalPoint(M_PI / 2).distanceTo(AcGePoint2d(10, 0)), kTol);
  AcGeVector2d t = arc.tangent(0);
  EXPECT_NEAR(t.x, 1, kTol);  // heading east from the top of the circle, clockwise
}

TEST(GeArc, ThroughThreePoints) {
  // The ends are opposite each other on the circle, so they alone fix neither its plane nor the
  // side the arc takes; the middle point does.
  AcGeCircArc3d a(AcGePoint3d(10, 0, 5), AcGePoint3d(0, 10, 5), AcGePoint3d(-10, 0, 5));
  expectNear(a.center(), AcGePoint3d(0, 0, 5), "centre");
  EXPECT_NEAR(a.radius(), 10, kTol);
  EXPECT_NEAR(a.includedAngle(), M_PI, kTol);
  expectNear(a.startPoint(), AcGePoint3d(10, 0, 5), "start");
  expectNear(a.endPoint(), AcGePoint3d(-10, 0, 5), "end");
  expectNear(a.midPoint(), AcGePoint3d(0, 10, 5), "passes through the middle point");
  // The same three points in the other order run clockwise in plan: the normal points down.
  AcGeCircArc3d b(AcGePoint3d(-10, 0, 5), AcGePoint3d(0, 10, 5), AcGePoint3d(10, 0, 5));
  EXPECT_LT(b.normal().z, 0);
  expectNear(b.midPoint(), AcGePoint3d(0, 10, 5), "reversed passes through the middle point");
  // Collinear points make no arc.
  AcGeCircArc3d c;
  EXPECT_FALSE(c.set(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0), AcGePoint3d(2, 2, 0)));
  AcGeCircArc2d d;
  // Two equal points leave only two distinct ones, which fix no single circle.
  EXPECT_FALSE(d.set(AcGePoint2d(0, 0), AcGePoint2d(0, 0), AcGePoint2d(2, 2)));
}

// A start greater than the end means the sweep passes through 0: 350 to 10 covers 20 degrees.
struct BoxCase {
  const char* name;
  double start, end;  // degrees, counter-clockwise about +Z
  AcGePoint3d min, max;
};

TEST(GeArc, BoundingBoxHoldsTheQuadrantPointsOfTheSweep) {
  // These two values serve all rows, since cos 80 = sin 10 and sin 80 = cos 10. From 80 to 190 the
  // arc passes 90 and 180, giving max y = 1 and min x = -1; its ends give max x = s10 and min y =
  // -s10.
  const double c10 = std::cos(10 * M_PI / 180), s10 = std::sin(10 * M_PI / 180);
  const BoxCase cases[] = {
      {"within one quadrant", 10, 80, {s10, s10, 0}, {c10, c10, 0}},
      {"across +y", 80, 100, {-s10, c10, 0}, {s10, 1, 0}},
      {"across +y and -x", 80, 190, {-1, -s10, 0}, {s10, 1, 0}},
      {"across +x, wrapping", 350, 10, {c10, -s10, 0}, {1, s10, 0}},
      {"three quadrants", 10, 280, {-1, -1, 0}, {c10, 1, 0}},
  };
  for (const auto& c : cases) {
    AcGeCircArc3d a(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 1, c.start * M_PI / 180,
                    c.end * M_PI / 180);
    AcGePoint3d lo, hi;
    a.boundingBox(lo, hi);
    expectNear(lo, c.min, c.name);
    expectNear(hi, c.max, c.name);
    AcGePoint2d lo2, hi2;
    a.planArc().boundingBox(lo2, hi2);
    expectNear(AcGePoint3d(lo2.x, lo2.y, 0), c.min, c.name);
    expectNear(AcGePoint3d(hi2.x, hi2.y, 0), c.max, c.name);
  }
  // A tilted whole circle reaches up and down by its radius times the tilt.
  AcGeCircArc3d tilted(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 1, 1), 2);
  AcGePoint3d lo, hi;
  tilted.boundingBox(lo, hi);
  // Along an axis the circle reaches radius * sqrt(1 - n*n), n being that component of the unit
  // normal: 2 * sqrt(1 - 0.5) in z, and the full 2 in x.
  EXPECT_NEAR(hi.z, std::sqrt(2.0), kTol);
  EXPECT_NEAR(hi.x, 2, kTol);
}

TEST(GeArc, BoxCrossing) {
  AcGeCircArc2d quarter(AcGePoint2d(0, 0), 10, 0, M_PI / 2);
  // A box counts as crossed when it touches the arc or holds it whole. The corners of the second
  // box lie about 8.5 and 11.3 from the centre, either side of radius 10, so the arc must pass
  // between them.
  struct {
    const char* name;
    AcGePoint2d min, max;
    bool crosses;
  } cases[] = {
      {"holds the start point", {9, -1}, {11, 1}, true},
      {"cut by the arc, no end inside", {6, 6}, {8, 8}, true},
      {"inside the circle, apart from the arc", {1, 1}, {3, 3}, false},
      {"on the part of the circle the arc leaves out", {-11, -1}, {-9, 1}, false},
      {"touching the arc's top from above", {-1, 10}, {1, 12}, true},
      {"holding the whole arc", {-20, -20}, {20, 20}, true},
  };
  for (const auto& c : cases) EXPECT_EQ(quarter.crossesBox(c.min, c.max), c.crosses) << c.name;
  AcGeLineSeg2d diagonal(AcGePoint2d(0, 0), AcGePoint2d(10, 10));
  EXPECT_FALSE(diagonal.crossesBox(AcGePoint2d(6, 0), AcGePoint2d(10, 4)));  // its box meets, the line misses
  // The diagonal meets this box only at its corner (4,4), and that is enough.
  EXPECT_TRUE(diagonal.crossesBox(AcGePoint2d(4, 0), AcGePoint2d(10, 4)));
}

TEST(GeArc, TransformKeepsTheEndsOnTheirImages) {
  AcGeCircArc3d a(AcGePoint3d(5, 5, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 3, 0.3, 2.0);
  const AcGeMatrix3d transforms[] = {
      AcGeMatrix3d::rotation(1.1, AcGeVector3d::kZAxis, AcGePoint3d(1, 2, 0)),
      AcGeMatrix3d::mirroring(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 2, 0)),
      AcGeMatrix3d::scaling(2.5, AcGePoint3d(-3, 0, 0)),
      AcGeMatrix3d::translation(AcGeVector3d(10, -4, 7)),
  };
  for (const auto& m : transforms) {
    // transformBy changes the arc in place, so each transform works on a copy and a stays the
    // reference.
    AcGeCircArc3d b = a;
    b.transformBy(m);
    expectNear(b.startPoint(), m.apply(a.startPoint()), "start");
    expectNear(b.endPoint(), m.apply(a.endPoint()), "end");
    // The same two ends also bound the rest of the circle. The middle tells the arcs apart, above
    // all after the mirroring, which reverses the sense.
    expectNear(b.midPoint(), m.apply(a.midPoint()), "middle");
  }
  // A reflection still qualifies: it keeps lengths and right angles and only flips handedness.
  EXPECT_TRUE(AcGeMatrix3d::mirroring(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 2, 0)).isUniScaledOrtho());
  AcGeMatrix3d squash;
  squash.entry[1][1] = 0.5;
  EXPECT_FALSE(squash.isUniScaledOrtho());
}

TEST(GeArc, EntityAxesOfUpAndDownNormals) {
  // Both expected axes equal world Y crossed with the normal: (1,0,0) for up and (-1,0,0) for
  // down. Angles of an arc seen from below therefore start at -x.
  AcGeVector3d up = acgeEntityXAxis(AcGeVector3d::kZAxis), down = acgeEntityXAxis(-AcGeVector3d::kZAxis);
  EXPECT_TRUE(up.isEqualTo(AcGeVector3d::kXAxis));
  EXPECT_TRUE(down.isEqualTo(-AcGeVector3d::kXAxis));
  AcGeVector3d tilted(0.3, -0.5, 0.2);
  // This normal is neither of unit length nor along Z, so the check asks only for a right angle,
  // not for a particular axis.
  EXPECT_TRUE(acgeEntityXAxis(tilted).isPerpendicularTo(tilted, AcGeTol(kTol, kTol)));
}

}  // namespace
