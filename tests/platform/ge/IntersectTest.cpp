// Crossing points of segments and arcs: counts for each kind of meeting, and every point found
// lying on both operands.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "arx/ge/CircArc3d.h"
#include "arx/ge/Intersect2d.h"
#include "arx/ge/LineSeg3d.h"
#include "arx/ge/PlanPath.h"

namespace {

constexpr double kTol = 1e-9;  // every comparison of this file

const AcGeCircArc2d kCircle(AcGePoint2d(0, 0), 10);                 // whole circle, radius 10
const AcGeCircArc2d kUpperHalf(AcGePoint2d(0, 0), 10, 0, M_PI);     // counter-clockwise, through (0,10)

struct LineArcCase {
  const char* name;
  AcGeLineSeg2d line;
  const AcGeCircArc2d* arc;
  int count;
};

TEST(GeIntersect, LineWithArc) {
  const LineArcCase cases[] = {
      {"two, through the circle", {{-20, 1}, {20, 1}}, &kCircle, 2},
      {"tangent at the top", {{-20, 10}, {20, 10}}, &kCircle, 1},
      {"none, above", {{-20, 10.5}, {20, 10.5}}, &kCircle, 0},
      {"one, the segment ends inside", {{0, 0}, {20, 0}}, &kCircle, 1},
      {"none, the segment lies inside", {{-1, 0}, {1, 0}}, &kCircle, 0},
      {"one, the other crossing misses the half", {{-20, 5}, {20, -5}}, &kUpperHalf, 1},
      {"through both ends of the half", {{-20, 0}, {20, 0}}, &kUpperHalf, 2},
      {"none, below the half", {{-20, -1}, {20, -1}}, &kUpperHalf, 0},
      {"touching the segment's end", {{0, 10}, {0, 30}}, &kUpperHalf, 1},
  };
  for (const auto& c : cases) {
    int n = -1;
    AcGePoint2d p1, p2;
    bool hit = c.arc->intersectWith(c.line, n, p1, p2);
    EXPECT_EQ(n, c.count) << c.name;
    EXPECT_EQ(hit, c.count > 0) << c.name;
    for (int i = 0; i < n; ++i) {
      const AcGePoint2d& p = i == 0 ? p1 : p2;
      EXPECT_LE(c.line.distanceTo(p), kTol) << c.name;
      EXPECT_LE(c.arc->distanceTo(p), kTol) << c.name;
    }
  }
}

TEST(GeIntersect, ExtendedOperands) {
  std::vector<AcGePoint2d> pts;
  // A short segment well outside the circle, aimed at it: only its whole line crosses.
  AcGeLineSeg2d shortSeg({20, 1}, {30, 1});
  AcGeIntersect2d::lineArc(shortSeg, false, kCircle, false, pts);
  EXPECT_EQ(pts.size(), 0u);
  AcGeIntersect2d::lineArc(shortSeg, true, kCircle, false, pts);
  EXPECT_EQ(pts.size(), 2u);
  // The lower half of the circle only exists when the half arc is extended.
  pts.clear();
  AcGeIntersect2d::lineArc(AcGeLineSeg2d({0, -20}, {0, -5}), false, kUpperHalf, true, pts);
  ASSERT_EQ(pts.size(), 1u);
  EXPECT_NEAR(pts[0].y, -10, kTol);
}

struct LineLineCase {
  const char* name;
  AcGeLineSeg2d a, b;
  int count;     // points of the engine
  bool single;   // the member's one-point answer
};

TEST(GeIntersect, LineWithLine) {
  const LineLineCase cases[] = {
      {"crossing", {{0, 0}, {10, 10}}, {{0, 10}, {10, 0}}, 1, true},
      {"touching at an end", {{0, 0}, {10, 0}}, {{5, 0}, {5, 8}}, 1, true},
      {"missing", {{0, 0}, {10, 0}}, {{5, 1}, {5, 8}}, 0, false},
      {"parallel apart", {{0, 0}, {10, 0}}, {{0, 1}, {10, 1}}, 0, false},
      {"collinear, overlapping", {{0, 0}, {10, 0}}, {{4, 0}, {20, 0}}, 2, false},
      {"collinear, end to end", {{0, 0}, {10, 0}}, {{10, 0}, {20, 0}}, 1, true},
      {"collinear, apart", {{0, 0}, {10, 0}}, {{11, 0}, {20, 0}}, 0, false},
  };
  for (const auto& c : cases) {
    std::vector<AcGePoint2d> pts;
    AcGeIntersect2d::lineLine(c.a, false, c.b, false, pts);
    EXPECT_EQ(static_cast<int>(pts.size()), c.count) << c.name;
    for (const auto& p : pts) EXPECT_LE(c.a.distanceTo(p) + c.b.distanceTo(p), kTol) << c.name;
    AcGePoint2d p;
    EXPECT_EQ(c.a.intersectWith(c.b, p), c.single) << c.name;
  }
}

TEST(GeIntersect, ArcWithArc) {
  struct {
    const char* name;
    AcGeCircArc2d a, b;
    int count;
  } cases[] = {
      {"two", kCircle, AcGeCircArc2d(AcGePoint2d(15, 0), 10), 2},
      {"tangent outside", kCircle, AcGeCircArc2d(AcGePoint2d(15, 0), 5), 1},
      {"tangent inside", kCircle, AcGeCircArc2d(AcGePoint2d(5, 0), 5), 1},
      {"apart", kCircle, AcGeCircArc2d(AcGePoint2d(30, 0), 5), 0},
      {"nested", kCircle, AcGeCircArc2d(AcGePoint2d(1, 0), 2), 0},
      {"one of two crossings on the half", kUpperHalf, AcGeCircArc2d(AcGePoint2d(10, 10), 10), 2},
      {"the half misses both", kUpperHalf, AcGeCircArc2d(AcGePoint2d(10, -10), 5), 0},
      {"one circle, end to end", kUpperHalf, AcGeCircArc2d(AcGePoint2d(0, 0), 10, M_PI, 1.5 * M_PI), 1},
      {"one circle, overlapping", kUpperHalf, AcGeCircArc2d(AcGePoint2d(0, 0), 10, M_PI / 2, 1.5 * M_PI), 0},
      {"one circle, the halves close it", kUpperHalf, AcGeCircArc2d(AcGePoint2d(0, 0), 10, M_PI, 0), 2},
  };
  for (const auto& c : cases) {
    int n = -1;
    AcGePoint2d p1, p2;
    c.a.intersectWith(c.b, n, p1, p2);
    EXPECT_EQ(n, c.count) << c.name;
    for (int i = 0; i < n; ++i) {
      const AcGePoint2d& p = i == 0 ? p1 : p2;
      EXPECT_LE(c.a.distanceTo(p) + c.b.distanceTo(p), kTol) << c.name;
    }
  }
}

TEST(GeIntersect, SegmentsAndArcsIn3d) {
  AcGePoint3d p;
  AcGeLineSeg3d a(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 10, 0));
  EXPECT_TRUE(a.intersectWith(AcGeLineSeg3d(AcGePoint3d(0, 10, 0), AcGePoint3d(10, 0, 0)), p));
  EXPECT_LE(p.distanceTo(AcGePoint3d(5, 5, 0)), kTol);
  EXPECT_FALSE(a.intersectWith(AcGeLineSeg3d(AcGePoint3d(0, 10, 1), AcGePoint3d(10, 0, 1)), p)) << "skew";
  EXPECT_TRUE(a.intersectWith(AcGeLineSeg3d(AcGePoint3d(10, 10, 0), AcGePoint3d(20, 20, 0)), p)) << "end to end";
  EXPECT_FALSE(a.intersectWith(AcGeLineSeg3d(AcGePoint3d(5, 5, 0), AcGePoint3d(20, 20, 0)), p)) << "overlap";

