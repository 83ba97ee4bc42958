// The border piece's parameters, closest points, perpendicular offsets, tangents and cutting
// down, for straight pieces and arcs of both senses: invariants checked over a table of pieces.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "KxCadBase/GeBorder.h"

namespace {

// Tolerance of every comparison below: coordinates of a few thousand units after a few
// trigonometric steps.
constexpr double kTol = 1e-7;

double planDist(const AcGePoint3d& a, const AcGePoint3d& b) { return std::hypot(a.x - b.x, a.y - b.y); }

struct Piece {
  std::string name;
  CGeBorder border;
};

std::vector<Piece> pieces() {
  const AcGePoint3d b(1000, 500, 0), e(4000, 2500, 0);
  return {
      {"straight", CGeBorder(b, e, 0)},
      {"ccw_arc", CGeBorder(b, e, 0.4)},
      {"cw_arc", CGeBorder(b, e, -0.4)},
      {"half_circle", CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(2000, 0, 0), 1.0)},
      {"major_cw_arc", CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 3000, 0), -1.8)},
  };
}

void PrintTo(const Piece& p, std::ostream* os) { *os << p.name; }

class BorderPieces : public ::testing::TestWithParam<Piece> {};

TEST_P(BorderPieces, ParametersRunFromBeginToEndAndBack) {
  const CGeBorder& br = GetParam().border;
  EXPECT_LT(planDist(br.GetPointAtParam(0), br.GetPointBegin()), kTol);
  EXPECT_LT(planDist(br.GetPointAtParam(1), br.GetPointEnd()), kTol);
  EXPECT_LT(planDist(br.GetPointAtParam(0.5), br.GetPointLCent()), kTol);
  for (double t : {0.0, 0.25, 0.7, 1.0}) {
    double param = -9;
    EXPECT_EQ(br.GetParamAtPoint(br.GetPointAtParam(t), param), 1) << t;
    EXPECT_NEAR(param, t, kTol);
  }
  // Just outside either end: on the extended curve, not on the piece, parameter outside [0, 1].
  for (double t : {-0.1, 1.1}) {
    double param = -9;
    EXPECT_EQ(br.GetParamAtPoint(br.GetPointAtParam(t), param), 0) << t;
    EXPECT_NEAR(param, t, kTol);
  }
  // Equal parameter steps are equal lengths.
  CGeBorder quarter = br;
  quarter.ResignInTrack(br.GetPointAtParam(0.25), br.GetPointAtParam(0.5));
  EXPECT_NEAR(quarter.GetLength(), br.GetLength() / 4, kTol);
}

TEST_P(BorderPieces, OffsetPointsProjectBackAndLieOnTheLeftForPositiveDistances) {
  const CGeBorder& br = GetParam().border;
  const double r = br.GetRadius();
  for (double t : {0.0, 0.3, 1.0}) {
    const AcGePoint3d on = br.GetPointAtParam(t);
    const AcGeVector3d tan = br.GetTanVct(on);
    EXPECT_NEAR(tan.length(), 1, kTol);
    for (double d : {150.0, -150.0}) {
      const AcGePoint3d off = br.GetPtAtPerpDist(on, d);
      EXPECT_NEAR(planDist(off, on), std::fabs(d), kTol);
      // Left of travel: the cross product of the tangent and the offset has the sign of d.
      double cross = tan.x * (off.y - on.y) - tan.y * (off.x - on.x);
      EXPECT_GT(cross * d, 0) << "t=" << t << " d=" << d;
      // Back onto the piece at the same point (offsets stay well inside an arc's radius).
      if (r == 0 || std::fabs(d) < r / 2) {
        EXPECT_LT(planDist(br.GetClosestPoint(off), on), kTol);
        EXPECT_NEAR(br.GetClosestDist(off), std::fabs(d), kTol);
      }
    }
  }
  EXPECT_LT((br.GetTanVct(br.GetPointBegin()) - br.GetVectorBegin()).length(), kTol);
  EXPECT_LT((br.GetTanVct(br.GetPointEnd()) - br.GetVectorEnd()).length(), kTol);
}

TEST_P(BorderPieces, PointsPastAnEndAreNearestToThatEndUnlessExtended) {
  const CGeBorder& br = GetParam().border;
  const AcGePoint3d past = br.GetPointAtParam(1.15), before = br.GetPointAtParam(-0.15);
  EXPECT_LT(planDist(br.GetClosestPoint(past), br.GetPointEnd()), kTol);
  EXPECT_LT(planDist(br.GetClosestPoint(before), br.GetPointBegin()), kTol);
  EXPECT_LT(planDist(br.GetClosestPoint(past, 1), past), kTol);
  EXPECT_EQ(br.IsPtOn(past), 0);
  EXPECT_EQ(br.IsPtOn(br.GetPointAtParam(0.6)), 1);
}

