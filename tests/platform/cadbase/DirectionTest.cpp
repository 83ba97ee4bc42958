// Directions in plan: the polar angle of a vector, the fuzzy equality of points and vectors, the
// same-direction test of two border pieces and the parallel test of the border service.
#include <gtest/gtest.h>

#include <cmath>

#include "KxCadBase/GeBorder.h"
#include "arx/db/Polyline.h"
#include "KxCadBase/KxCommonGe.h"
#include "KxLogicKernel/GeLineOpr.h"

namespace {

// Most of these tests run a table of small cases through one or two geometry functions and compare
// the results with values worked out by hand. The tables set cases just inside a tolerance beside
// cases just outside it, and add reversed, degenerate and arc inputs. Angles are in radians, and
// the limit of 0.087 used for parallelism is just under 5 degrees.
constexpr double kPi = 3.14159265358979323846;

TEST(PlanAngle, CoversTheFullTurnFromZero) {
  struct Case {
    AcGeVector3d v;
    double expected;
  } cases[] = {
      {{1, 0, 5}, 0}, {{0, 1, 0}, kPi / 2}, {{-1, 0, 0}, kPi}, {{0, -2, 0}, 3 * kPi / 2},
      {{1, -1e-12, 0}, 2 * kPi}, {{0, 0, 1}, 0},
  };
  for (const Case& c : cases) {
    const double a = kxcommon::GetAngleOnXY(c.v);
    EXPECT_GE(a, 0);
    // The range is half open. A vector a hair below the x axis, (1, -1e-12), must come out just
    // under a full turn, neither negative nor equal to 2 pi. A vector with no plan part gives 0.
    EXPECT_LT(a, 2 * kPi);
    EXPECT_NEAR(a, c.expected, 1e-9) << c.v.x << "," << c.v.y;
  }
}

TEST(FuzzyCompare, EqualWithinTheNumberTolerance) {
  // A difference of 5e-7 still counts as equal and one of 1e-5 does not, so the tolerance lies
  // between them.
  EXPECT_TRUE(kxcommon::Compare(AcGePoint3d(1, 2, 3), AcGePoint3d(1 + 5e-7, 2, 3)));
  EXPECT_FALSE(kxcommon::Compare(AcGePoint3d(1, 2, 3), AcGePoint3d(1, 2, 3 + 1e-5)));
  EXPECT_TRUE(kxcommon::Compare(AcGePoint2d(1, 2), AcGePoint2d(1, 2 - 5e-7)));
  EXPECT_FALSE(kxcommon::Compare(AcGePoint2d(1, 2), AcGePoint2d(1.001, 2)));
  EXPECT_TRUE(kxcommon::Compare(AcGeVector3d(3000, 0, 0), AcGeVector3d(3000, 0, 0)));
  EXPECT_FALSE(kxcommon::Compare(AcGeVector3d(3000, 0, 0), AcGeVector3d(-3000, 0, 0)));
}

TEST(BorderDirection, SameDirectionAndParallel) {
  const AcGePoint3d o(0, 0, 0), x(3000, 0, 0), y(0, 3000, 0), xy(3000, 100, 0);
  struct Case {
    const char* name;
    CGeBorder a, b;
    // The two answers are independent. In this table same is 1 exactly where the dot product of
    // the chords is positive, so a turn of 300 in 3000 (about 0.1) still passes, while the two
    // concentric quarter arcs, whose chords are perpendicular, do not. Parallel ignores the sense
    // of travel, and for two arcs it follows the common centre: shifting the circle by 100 gives
    // 0.
    int same, parallel;
  } cases[] = {
      {"same_line", CGeBorder(o, x), CGeBorder(x, AcGePoint3d(6000, 0, 0)), 1, 1},
      {"opposite", CGeBorder(o, x), CGeBorder(x, o), 0, 1},
      {"within_5_degrees", CGeBorder(o, x), CGeBorder(x, AcGePoint3d(6000, 200, 0)), 1, 1},
      {"beyond_5_degrees", CGeBorder(o, x), CGeBorder(x, AcGePoint3d(6000, 300, 0)), 1, 0},
      {"perpendicular", CGeBorder(o, x), CGeBorder(o, y), 0, 0},
      {"concentric_arcs", CGeBorder(x, y, std::tan(kPi / 8)), CGeBorder(y, AcGePoint3d(-3000, 0, 0), std::tan(kPi / 8)), 0, 1},
      {"reversed_arc", CGeBorder(x, y, 0.4), CGeBorder(y, x, -0.4), 0, 1},
      {"arc_and_line", CGeBorder(x, y, 0.4), CGeBorder(x, y), 1, 0},
      {"other_circle", CGeBorder(x, y, 0.4), CGeBorder(xy, AcGePoint3d(0, 3100, 0), 0.4), 1, 0},
      {"null", CGeBorder(o, o), CGeBorder(o, x), 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a.IsSameDirc(c.b), c.same) << c.name;
    // The arguments are swapped because the answer must not depend on which border is asked.
    EXPECT_EQ(c.b.IsSameDirc(c.a), c.same) << c.name;
    EXPECT_EQ(CGeLineOpr::IsParallel(c.a, c.b, 0.087, 1.0), c.parallel) << c.name;
  }
}

}  // namespace

