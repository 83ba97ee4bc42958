// Crossings of curve entities in plan: the pairs of lines, arcs, circles and polyline segments,
// on both operands and extended.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "arx/db/Arc.h"
#include "arx/db/Circle.h"
#include "arx/db/Line.h"
#include "arx/db/Polyline.h"
#include "arx/db/Text.h"

namespace {

constexpr double kTol = 1e-9;  // every comparison of this file

// A bulge belongs to the segment that starts at its vertex, so the 1 on vertex 1 bends the side
// from (100,0) to (100,20) into a half circle of radius 10 about (100,10), which reaches x = 110.
std::unique_ptr<AcDbPolyline> band() {
  // A closed band 0..100 x 0..20 whose right end is a half circle (bulge 1).
  auto pl = std::make_unique<AcDbPolyline>();
  pl->addVertexAt(0, AcGePoint2d(0, 0));
  pl->addVertexAt(1, AcGePoint2d(100, 0), 1);
  pl->addVertexAt(2, AcGePoint2d(100, 20));
  pl->addVertexAt(3, AcGePoint2d(0, 20));
  pl->setClosed(true);
  return pl;
}

// a and b are factories: each call returns a new curve that the caller must delete. type is read
// from a's side, so kExtendThis extends a and kExtendArg extends b; count is the number of
// crossings a must report.
struct Case {
  const char* name;
  std::function<AcDbCurve*()> a, b;
  AcDb::Intersect type;
  int count;
};

// The counts follow from small sums. The line y = 5 meets the upper half circle of radius 10 at x
// = ±8.66. The line y = -5 meets only the missing lower half, so it scores 0 until the arc is
// extended to its full circle. In the polyline/arc row the arc touches the bottom side with its
// end (95,0) and cuts the half circle near (104.84, 1.25).
TEST(EntityIntersect, PairsOfCurves) {
  const Case cases[] = {
      {"line/line crossing", [] { return new AcDbLine({0, 0, 0}, {10, 10, 0}); },
       [] { return new AcDbLine({0, 10, 0}, {10, 0, 0}); }, AcDb::kOnBothOperands, 1},
      {"line/line short of each other", [] { return new AcDbLine({0, 0, 0}, {4, 4, 0}); },
       [] { return new AcDbLine({0, 10, 0}, {10, 0, 0}); }, AcDb::kOnBothOperands, 0},
      {"line/line, this one extended", [] { return new AcDbLine({0, 0, 0}, {4, 4, 0}); },
       [] { return new AcDbLine({0, 10, 0}, {10, 0, 0}); }, AcDb::kExtendThis, 1},
      {"line/line end to end", [] { return new AcDbLine({0, 0, 0}, {10, 0, 0}); },
       [] { return new AcDbLine({10, 0, 0}, {10, 10, 0}); }, AcDb::kOnBothOperands, 1},
      {"line/arc two", [] { return new AcDbLine({-20, 5, 0}, {20, 5, 0}); },
       [] { return new AcDbArc({0, 0, 0}, 10, 0, M_PI); }, AcDb::kOnBothOperands, 2},
      {"line/arc tangent", [] { return new AcDbLine({-20, 10, 0}, {20, 10, 0}); },
       [] { return new AcDbArc({0, 0, 0}, 10, 0, M_PI); }, AcDb::kOnBothOperands, 1},
      {"line/arc missing the sweep", [] { return new AcDbLine({-20, -5, 0}, {20, -5, 0}); },
       [] { return new AcDbArc({0, 0, 0}, 10, 0, M_PI); }, AcDb::kOnBothOperands, 0},
      {"line/arc, the arc extended", [] { return new AcDbLine({-20, -5, 0}, {20, -5, 0}); },
       [] { return new AcDbArc({0, 0, 0}, 10, 0, M_PI); }, AcDb::kExtendArg, 2},
      {"arc from below/arc", [] { return new AcDbArc({0, 0, 0}, -AcGeVector3d::kZAxis, 10, 0, M_PI); },
       [] { return new AcDbArc({0, 15, 0}, 10, M_PI, 2 * M_PI); }, AcDb::kOnBothOperands, 2},
      {"arc/circle tangent", [] { return new AcDbArc({0, 0, 0}, 10, 0, M_PI); },
       [] { return new AcDbCircle({0, 15, 0}, AcGeVector3d::kZAxis, 5); }, AcDb::kOnBothOperands, 1},
      {"polyline/line through the straight sides", [] { return band().release(); },
       [] { return new AcDbLine({50, -10, 0}, {50, 30, 0}); }, AcDb::kOnBothOperands, 2},
      {"polyline/line through the half circle", [] { return band().release(); },
       [] { return new AcDbLine({90, 10, 0}, {200, 10, 0}); }, AcDb::kOnBothOperands, 1},
      {"polyline/arc", [] { return band().release(); },
       [] { return new AcDbArc({100, 0, 0}, 5, 0, M_PI); }, AcDb::kOnBothOperands, 2},
      {"polyline/polyline, extension ignored", [] { return band().release(); },
       [] {
         // This piece ends at x = -5 on y = 10. Lengthened as a line it would meet the band at x =
         // 0 and x = 110, so a count of 0 shows that kExtendArg does not extend a polyline.
         auto* p = new AcDbPolyline();
         p->addVertexAt(0, AcGePoint2d(-10, 10));
         p->addVertexAt(1, AcGePoint2d(-5, 10));
         return p;
       },
       AcDb::kExtendArg, 0},
  };
  for (const auto& c : cases) {
    // The unique pointers take over the raw curves from the factories, so a failed ASSERT further
    // down still frees them.
    std::unique_ptr<AcDbCurve> a(c.a()), b(c.b());
    AcArray<AcGePoint3d> pts;
    ASSERT_EQ(a->intersectWith(b.get(), c.type, pts), Acad::eOk) << c.name;
    EXPECT_EQ(pts.length(), c.count) << c.name;
    // The checks below hold only without extension. An extended crossing may lie off its curve, as
    // (5,5) lies past the line that ends at (4,4), and with the operands swapped the same type
    // would extend the other curve.
    if (c.type != AcDb::kOnBothOperands) continue;
    for (int i = 0; i < pts.length(); ++i) {
      double t;
      EXPECT_EQ(a->getParamAtPoint(pts[i], t), Acad::eOk) << c.name << ": on the first";
      EXPECT_EQ(b->getParamAtPoint(pts[i], t), Acad::eOk) << c.name << ": on the second";
    }
    // Crossings do not depend on which operand asks.
    AcArray<AcGePoint3d> back;
    b->intersectWith(a.get(), c.type, back);
    // Only the number of points is compared, so either operand may list them in its own order.
    EXPECT_EQ(back.length(), pts.length()) << c.name;
  }
}

// The two lines cross in plan but not in space: at x = 5 the sloped one has climbed to z = 50
// while the flat one stays at z = 7. The reported point takes its height from the curve that is
// asked, here the sloped one.
TEST(EntityIntersect, PointsTakeThisCurvesHeight) {
  AcDbLine sloped(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 100));
  AcDbLine flat(AcGePoint3d(5, -5, 7), AcGePoint3d(5, 5, 7));
  AcArray<AcGePoint3d> pts;
  sloped.intersectWith(&flat, AcDb::kOnBothOperands, pts);
  // An ASSERT, because the next line reads the first element.
  ASSERT_EQ(pts.length(), 1);
  EXPECT_NEAR(pts[0].z, 50, kTol);
  // A text crosses nothing; a null operand is refused.
  AcDbText text(AcGePoint3d(5, 0, 0), L"X");
  // Emptied so that the count after the next call cannot include the crossing found above.
  pts.removeAll();
  EXPECT_EQ(sloped.intersectWith(&text, AcDb::kOnBothOperands, pts), Acad::eOk);
  EXPECT_EQ(pts.length(), 0);
  EXPECT_EQ(sloped.intersectWith(nullptr, AcDb::kOnBothOperands, pts), Acad::eNullEntityPointer);
}

}  // namespace