  AcGeCircArc3d arc(AcGePoint3d(0, 0, 2), AcGeVector3d::kZAxis, 10);
  int n = 0;
  AcGePoint3d q1, q2;
  EXPECT_TRUE(arc.intersectWith(AcGeLineSeg3d(AcGePoint3d(-20, 0, 2), AcGePoint3d(20, 0, 2)), n, q1, q2));
  EXPECT_EQ(n, 2);
  // A segment piercing the plane on the circle crosses there once.
  EXPECT_TRUE(arc.intersectWith(AcGeLineSeg3d(AcGePoint3d(10, 0, -5), AcGePoint3d(10, 0, 5)), n, q1, q2));
  EXPECT_EQ(n, 1);
  EXPECT_LE(q1.distanceTo(AcGePoint3d(10, 0, 2)), kTol);
  // An arc of the same plane seen from below still crosses.
  AcGeCircArc3d below(AcGePoint3d(15, 0, 2), -AcGeVector3d::kZAxis, 10);
  EXPECT_TRUE(arc.intersectWith(below, n, q1, q2));
  EXPECT_EQ(n, 2);
}

TEST(GeIntersect, PlanPathsOfSeveralPieces) {
  // An L of two segments and a half circle over them.
  AcGePlanPath l, half;
  l.addLine({0, 0}, {10, 0});
  l.addLine({10, 0}, {10, 10});
  half.addBulged({-5, 0}, {15, 0}, -1);  // clockwise from (-5,0) over the top to (15,0)
  std::vector<AcGePoint2d> pts;
  l.intersectWith(half, false, false, pts);
  EXPECT_EQ(pts.size(), 1u);  // the vertical leg; the bottom leg lies inside the half disc
  pts.clear();
  // Shared corner points of consecutive pieces are given once.
  AcGePlanPath cross;
  cross.addLine({0, -5}, {20, 15});
  l.intersectWith(cross, false, false, pts);
  EXPECT_EQ(pts.size(), 2u);
  EXPECT_NEAR(l.distanceTo({12, 5}), 2, kTol);
  int piece = -1;
  l.closestPointTo({12, 5}, &piece);
  EXPECT_EQ(piece, 1);
}

}  // namespace
