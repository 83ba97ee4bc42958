// Plan outline operations: point location, meets-or-covers, the segment under a point and the
// farthest point, on outlines with straight and arc segments.
#include <gtest/gtest.h>

#include <cmath>

#include "KxCadBase/KxPoly.h"
#include "arx/db/Polyline.h"

namespace {

// A closed outline through the points, bulge b on the segment i of bulgeAt (if any).
AcDbPolyline outline(std::initializer_list<AcGePoint2d> pts, int bulgeAt = -1, double b = 0) {
  AcArray<AcGePoint2d> p(pts);
  AcArray<double> bulges;
  for (int i = 0; i < p.length(); ++i) bulges.append(i == bulgeAt ? b : 0.0);
  AcDbPolyline pl;
  EXPECT_EQ(KxPoly::AssignPoly(p, bulges, pl), 1);
  return pl;
}

AcDbPolyline square(double x0, double y0, double size) {
  return outline({{x0, y0}, {x0 + size, y0}, {x0 + size, y0 + size}, {x0, y0 + size}});
}

TEST(KxPoly, AssignPolyMakesAClosedOutlineAndRefusesTooFewPoints) {
  AcDbPolyline pl = square(0, 0, 10);
  EXPECT_TRUE(pl.isClosed());
  EXPECT_EQ(pl.numVerts(), 4u);
  AcDbPolyline kept = square(0, 0, 5);
  EXPECT_EQ(KxPoly::AssignPoly(AcArray<AcGePoint2d>{AcGePoint2d(1, 1)}, AcArray<double>{}, kept), 0);
  EXPECT_EQ(kept.numVerts(), 4u);
}

TEST(KxPoly, PointLocation) {
  // A square whose right side bulges out by a half circle of radius 5 (reaching x = 15).
  AcDbPolyline d = outline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1, 1.0);
  struct Case {
    const char* name;
    AcGePoint3d p;
    bool in;
  } cases[] = {
      {"centre", {5, 5, 0}, true},         {"on an edge", {5, 0, 0}, true},   {"on a vertex", {0, 0, 0}, true},
      {"inside the arc", {14, 5, 0}, true}, {"beyond the arc", {15.6, 5, 0}, false}, {"outside", {-1, 5, 0}, false},
      {"z is ignored", {5, 5, 900}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(KxPoly::IsPtIn(d, c.p), c.in) << c.name;
  EXPECT_EQ(KxPoly::IsPtOut(d, AcGePoint3d(-0.5, 5, 0), 1.0), 0);
  EXPECT_EQ(KxPoly::IsPtOut(d, AcGePoint3d(-1.5, 5, 0), 1.0), 1);
  AcDbPolyline line;
  line.addVertexAt(0, AcGePoint2d(0, 0));
  line.addVertexAt(1, AcGePoint2d(10, 0));
  EXPECT_FALSE(KxPoly::IsPtIn(line, AcGePoint3d(5, 0, 0))) << "two points hold no area";
}

TEST(KxPoly, IntersectOrCover) {
  AcDbPolyline a = square(0, 0, 10);
  struct Case {
    const char* name;
    AcDbPolyline b;
    double tol;
    int expect;
  } cases[] = {
      {"disjoint", square(20, 0, 5), 1.0, 0},
      {"touching side", square(10, 2, 5), 0.0, 1},
      {"touching corner", square(10, 10, 5), 0.0, 1},
      {"gap within tol", square(10.5, 0, 5), 1.0, 1},
      {"gap beyond tol", square(11.5, 0, 5), 1.0, 0},
      {"inside", square(2, 2, 3), 0.0, 1},
      {"covering", square(-5, -5, 30), 0.0, 1},
      {"crossing without a vertex inside", outline({{-5, 4}, {15, 4}, {15, 6}, {-5, 6}}), 0.0, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KxPoly::IsIntersectOrCover(a, c.b, c.tol), c.expect) << c.name;
    EXPECT_EQ(KxPoly::IsIntersectOrCover(c.b, a, c.tol), c.expect) << c.name << " (swapped)";
  }
  // An arc side that bulges across the gap meets what its chord would not.
  AcDbPolyline bulged = outline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1, 1.0);
  EXPECT_EQ(KxPoly::IsIntersectOrCover(bulged, square(13, 4, 2), 0.0), 1);
  EXPECT_EQ(KxPoly::IsIntersectOrCover(a, AcDbPolyline(), 1.0), 0);
}

TEST(KxPoly, PtIndexFindsTheSegmentOrAnswersMinusOne) {
  AcDbPolyline open;
  open.addVertexAt(0, AcGePoint2d(0, 0));
  open.addVertexAt(1, AcGePoint2d(1000, 0), 1.0);  // a half circle below the x axis to (2000, 0)
  open.addVertexAt(2, AcGePoint2d(2000, 0));
  EXPECT_EQ(KxPoly::GetPtIndex(open, AcGePoint3d(500, 0, 0)), 0);
  EXPECT_EQ(KxPoly::GetPtIndex(open, AcGePoint3d(1500, -500, 0)), 1) << "the middle of the arc";
  EXPECT_EQ(KxPoly::GetPtIndex(open, AcGePoint3d(1500, 0, 0)), -1) << "on the chord, not on the arc";
  EXPECT_EQ(KxPoly::GetPtIndex(open, AcGePoint3d(500, 0.5, 0)), 0) << "within the default tolerance";
  EXPECT_EQ(KxPoly::GetPtIndex(open, AcGePoint3d(500, 3, 0)), -1);
  AcDbPolyline sq = square(0, 0, 10);
  EXPECT_EQ(KxPoly::GetPtIndex(sq, AcGePoint3d(0, 5, 0)), 3) << "the closing segment";
  EXPECT_EQ(KxPoly::GetPtIndex(AcDbPolyline(), AcGePoint3d(0, 0, 0)), -1);
}

TEST(KxPoly, FarPointTakesArcsIntoAccount) {
  // A section outline 300 wide, its line at x = 0, 100 to the left of it.
  AcDbPolyline section = outline({{-100, 0}, {200, 0}, {200, 600}, {-100, 600}});
  AcGePoint3d far;
  ASSERT_EQ(KxPoly::GetFarPoint(section, AcGeVector2d(-1, 0), far), 1);
  EXPECT_NEAR(-far.x, 100, 1e-9) << "the far-point distance towards (-1, 0)";
  ASSERT_EQ(KxPoly::GetFarPoint(section, AcGeVector2d(3, 0), far), 1);
  EXPECT_NEAR(far.x, 200, 1e-9) << "a direction that is not a unit vector";
  AcDbPolyline bulged = outline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1, 1.0);
  ASSERT_EQ(KxPoly::GetFarPoint(bulged, AcGeVector2d(1, 0), far), 1);
  EXPECT_NEAR(far.x, 15, 1e-9);
  EXPECT_NEAR(far.y, 5, 1e-9);
  AcGePoint3d untouched(7, 7, 7);
  EXPECT_EQ(KxPoly::GetFarPoint(bulged, AcGeVector2d(0, 0), untouched), 0);
  EXPECT_EQ(untouched.x, 7);
}

}  // namespace
