// The plan subtraction of the border service: what a line or arc piece keeps of itself where
// pieces on its own line or circle cover it, in order, with the tolerance of 1.0 on covers and
// remainders.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "KxLogicKernel/GeLineOpr.h"
#include "mfc/CArray.h"

namespace {

// Cuts a line along the x axis and arcs of one circle with CGeLineOpr::Subtract and compares what
// is left with tables of begins and ends. The parts are read by index, so their order and
// direction count as much as their extent. The last test ties CoversPart to Subtract: it has to
// answer nonzero exactly when Subtract leaves something other than the whole piece.
constexpr double kPi = 3.14159265358979323846;
constexpr double kTol = 1.0;

AcGePoint3d P(double x, double y) { return AcGePoint3d(x, y, 0); }
// The arc of radius 3000 about the origin from angle a0 to a1 (degrees), counter-clockwise when
// a1 > a0.
CGeBorder arc(double a0, double a1) {
  // The bulge is the tangent of a quarter of the sweep: arc(0, 180) gives tan(45 degrees) = 1, and
  // the clockwise arc(270, 90) gives -1. The sweep has to stay under 360 degrees, where the
  // tangent has no finite value.
  const double r = 3000, t0 = a0 * kPi / 180, t1 = a1 * kPi / 180;
  return CGeBorder(P(r * std::cos(t0), r * std::sin(t0)), P(r * std::cos(t1), r * std::sin(t1)), std::tan((t1 - t0) / 4));
}

TEST(Subtract, KeepsTheUncoveredPartsInOrder) {
  const CGeBorder a(P(0, 0), P(6000, 0));
  // The tolerance of 1.0 works in both directions. A cover of 6000 - 5999.5 = 0.5 is too short to
  // cut, so the whole line stays; a remainder of 0.6 - 0 = 0.6 is too short to keep, so nothing is
  // left.
  struct Case {
    const char* name;
    std::vector<CGeBorder> cutters;
    std::vector<std::pair<double, double>> parts;  // begin x and end x of each part
  } cases[] = {
      {"half", {CGeBorder(P(3000, 0), P(9000, 0))}, {{0, 3000}}},
      {"half_reversed_cutter", {CGeBorder(P(9000, 0), P(3000, 0))}, {{0, 3000}}},
      {"covered", {CGeBorder(P(-10, 0), P(7000, 0))}, {}},
      {"interior", {CGeBorder(P(2000, 0), P(4000, 0))}, {{0, 2000}, {4000, 6000}}},
      {"end_to_end", {CGeBorder(P(6000, 0), P(9000, 0))}, {{0, 6000}}},
      {"cover_within_tolerance", {CGeBorder(P(5999.5, 0), P(9000, 0))}, {{0, 6000}}},
      {"remainder_within_tolerance", {CGeBorder(P(0.6, 0), P(6000, 0))}, {}},
      {"crossing", {CGeBorder(P(3000, -3000), P(3000, 3000))}, {{0, 6000}}},
      {"parallel_beside", {CGeBorder(P(0, 200), P(6000, 200))}, {{0, 6000}}},
      {"on_the_line_within_tolerance", {CGeBorder(P(2000, 0.8), P(4000, -0.8))}, {{0, 2000}, {4000, 6000}}},
      {"two_cutters", {CGeBorder(P(5000, 0), P(7000, 0)), CGeBorder(P(-1000, 0), P(1000, 0))}, {{1000, 5000}}},
      {"no_cutters", {}, {{0, 6000}}},
  };
  for (const Case& c : cases) {
    CArray<CGeBorder> cutters, out;
    for (const CGeBorder& k : c.cutters) cutters.Add(k);
    // The answer is 1 even for "covered", where no part is left; only the count tells how much
    // remains, and it is asserted before out is indexed.
    ASSERT_EQ(CGeLineOpr::Subtract(a, cutters, out, kTol), 1) << c.name;
    ASSERT_EQ(static_cast<size_t>(out.GetSize()), c.parts.size()) << c.name;
    for (size_t i = 0; i < c.parts.size(); ++i) {
      EXPECT_NEAR(out[i].GetPointBegin().x, c.parts[i].first, 1e-6) << c.name;
      EXPECT_NEAR(out[i].GetPointEnd().x, c.parts[i].second, 1e-6) << c.name;
      EXPECT_NEAR(out[i].GetPointBegin().y, 0, 1e-9) << c.name;
    }
  }
  // The single-cutter form agrees, and no overlap hands back a itself.
  CArray<CGeBorder> out;
  ASSERT_EQ(CGeLineOpr::Subtract(a, CGeBorder(P(6000, 0), P(9000, 0)), out, kTol), 1);
  ASSERT_EQ(out.GetSize(), 1);
  EXPECT_EQ(out[0].IsEqual(a, kTol), 1);
  EXPECT_EQ(CGeLineOpr::Subtract(CGeBorder(P(1, 1), P(1, 1)), a, out, kTol), 0);
}

TEST(Subtract, PartsRunTheWayTheCutPieceRunsAndKeepItsData) {
  CGeBorder a(P(6000, 0), P(0, 0), 0, AcDbObjectId::kNull);
  a.SetTag1(1);
  // Only the begin is raised, so z falls from 100 at x = 6000 to 0 at x = 0. The first cut, at x =
  // 4000, lies a third of the way along, where z is 100 * 2 / 3.
  a.SetPointBegin(AcGePoint3d(6000, 0, 100));
  CArray<CGeBorder> out;
  ASSERT_EQ(CGeLineOpr::Subtract(a, CGeBorder(P(2000, 0), P(4000, 0)), out, kTol), 1);
  ASSERT_EQ(out.GetSize(), 2);
  EXPECT_NEAR(out[0].GetPointBegin().x, 6000, 1e-6);
  EXPECT_NEAR(out[0].GetPointEnd().x, 4000, 1e-6);
  EXPECT_NEAR(out[1].GetPointEnd().x, 0, 1e-6);
  EXPECT_EQ(out[1].GetTag1(), 1);
  // z runs along with the parameter.
  EXPECT_NEAR(out[0].GetPointEnd().z, 200.0 / 3, 1e-6);
}

TEST(Subtract, ArcsOnOneCircle) {
  const CGeBorder a = arc(0, 180);
  // Sharing the end points is not enough to cut: "a_line" joins both ends of a and leaves it
  // whole. "across_the_start_angle" has a cutter that begins below angle 0, so angles have to be
  // matched across the full turn.
  struct Case {
    const char* name;
    CGeBorder cutter;
    std::vector<std::pair<double, double>> parts;  // angles in degrees
  } cases[] = {
      {"half", arc(90, 270), {{0, 90}}},
      {"half_turning_the_other_way", arc(270, 90), {{0, 90}}},
      {"interior", arc(60, 120), {{0, 60}, {120, 180}}},
      {"covered", arc(-10, 190), {}},
      {"across_the_start_angle", arc(-90, 45), {{45, 180}}},
      {"end_to_end", arc(180, 300), {{0, 180}}},
      {"other_radius", CGeBorder(P(2000, 0), P(-2000, 0), 1), {{0, 180}}},
      {"a_line", CGeBorder(P(3000, 0), P(-3000, 0)), {{0, 180}}},
  };
  // atan2 answers from -180 to 180, so angles below 0 are moved up by a full turn. The margin of
  // 1e-6 keeps a begin at 0 degrees that rounding made slightly negative near 0; moved up, it
  // would read as almost 360.
  auto angleOf = [](const AcGePoint3d& p) {
    double d = std::atan2(p.y, p.x) * 180 / kPi;
    return d < -1e-6 ? d + 360 : d;
  };
  for (const Case& c : cases) {
    CArray<CGeBorder> out;
    ASSERT_EQ(CGeLineOpr::Subtract(a, c.cutter, out, kTol), 1) << c.name;
    ASSERT_EQ(static_cast<size_t>(out.GetSize()), c.parts.size()) << c.name;
    for (size_t i = 0; i < c.parts.size(); ++i) {
      EXPECT_NEAR(angleOf(out[i].GetPointBegin()), c.parts[i].first, 1e-6) << c.name;
      EXPECT_NEAR(angleOf(out[i].GetPointEnd()), c.parts[i].second, 1e-6) << c.name;
      EXPECT_GT(out[i].GetBulge(), 0) << c.name;
      // Each part lies on a's circle: its middle too.
      const AcGePoint3d m = out[i].GetPointLCent();
      // Right end points do not prove the bulge: a straight part from 0 to 90 degrees would have
      // its middle at 3000 * cos(45 degrees), about 2121 from the origin.
      EXPECT_NEAR(std::hypot(m.x, m.y), 3000, 1e-6) << c.name;
    }
  }
}

}  // namespace