TEST(ChordsAndRanges, ParallelChordsAndMeetingRanges) {
  const AcGePoint3d o(0, 0, 0), x(1000, 0, 0);
  struct Chord {
    const char* name;
    AcGePoint3d b, e;
    int parallel;  // to o-x within 0.087
  };
  // Turns of 0.08 and 0.1 lie on either side of the limit of 0.087. A chord without length has no
  // direction and is parallel to nothing.
  for (const Chord& c : {Chord{"same way", {0, 500, 0}, {800, 500, 0}, 1}, Chord{"other way", {800, 500, 0}, {0, 500, 0}, 1},
                         Chord{"turned 0.08", {0, 0, 0}, {1000 * std::cos(0.08), 1000 * std::sin(0.08), 0}, 1},
                         Chord{"turned 0.1", {0, 0, 0}, {1000 * std::cos(0.1), 1000 * std::sin(0.1), 0}, 0},
                         Chord{"no length", {5, 5, 0}, {5, 5, 0}, 0}})
    EXPECT_EQ(CGeLineOpr::IsParallelByPts(o, x, c.b, c.e, 0.087), c.parallel) << c.name;
  EXPECT_EQ(CGeLineOpr::IsParallelByPts(CGeBorder(), CGeBorder(o, x, 0), 0.087), 0);

  struct Ranges {
    double lo1, hi1, lo2, hi2;
    // Mode 1 forgives a gap up to the tolerance, whereas mode 0 wants a real overlap larger than
    // it. For 0..10, a start at 10.5 touches only, 11.5 does neither, and 8 overlaps by 2 and
    // passes both.
    int touching, overlapping;  // mode 1 and mode 0 with tolerance 1.0
  };
  // The last row gives its first range backwards, so bounds may come in either order. Read as
  // 0..10 it overlaps 9.5..20 by 0.5, less than the tolerance of 1.0, and so counts as touching
  // only.
  for (const Ranges& r : {Ranges{0, 10, 10.5, 20, 1, 0}, Ranges{0, 10, 11.5, 20, 0, 0}, Ranges{0, 10, 8, 20, 1, 1},
                          Ranges{10, 0, 9.5, 20, 1, 0}})
    EXPECT_EQ(std::make_pair(CGeLineOpr::IsRangeInsect(r.lo1, r.hi1, r.lo2, r.hi2, 1, 1.0),
                             CGeLineOpr::IsRangeInsect(r.lo1, r.hi1, r.lo2, r.hi2, 0, 1.0)),
              std::make_pair(r.touching, r.overlapping))
        << r.lo1 << ".." << r.hi1 << " / " << r.lo2 << ".." << r.hi2;
}

TEST(BorderCrossings, AgainstAClosedOutline) {
  AcDbPolyline square;
  const AcGePoint2d corners[] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  for (unsigned i = 0; i < 4; ++i) square.addVertexAt(i, corners[i]);
  // Closing adds the side at x = 0, which the borders coming from x = -10 cross first; without it
  // "into" would find nothing.
  square.setClosed(true);
  struct Case {
    const char* name;
    CGeBorder border;
    int crossings;
  };
  for (const Case& c : {Case{"through", CGeBorder(AcGePoint3d(-10, 50, 0), AcGePoint3d(110, 50, 0), 0), 2},
                        Case{"into", CGeBorder(AcGePoint3d(-10, 50, 0), AcGePoint3d(50, 50, 0), 0), 1},
                        Case{"inside", CGeBorder(AcGePoint3d(10, 50, 0), AcGePoint3d(90, 50, 0), 0), 0},
                        Case{"through a corner", CGeBorder(AcGePoint3d(-10, -10, 0), AcGePoint3d(110, 110, 0), 0), 2},
                        Case{"arc through", CGeBorder(AcGePoint3d(-10, 50, 0), AcGePoint3d(110, 50, 0), 0.2), 2}}) {
    AcArray<AcGePoint3d> pts;
    // A corner lies on two sides but counts once, so the diagonal gives 2 and not 4. The border is
    // not extended either: the one from x = 10 to x = 90 stops short of both walls and gives 0.
    EXPECT_EQ(c.border.IntersectWith(square, pts, 1.0), c.crossings) << c.name;
  }
}
