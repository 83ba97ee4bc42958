// Lines, arcs, circles, ellipses and texts: plan boxes, exact picks and crossing boxes, points
// and parameters, and transforms.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "arx/db/Arc.h"
#include "arx/db/Circle.h"
#include "arx/db/Ellipse.h"
#include "arx/db/Line.h"
#include "arx/db/Text.h"
#include "arx/ge/Bulge.h"

namespace {

constexpr double kTol = 1e-9;  // every comparison of this file
constexpr double kDeg = M_PI / 180;

AcDbExtents box(double x0, double y0, double x1, double y1) { return AcDbExtents(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0)); }

struct ArcExtentsCase {
  const char* name;
  double start, end;    // degrees about the normal
  bool fromBelow;       // normal (0,0,-1)
  double x0, y0, x1, y1;
};

TEST(EntityExtents, ArcsAcrossQuadrants) {
  const double c30 = std::cos(30 * kDeg), s30 = 0.5;
  // Radius 10 about (100, 50).
  const ArcExtentsCase cases[] = {
      {"inside the first quadrant", 30, 60, false, s30, s30, c30, c30},
      {"over the top", 30, 150, false, -c30, s30, c30, 1},
      {"over the top and the left", 30, 240, false, -1, -c30, c30, 1},
      {"wrapping past 0", 300, 60, false, s30, -c30, 1, c30},
      // Seen from below angles run clockwise from -x: 30..150 passes over the top too.
      {"from below, over the top", 30, 150, true, -c30, s30, c30, 1},
      {"from below, over the left", 300, 60, true, -1, -c30, -s30, c30},
  };
  for (const auto& c : cases) {
    AcDbArc arc(AcGePoint3d(100, 50, 0), c.fromBelow ? -AcGeVector3d::kZAxis : AcGeVector3d::kZAxis, 10, c.start * kDeg,
                c.end * kDeg);
    AcDbExtents e;
    ASSERT_EQ(arc.getGeomExtents(e), Acad::eOk);
    EXPECT_NEAR(e.minPoint().x, 100 + 10 * c.x0, kTol) << c.name;
    EXPECT_NEAR(e.minPoint().y, 50 + 10 * c.y0, kTol) << c.name;
    EXPECT_NEAR(e.maxPoint().x, 100 + 10 * c.x1, kTol) << c.name;
    EXPECT_NEAR(e.maxPoint().y, 50 + 10 * c.y1, kTol) << c.name;
  }
}

TEST(EntityArc, SeenFromBelowRunsClockwiseInPlan) {
  AcDbArc arc(AcGePoint3d(0, 0, 0), -AcGeVector3d::kZAxis, 10, 0, M_PI / 2);
  AcGePoint3d s, e;
  arc.getStartPoint(s);
  arc.getEndPoint(e);
  EXPECT_LE(s.distanceTo(AcGePoint3d(-10, 0, 0)), kTol);
  EXPECT_LE(e.distanceTo(AcGePoint3d(0, 10, 0)), kTol);
  EXPECT_LT(AcGeBulge::fromArc(arc.geArc()), 0);
  // Its beam runs from its end to its start, counter-clockwise about the centre.
  EXPECT_NEAR(AcGeBulge::fromCentre(e, s, arc.center()), std::tan(M_PI / 8), kTol);
  // A point of its plan: (-7.07, 7.07) lies on it, (7.07, 7.07) does not.
  double t = 0;
  const double r2 = 10 / std::sqrt(2.0);
  EXPECT_EQ(arc.getParamAtPoint(AcGePoint3d(-r2, r2, 0), t), Acad::eOk);
  EXPECT_NEAR(t, M_PI / 4, kTol);
  EXPECT_EQ(arc.getParamAtPoint(AcGePoint3d(r2, r2, 0), t), Acad::eInvalidInput);
  EXPECT_TRUE(arc.hitTest(AcGePoint3d(-r2, r2, 0), 0.1));
  EXPECT_FALSE(arc.hitTest(AcGePoint3d(r2, r2, 0), 0.1));
}

TEST(EntityPick, ExactTestsNotBoxes) {
  // A diagonal line's box meets the window in its lower right corner; the line misses it.
  AcDbLine diagonal(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 100, 0));
  EXPECT_FALSE(diagonal.crossesBox(box(60, 0, 100, 40)));
  EXPECT_TRUE(diagonal.crossesBox(box(40, 0, 100, 45)));
  EXPECT_TRUE(diagonal.crossesBox(box(100, 100, 120, 120))) << "touching the end point counts";
  EXPECT_TRUE(diagonal.hitTest(AcGePoint3d(52, 48, 0), 3));
  EXPECT_FALSE(diagonal.hitTest(AcGePoint3d(90, 10, 0), 3)) << "inside its box, far from it";

  // A circle: a window inside it, apart from the curve, does not cross it.
  AcDbCircle circle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 50);
  EXPECT_FALSE(circle.crossesBox(box(-10, -10, 10, 10)));
  EXPECT_TRUE(circle.crossesBox(box(45, -5, 55, 5)));
  EXPECT_FALSE(circle.hitTest(AcGePoint3d(0, 0, 0), 5));
  EXPECT_TRUE(circle.hitTest(AcGePoint3d(0, 53, 0), 5));

  // An ellipse picked at its minor vertex and missed between curve and centre.
  AcDbEllipse ellipse(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(100, 0, 0), 0.5);
  EXPECT_TRUE(ellipse.hitTest(AcGePoint3d(0, 50.5, 0), 1));
  EXPECT_FALSE(ellipse.hitTest(AcGePoint3d(0, 45, 0), 1));

  // A text is hit inside its box, also where the rotated box leaves its plan box.
  AcDbText text(AcGePoint3d(0, 0, 0), L"ABCD", 10, M_PI / 4);
  EXPECT_TRUE(text.hitTest(AcGePoint3d(10, 12, 0), 0));
  EXPECT_FALSE(text.hitTest(AcGePoint3d(20, 0, 0), 1));
  EXPECT_TRUE(text.crossesBox(box(9, 11, 11, 13)));
  EXPECT_FALSE(text.crossesBox(box(15, -5, 25, 2)));
}