namespace {

// Whether Subtract leaves a whole: a alone, as it was.
bool leftWhole(const CGeBorder& a, const CGeBorder& k) {
  CArray<CGeBorder> rest;
  CGeLineOpr::Subtract(a, k, rest, kTol);
  // A count of one is not enough, since a line cut in half also leaves one part; the ends and the
  // bulge tell the two apart.
  return rest.GetSize() == 1 && rest[0].GetPointBegin() == a.GetPointBegin() && rest[0].GetPointEnd() == a.GetPointEnd() &&
         rest[0].GetBulge() == a.GetBulge();
}

TEST(Subtract, CoversPartAgreesWithWhatSubtractLeaves) {
  // slant has sides 4000 and 3000 and length 5000. The point (2000, 1500) is on it; a cutter
  // lifted by 2 in y is 2 * 4 / 5 = 1.6 away from the line, which is beyond the tolerance.
  const CGeBorder line(P(0, 0), P(6000, 0)), slant(P(0, 0), P(4000, 3000)), quarter = arc(0, 90);
  struct Case {
    const char* name;
    CGeBorder a, k;
  } cases[] = {
      {"half", line, CGeBorder(P(3000, 0), P(9000, 0))},
      {"end_to_end", line, CGeBorder(P(6000, 0), P(9000, 0))},
      {"cover_within_tolerance", line, CGeBorder(P(5999.5, 0), P(9000, 0))},
      {"crossing", line, CGeBorder(P(3000, -3000), P(3000, 3000))},
      {"perpendicular_at_the_end", line, CGeBorder(P(6000, -3000), P(6000, 3000))},
      {"parallel_within_tolerance", line, CGeBorder(P(1000, 0.5), P(2000, 0.5))},
      {"parallel_beside", line, CGeBorder(P(0, 200), P(6000, 200))},
      {"slant_on_its_line", slant, CGeBorder(P(2000, 1500), P(8000, 6000))},
      {"slant_off_its_line", slant, CGeBorder(P(2000, 1502), P(8000, 6002))},
      {"arc_on_its_circle", quarter, arc(45, 135)},
      {"arc_on_another_circle", quarter, CGeBorder(P(3100, 0), P(0, 3100), std::tan(kPi / 8))},
      {"line_against_arc", quarter, CGeBorder(P(3000, 0), P(0, 3000))},
      {"null_cutter", line, CGeBorder()},
  };
  for (const Case& c : cases) EXPECT_EQ(CGeLineOpr::CoversPart(c.a, c.k, kTol) != 0, !leftWhole(c.a, c.k)) << c.name;
  EXPECT_EQ(CGeLineOpr::CoversPart(CGeBorder(), line, kTol), 0) << "null piece";
}

}  // namespace
