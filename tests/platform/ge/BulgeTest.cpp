// Bulges and arcs: round trips through every form, and arcs seen from below.
#include <gtest/gtest.h>

#include <cmath>

#include "arx/ge/Bulge.h"

namespace {

constexpr double kTol = 1e-9;  // every comparison of this file

struct BulgeCase {
  const char* name;
  AcGePoint2d start, end;
  double bulge;
};

const BulgeCase kCases[] = {
    {"quarter", {0, 0}, {10, 0}, std::tan(M_PI / 8)},
    {"half", {0, 0}, {10, 0}, 1},
    {"three quarters", {3, 4}, {-2, 7}, std::tan(3 * M_PI / 8)},
    {"negative quarter", {0, 0}, {0, 10}, -std::tan(M_PI / 8)},
    {"negative, more than a half", {100, 100}, {130, 60}, -2.5},
    {"tiny", {0, 0}, {3000, 0}, 1e-7},
    {"tiny negative", {5000, 2000}, {5000, 8000}, -1e-6},
};

TEST(GeBulge, RoundTripsThroughPlanArcs) {
  for (const auto& c : kCases) {
    AcGeCircArc2d arc;
    ASSERT_TRUE(AcGeBulge::toArc(c.start, c.end, c.bulge, arc)) << c.name;
    double chord = c.start.distanceTo(c.end);
    double tol = kTol * std::max(1.0, chord);
    EXPECT_LE(arc.startPoint().distanceTo(c.start), tol) << c.name;
    EXPECT_LE(arc.endPoint().distanceTo(c.end), tol) << c.name;
    EXPECT_EQ(arc.isClockWise(), c.bulge < 0) << c.name;
    EXPECT_NEAR(AcGeBulge::fromArc(arc) / c.bulge, 1, 1e-9) << c.name;
    EXPECT_NEAR(arc.includedAngle(), std::fabs(AcGeBulge::toAngle(c.bulge)), 1e-12) << c.name;
    EXPECT_LE(arc.midPoint().distanceTo(AcGeBulge::midPoint(c.start, c.end, c.bulge)), tol) << c.name;
    EXPECT_NEAR(arc.length() / AcGeBulge::length(c.start, c.end, c.bulge), 1, 1e-9) << c.name;
    // The centre gives back the sense: counter-clockwise from start to end about it, or from
    // end to start for a clockwise arc.
    double back = c.bulge > 0 ? AcGeBulge::fromCentre(c.start, c.end, arc.center())
                              : -AcGeBulge::fromCentre(c.end, c.start, arc.center());
    EXPECT_NEAR(back / c.bulge, 1, 1e-6) << c.name;
  }
}

TEST(GeBulge, RoundTripsThrough3dArcs) {
  for (const auto& c : kCases) {
    AcGePoint3d s(c.start.x, c.start.y, 7), e(c.end.x, c.end.y, 7);
    AcGeCircArc3d arc;
    ASSERT_TRUE(AcGeBulge::toArc(s, e, c.bulge, arc)) << c.name;
    double tol = kTol * std::max(1.0, s.distanceTo(e));
    EXPECT_LE(arc.startPoint().distanceTo(s), tol) << c.name;
    EXPECT_LE(arc.endPoint().distanceTo(e), tol) << c.name;
    EXPECT_EQ(arc.normal().z < 0, c.bulge < 0) << c.name << ": a clockwise arc is seen from below";
    EXPECT_NEAR(AcGeBulge::fromArc(arc) / c.bulge, 1, 1e-9) << c.name;
    // The 3D parameter is an absolute angle: its rounding, times a huge radius, widens the
    // tolerance of points inside the arc.
    AcGePoint2d m = AcGeBulge::midPoint(c.start, c.end, c.bulge);
    EXPECT_LE(arc.midPoint().distanceTo(AcGePoint3d(m.x, m.y, 7)), tol + 4e-15 * arc.radius()) << c.name;
  }
}

TEST(GeBulge, StraightAndDegenerate) {
  AcGeCircArc2d arc;
  EXPECT_FALSE(AcGeBulge::toArc(AcGePoint2d(0, 0), AcGePoint2d(10, 0), 0, arc));
  EXPECT_FALSE(AcGeBulge::toArc(AcGePoint2d(3, 3), AcGePoint2d(3, 3), 0.5, arc));
  EXPECT_EQ(AcGeBulge::length(AcGePoint2d(0, 0), AcGePoint2d(3, 4), 0), 5);
  EXPECT_EQ(AcGeBulge::fromCentre(AcGePoint2d(0, 0), AcGePoint2d(0, 0), AcGePoint2d(5, 5)), 0);
  EXPECT_EQ(AcGeBulge::fromArc(AcGeCircArc2d(AcGePoint2d(0, 0), 4)), 0) << "a whole circle";
}

TEST(GeBulge, FromCentreRunsCounterClockwise) {
  AcGePoint2d b(0, 0), e(10, 0);
  // Centre to the left of begin->end: the shorter arc; to the right: the longer; on the chord: a half.
  double left = AcGeBulge::fromCentre(b, e, AcGePoint2d(5, 3));
  double right = AcGeBulge::fromCentre(b, e, AcGePoint2d(5, -3));
  EXPECT_GT(left, 0);
  EXPECT_LT(left, 1);
  EXPECT_GT(right, 1);
  EXPECT_NEAR(AcGeBulge::fromCentre(b, e, AcGePoint2d(5, 0)), 1, kTol);
  EXPECT_NEAR(left * right, 1, kTol) << "the two arcs of one circle make a whole turn";
}

TEST(GeBulge, ArcSeenFromBelowRunsClockwiseInPlan) {
  // A quarter about (0,0,-1) from angle 0 to pi/2: its x axis points to -x, so it starts at
  // (-1,0) and ends at (0,1), clockwise seen from above.
  AcGeCircArc3d arc(AcGePoint3d(0, 0, 0), -AcGeVector3d::kZAxis, acgeEntityXAxis(-AcGeVector3d::kZAxis), 1, 0, M_PI / 2);
  EXPECT_LE(arc.startPoint().distanceTo(AcGePoint3d(-1, 0, 0)), kTol);
  EXPECT_LE(arc.endPoint().distanceTo(AcGePoint3d(0, 1, 0)), kTol);
  EXPECT_NEAR(AcGeBulge::fromArc(arc), -std::tan(M_PI / 8), kTol);
  AcGeCircArc2d plan = arc.planArc();
  EXPECT_TRUE(plan.isClockWise());
  EXPECT_LE(plan.startPoint().distanceTo(AcGePoint2d(-1, 0)), kTol);
  EXPECT_LE(plan.midPoint().distanceTo(AcGePoint2d(-std::sqrt(0.5), std::sqrt(0.5))), kTol);
  // Reversed (end to start), it is the counter-clockwise arc of positive bulge.
  EXPECT_NEAR(AcGeBulge::fromCentre(AcGePoint2d(0, 1), AcGePoint2d(-1, 0), AcGePoint2d(0, 0)), std::tan(M_PI / 8), kTol);
}

TEST(GeBulge, HeightForm) {
  // With the height flag the value is the arc's height over its chord: a half circle on a chord
  // of 10 stands 5 high.
  AcGeCircArc2d arc(AcGePoint2d(0, 0), AcGePoint2d(10, 0), 5, true);
  EXPECT_NEAR(arc.radius(), 5, kTol);
  EXPECT_NEAR(arc.includedAngle(), M_PI, kTol);
  EXPECT_NEAR(AcGeBulge::segmentArea(AcGePoint2d(0, 0), AcGePoint2d(10, 0), 1), M_PI * 25 / 2, kTol);
}

}  // namespace