TEST(EntityCurve, ParametersAndLengths) {
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(30, 40, 10));
  double t = 0, d = 0;
  EXPECT_EQ(line.getParamAtPoint(AcGePoint3d(15, 20, 5), t), Acad::eOk);
  EXPECT_NEAR(t, line.length() / 2, kTol);
  EXPECT_EQ(line.getParamAtPoint(AcGePoint3d(15, 20, 6), t), Acad::eInvalidInput);
  AcGePoint3d p;
  EXPECT_EQ(line.getPointAtParam(line.length() + 1, p), Acad::eInvalidInput);
  AcGePoint3d closest;
  line.getClosestPointTo(AcGePoint3d(-30, -40, -10), closest, true);
  EXPECT_LE(closest.distanceTo(AcGePoint3d(-30, -40, -10)), kTol) << "extended, the line reaches it";

  AcDbArc arc(AcGePoint3d(0, 0, 0), 10, 350 * kDeg, 10 * kDeg);  // 20 degrees across 0
  double s = 0, e = 0;
  arc.getStartParam(s);
  arc.getEndParam(e);
  EXPECT_NEAR(e - s, 20 * kDeg, kTol);
  arc.getDistAtParam(e, d);
  EXPECT_NEAR(d, 10 * 20 * kDeg, kTol);
  arc.getParamAtDist(d / 2, t);
  arc.getPointAtParam(t, p);
  EXPECT_LE(p.distanceTo(AcGePoint3d(10, 0, 0)), kTol);

  AcDbEllipse ellipse(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(20, 0, 0), 0.5);
  ellipse.getDistAtParam(2 * M_PI, d);
  EXPECT_NEAR(d, 96.88448220547, 1e-6);  // the perimeter of the 20 x 10 ellipse
  EXPECT_EQ(ellipse.getParamAtPoint(AcGePoint3d(0, 10, 0), t), Acad::eOk);
  EXPECT_NEAR(t, M_PI / 2, kTol);
  AcArray<AcGePoint3d> pts;
  ellipse.getPointsAlong(8, pts);
  EXPECT_EQ(pts.length(), 8);
  for (int i = 0; i < pts.length(); ++i) EXPECT_EQ(ellipse.getParamAtPoint(pts[i], t), Acad::eOk);
}

TEST(EntityCurve, TransformsKeepPointsOnTheirImages) {
  const AcGeMatrix3d m = AcGeMatrix3d::mirroring(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 3, 0)) *
                         AcGeMatrix3d::rotation(0.7, AcGeVector3d::kZAxis, AcGePoint3d(5, 5, 0));
  std::unique_ptr<AcDbCurve> curves[] = {
      std::make_unique<AcDbLine>(AcGePoint3d(1, 2, 3), AcGePoint3d(7, -4, 3)),
      std::make_unique<AcDbArc>(AcGePoint3d(3, 4, 0), AcGeVector3d::kZAxis, 5, 0.2, 2.5),
      std::make_unique<AcDbArc>(AcGePoint3d(3, 4, 0), -AcGeVector3d::kZAxis, 5, 0.2, 2.5),
      std::make_unique<AcDbEllipse>(AcGePoint3d(3, 4, 0), AcGeVector3d::kZAxis, AcGeVector3d(0, 8, 0), 0.4, 0.5, 4),
  };
  for (auto& c : curves) {
    AcGePoint3d s0, e0, s1, e1;
    c->getStartPoint(s0);
    c->getEndPoint(e0);
    ASSERT_EQ(c->transformBy(m), Acad::eOk) << c->isA()->dxfName();
    c->getStartPoint(s1);
    c->getEndPoint(e1);
    // A mirror may swap which end is the start; the pair of ends maps either way.
    bool same = s1.distanceTo(m.apply(s0)) <= kTol && e1.distanceTo(m.apply(e0)) <= kTol;
    bool swapped = s1.distanceTo(m.apply(e0)) <= kTol && e1.distanceTo(m.apply(s0)) <= kTol;
    EXPECT_TRUE(same || swapped) << c->isA()->dxfName();
  }
  AcGeMatrix3d squash;
  squash.entry[0][0] = 2;
  AcDbArc arc(AcGePoint3d(0, 0, 0), 1, 0, 1);
  EXPECT_EQ(arc.transformBy(squash), Acad::eInvalidInput);
}

}  // namespace