TEST_P(BorderPieces, CuttingKeepsTheCurveAndFollowsTheOrderOfThePoints) {
  const CGeBorder& br = GetParam().border;
  CGeBorder mid = br;
  mid.SetTag1(7);
  mid.ResignInTrack(br.GetPointAtParam(0.25), br.GetPointAtParam(0.75));
  EXPECT_NEAR(mid.GetLength(), br.GetLength() / 2, kTol);
  EXPECT_LT(planDist(mid.GetPointLCent(), br.GetPointLCent()), kTol);
  EXPECT_EQ(mid.GetTag1(), 7);
  for (double t : {0.0, 0.4, 1.0}) EXPECT_EQ(br.IsPtOn(mid.GetPointAtParam(t), 1e-6), 1) << t;

  // From a later point to an earlier one: the same stretch run the other way.
  CGeBorder back = br;
  back.ResignInTrack(br.GetPointAtParam(0.75), br.GetPointAtParam(0.25));
  EXPECT_NEAR(back.GetLength(), mid.GetLength(), kTol);
  EXPECT_NEAR(back.GetBulge(), -mid.GetBulge(), kTol);
  EXPECT_LT((back.GetVectorLCent() + mid.GetVectorLCent()).length(), kTol);
}

INSTANTIATE_TEST_SUITE_P(Table, BorderPieces, ::testing::ValuesIn(pieces()),
                         [](const auto& info) { return info.param.name; });

TEST_P(BorderPieces, DistancesAlongThePieceAndParallelCopies) {
  const CGeBorder& br = GetParam().border;
  const double len = br.GetLength();
  struct Case {
    double from, dist;  // from: a parameter; dist: along the piece
    int on;
  };
  for (const Case& c : {Case{0, len / 4, 1}, {1, -len / 2, 1}, {0.5, len / 2, 1}, {0.5, len * 0.6, 0}, {0, -1, 0}}) {
    AcGePoint3d pt;
    double param = -9;
    EXPECT_EQ(br.GetPtAtDist(br.GetPointAtParam(c.from), c.dist, pt, param), c.on) << c.from << " " << c.dist;
    EXPECT_NEAR(param, c.from + c.dist / len, kTol);
    EXPECT_LT(planDist(pt, br.GetPointAtParam(param)), kTol);
  }
  // A parallel copy 100 to the left and to the right: every point of it lies 100 away.
  for (double side : {1.0, -1.0}) {
    CGeBorder copy = br;
    copy.MoveByZoom(br.GetLeftVector() * side, 100);
    for (double t : {0.0, 0.3, 1.0}) {
      const AcGePoint3d p = copy.GetPointAtParam(t);
      EXPECT_NEAR(br.GetClosestDist(p, 1), 100, 1e-6) << side << " " << t;
      EXPECT_LT(planDist(br.GetPtAtPerpDist(p, 100 * side), p), 1e-6);
    }
  }
}

TEST(BorderArc, CounterClockwiseLeftLiesTowardsTheCentre) {
  CGeBorder ccw(AcGePoint3d(0, 0, 0), AcGePoint3d(2000, 0, 0), 1.0);  // centre (1000, 0), r 1000
  AcGePoint3d p = ccw.GetPtAtPerpDist(ccw.GetPointLCent(), 200);
  EXPECT_NEAR(planDist(p, ccw.GetPointCenter()), 800, kTol);
  CGeBorder cw = ccw;
  cw.Reverse();
  p = cw.GetPtAtPerpDist(cw.GetPointLCent(), 200);
  EXPECT_NEAR(planDist(p, cw.GetPointCenter()), 1200, kTol);
}

TEST(BorderNull, DegenerateAnswers) {
  const AcGePoint3d at(5, 5, 0), q(100, 0, 0);
  CGeBorder null(at, at, 0);
  ASSERT_TRUE(null.IsNull());
  EXPECT_LT(planDist(null.GetClosestPoint(q), at), kTol);
  EXPECT_LT(planDist(null.GetPtAtPerpDist(q, 50), q), kTol);
  EXPECT_TRUE(null.GetTanVct(q).isZeroLength());
  null.ResignInTrack(q, AcGePoint3d(0, 100, 0));
  EXPECT_TRUE(null.IsNull());
  double param = -1;
  EXPECT_EQ(null.GetParamAtPoint(at, param), 1);
  EXPECT_EQ(null.GetParamAtPoint(q, param), 0);
}

}  // namespace
