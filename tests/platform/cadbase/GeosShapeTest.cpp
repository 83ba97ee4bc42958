// The GEOS adapter: point location with the boundary counted in, distances that are 0 for
// touching, crossing and holding, areas, buffers and cutting; a tolerance of 1e-9 throughout.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "KxCadBase/GeosShape.h"

namespace {

constexpr double kTol = 1e-9;

std::vector<AcGePoint3d> square(double x, double y, double size) {
  return {{x, y, 0}, {x + size, y, 0}, {x + size, y + size, 0}, {x, y + size, 0}};
}
// A rectangle of the given sizes centred at (cx, cy), turned by angle.
std::vector<AcGePoint3d> turned(double cx, double cy, double along, double across, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  std::vector<AcGePoint3d> out;
  for (auto [u, v] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})
    out.emplace_back(cx + c * u * along / 2 - s * v * across / 2, cy + s * u * along / 2 + c * v * across / 2, 0);
  return out;
}

TEST(GeosShape, PointsAreCoveredWithTheirBoundary) {
  const CGeosShape sq(square(0, 0, 10));
  const struct {
    AcGePoint3d p;
    bool covered;
  } cases[] = {{{5, 5, 0}, true}, {{10, 5, 0}, true}, {{0, 0, 0}, true}, {{10 + 1e-10, 5, 0}, true},
               {{10 + 1e-6, 5, 0}, false}, {{-3, 5, 0}, false}, {{5, 5, 99}, true}};
  for (const auto& c : cases) EXPECT_EQ(c.covered, sq.Covers(c.p)) << c.p.x << "," << c.p.y;
  EXPECT_FALSE(CGeosShape(std::vector<AcGePoint3d>{{0, 0, 0}, {10, 0, 0}}).Covers({5, 0, 0}));  // a path holds no area
  EXPECT_NEAR(3, sq.Distance(AcGePoint3d(-3, 5, 0)), kTol);
}

// A shape tested many times answers from its prepared form: the answers, near the boundary
// above all, are those of a shape made for the one test, also after the shape was moved.
TEST(GeosShape, RepeatedTestsAnswerAsFreshShapes) {
  const auto outline = turned(1234.5, -678.25, 6000, 300, 0.3);
  CGeosShape kept(outline);
  const CGeosShape probe(square(0, 0, 1));
  EXPECT_EQ(CGeosShape(outline).Intersects(probe), kept.Intersects(probe));
  for (int moved = 0; moved < 2; ++moved) {
    for (size_t e = 0; e < outline.size(); ++e) {
      const AcGePoint3d a = outline[e], b = outline[(e + 1) % outline.size()];
      const double len = std::hypot(b.x - a.x, b.y - a.y);
      const double nx = (b.y - a.y) / len, ny = -(b.x - a.x) / len;  // outward for a left-turning ring
      for (double t : {0.0, 0.37, 0.5, 1.0})
        for (double off : {-1e-6, -1e-10, 0.0, 1e-10, 5e-10, 2e-9, 1e-6, 50.0}) {
          const AcGePoint3d p(a.x + t * (b.x - a.x) + off * nx, a.y + t * (b.y - a.y) + off * ny, 0);
          EXPECT_EQ(CGeosShape(outline).Covers(p), kept.Covers(p)) << "edge " << e << " t " << t << " off " << off;
        }
    }
    EXPECT_TRUE(kept.Covers(AcGePoint3d(1234.5, -678.25, 0)));
    EXPECT_FALSE(kept.Covers(AcGePoint3d(std::numeric_limits<double>::quiet_NaN(), 0, 0)));
    EXPECT_EQ(CGeosShape(outline).Intersects(probe), kept.Intersects(probe));
    EXPECT_TRUE(kept.Intersects(CGeosShape(turned(1234.5, -678.25, 10, 10, 0))));
    CGeosShape moved_to(std::move(kept));
    kept = std::move(moved_to);
  }
}

TEST(GeosShape, DistancesAndMeeting) {
  const double quarter = std::atan(1.0);
  const struct {
    const char* name;
    std::vector<AcGePoint3d> a, b;
    double distance;
  } cases[] = {
      {"apart", square(0, 0, 10), square(13, 0, 10), 3},
      {"touching along a side", square(0, 0, 10), square(10, 0, 10), 0},
      {"touching at a corner", square(0, 0, 10), square(10, 10, 10), 0},
      {"crossing", square(0, 0, 10), square(5, 5, 10), 0},
      {"one holding the other", square(0, 0, 10), square(2, 2, 3), 0},
      // Two beams at 45 degrees side by side: their long sides touch exactly.
      {"turned rectangles touching", turned(0, 0, 6000, 300, quarter), turned(-300 * std::sin(quarter), 300 * std::cos(quarter), 6000, 300, quarter), 0},
      {"turned rectangles apart", turned(0, 0, 6000, 300, quarter), turned(-400 * std::sin(quarter), 400 * std::cos(quarter), 6000, 300, quarter), 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CGeosShape a(c.a), b(c.b);
    EXPECT_NEAR(c.distance, a.Distance(b), 1e-6);
    EXPECT_EQ(c.distance < 1e-6, a.Intersects(b) || a.Distance(b) < 1e-6);
  }
  const CGeosShape none;
  EXPECT_TRUE(std::isinf(none.Distance(CGeosShape(square(0, 0, 1)))));
  EXPECT_FALSE(none.Intersects(CGeosShape(square(0, 0, 1))));
  EXPECT_TRUE(CGeosShape(std::vector<AcGePoint3d>{{0, 0, 0}, {std::numeric_limits<double>::quiet_NaN(), 0, 0}, {1, 1, 0}}).IsEmpty());
}

TEST(GeosShape, AreasBuffersAndCutting) {
  const CGeosShape sq(square(0, 0, 10));
  EXPECT_NEAR(100, sq.Area(), kTol);
  EXPECT_NEAR(64, sq.Buffer(-1).Area(), kTol);
  EXPECT_TRUE(sq.Buffer(-6).IsEmpty());
  // A bow tie that touches itself is made valid: two triangles of 25 each.
  EXPECT_NEAR(50, CGeosShape(std::vector<AcGePoint3d>{{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}}).Area(), kTol);
  const CGeosShape cutter(square(5, -5, 10));
  const auto inside = sq.Intersection(cutter), outside = sq.Difference(cutter);
  ASSERT_EQ(1u, inside.size());
  ASSERT_EQ(1u, outside.size());
  EXPECT_NEAR(25, CGeosShape(inside[0]).Area(), kTol);
  EXPECT_NEAR(75, CGeosShape(outside[0]).Area(), kTol);
  // A cutter through the middle leaves two parts.
  EXPECT_EQ(2u, sq.Difference(CGeosShape(std::vector<AcGePoint3d>{{4, -1, 0}, {6, -1, 0}, {6, 11, 0}, {4, 11, 0}})).size());
}

}  // namespace
