// The span entity of a multi-span beam and the border piece beams hand out: supports, the
// split at a point with its row-sharing flag, and the extension of line and arc borders.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcLiangZZ.h"
#include "KxCadBase/GeBorder.h"

namespace {

constexpr double kTol = 1e-6;

double spanLength(const CKxAcLiangZZ& zz) {
  double len = 0;
  for (int i = 0; i < zz.GetKuaCount(); ++i) len += zz.GetKua(i)->GetBorder().GetLength();
  return len;
}

// Three spans along x (0-4000-8000 straight, then an arc to 12000), each with its section text.
std::unique_ptr<CKxAcLiangZZ> threeSpans() {
  auto zz = std::make_unique<CKxAcLiangZZ>();
  const double xs[] = {0, 4000, 8000, 12000};
  for (int i = 0; i < 3; ++i) {
    CKxAcLiangKua k(AcGePoint3d(xs[i], 0, 0), AcGePoint3d(xs[i + 1], 0, 0), i == 2 ? 0.4 : 0);
    k.AddValue(L"jm", CString(std::to_wstring(300 + 50 * i) + L"*600"));
    zz->AddKua(k);
  }
  zz->SetKuaWidth(300);
  zz->SetXTLX(3);
  zz->SetName(L"KL1(3)");
  return zz;
}

std::wstring jm(const CKxAcLiangZZ& zz, int i) {
  CString v;
  EXPECT_EQ(zz.GetKua(i)->GetValue(L"jm", v), 1);
  return v.GetString();
}

TEST(SpanEntity, SupportsAndLayer) {
  auto zz = threeSpans();
  EXPECT_STREQ(zz->layer(), L"LIANGZZ");
  AcArray<AcGePoint3d> pts;
  zz->GetZZPoint(pts);
  ASSERT_EQ(pts.length(), 4);
  EXPECT_TRUE(pts[2].isEqualTo(AcGePoint3d(8000, 0, 0)));
  EXPECT_EQ(zz->GetKua(3), nullptr);
  EXPECT_EQ(zz->GetKua(-1), nullptr);
  CKxAcLiangZZ empty;
  empty.GetZZPoint(pts);
  EXPECT_EQ(pts.length(), 0);
}

TEST(SpanEntity, SplitAtASupportOrInsideASpan) {
  struct Case {
    const char* name;
    AcGePoint3d pt;
    int firstSpans, restSpans, shared;
  };
  const double arcMidY = -2000 * 0.4;  // the arc's sagitta below the chord: bulge * chord / 2
  for (const Case& c : {Case{"at a support", AcGePoint3d(8000, 0.5, 0), 2, 1, 0},
                        Case{"inside a straight span", AcGePoint3d(6000, -0.7, 0), 2, 2, 1},
                        Case{"inside the arc span", AcGePoint3d(10000, arcMidY, 0), 3, 1, 1},
                        Case{"near a support, inside the tolerance", AcGePoint3d(4000.8, 0, 0), 1, 2, 0}}) {
    SCOPED_TRACE(c.name);
    auto zz = threeSpans();
    CKxAcLiangZZ *first = nullptr, *rest = nullptr;
    int shared = -1;
    ASSERT_EQ(zz->BreakKuaInfo(c.pt, first, rest, shared), 1);
    std::unique_ptr<CKxAcLiangZZ> a(first), b(rest);
    EXPECT_EQ(a->GetKuaCount(), c.firstSpans);
    EXPECT_EQ(b->GetKuaCount(), c.restSpans);
    EXPECT_EQ(shared, c.shared);
    // Nothing of the beam is lost or doubled, and the pieces meet at the point.
    EXPECT_NEAR(spanLength(*a) + spanLength(*b), spanLength(*zz), kTol);
    const AcGePoint3d joint = a->GetKua(a->GetKuaCount() - 1)->GetEndPoint();
    EXPECT_TRUE(joint.isEqualTo(b->GetKua(0)->GetBeginPoint(), AcGeTol(kTol, kTol)));
    EXPECT_LE(std::hypot(joint.x - c.pt.x, joint.y - c.pt.y), CKxAcLiangZZ::kOnSpanTol);
    // A cut span keeps its texts in both halves; the rest keep theirs.
    EXPECT_EQ(jm(*a, 0), L"300*600");
    EXPECT_EQ(jm(*b, b->GetKuaCount() - 1), L"400*600");
    if (c.shared) {
      EXPECT_EQ(jm(*a, a->GetKuaCount() - 1), jm(*b, 0));
    }
    // Copies of the whole: component, texts, width; the cantilever ends are shared out.
    EXPECT_EQ(a->GetName(), L"KL1(3)");
    EXPECT_EQ(b->GetKuaWidth(), 300);
    EXPECT_EQ(a->GetXTLX(), 1);
    EXPECT_EQ(b->GetXTLX(), 2);
    EXPECT_FALSE(a->isDatabaseResident());
  }
}

TEST(SpanEntity, SplitRefusesEndsAndPointsOffTheSpans) {
  auto zz = threeSpans();
  for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 0), AcGePoint3d(12000, 0, 0), AcGePoint3d(6000, 5, 0), AcGePoint3d(-500, 0, 0)}) {
    CKxAcLiangZZ *first = nullptr, *rest = nullptr;
    int shared = 7;
    EXPECT_EQ(zz->BreakKuaInfo(p, first, rest, shared), 0) << p.x << "," << p.y;
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(rest, nullptr);
  }
}

TEST(SpanEntity, KeyedTexts) {
  CKxAcLiangKua k;
  EXPECT_EQ(k.SetValue(L"bg", CString(L"3.000")), 0);
  k.AddValue(L"bg", CString(L"3.000"));
  k.AddValue(L"jm", CString(L"300*600"));
  k.AddValue(L"bg", CString(L"3.100"));  // a present key takes the new value in its place
  ASSERT_EQ(k.Values().size(), 2u);
  EXPECT_EQ(k.Values()[0].second, L"3.100");
  EXPECT_EQ(k.RemoveValue(L"bg"), 1);
  EXPECT_EQ(k.RemoveValue(L"bg"), 0);
  CString v(L"unchanged");
  EXPECT_EQ(k.GetValue(L"bg", v), 0);
  EXPECT_EQ(v, CString(L"unchanged"));
}

TEST(Border, ArcQueriesAndExtension) {
  // A quarter circle of radius 1000 about the origin, counter-clockwise from (1000,0) to (0,1000).
  const double k = std::tan(3.14159265358979323846 / 8);
  CGeBorder b(AcGePoint3d(1000, 0, 0), AcGePoint3d(0, 1000, 0), k);
  EXPECT_TRUE(b.IsArc());
  EXPECT_TRUE(b.GetPointCenter().isEqualTo(AcGePoint3d(0, 0, 0), AcGeTol(kTol, kTol)));
  EXPECT_NEAR(b.GetRadius(), 1000, kTol);
  EXPECT_TRUE(b.GetVectorBegin().isEqualTo(AcGeVector3d(0, 1, 0), AcGeTol(kTol, kTol)));
  EXPECT_TRUE(b.GetVectorEnd().isEqualTo(AcGeVector3d(-1, 0, 0), AcGeTol(kTol, kTol)));
  // Left of a counter-clockwise arc points to its centre.
  const double s = std::sqrt(0.5);
  EXPECT_TRUE(b.GetLeftVector().isEqualTo(AcGeVector3d(-s, -s, 0), AcGeTol(kTol, kTol)));
  EXPECT_TRUE(b.GetPointLCent().isEqualTo(AcGePoint3d(1000 * s, 1000 * s, 0), AcGeTol(kTol, kTol)));

  for (int end : {0, 1}) {
    for (double dist : {300.0, -300.0}) {
      SCOPED_TRACE(std::to_string(end) + " by " + std::to_string(dist));
      CGeBorder e = b;
      ASSERT_EQ(e.ExtendDist(dist, end), 1);
      EXPECT_NEAR(e.GetLength(), b.GetLength() + dist, kTol);
      EXPECT_TRUE(e.GetPointCenter().isEqualTo(b.GetPointCenter(), AcGeTol(kTol, kTol)));
      // The other end stays.
      EXPECT_TRUE((end ? e.GetPointBegin() : e.GetPointEnd()).isEqualTo(end ? b.GetPointBegin() : b.GetPointEnd()));
    }
  }
  CGeBorder e = b;
  EXPECT_EQ(e.ExtendDist(-b.GetLength(), 1), 0);  // would use the piece up
  EXPECT_EQ(e.ExtendDist(2 * 3.14159265358979323846 * 1000, 0), 0);  // would close the circle
  EXPECT_TRUE(e.GetPointBegin().isEqualTo(b.GetPointBegin()));

  CGeBorder r = b;
  r.Reverse();
  EXPECT_TRUE(r.GetPointLCent().isEqualTo(b.GetPointLCent(), AcGeTol(kTol, kTol)));
  EXPECT_TRUE(r.GetPointCenter().isEqualTo(b.GetPointCenter(), AcGeTol(kTol, kTol)));
  EXPECT_TRUE(CGeBorder().IsNull());
}

TEST(Border, BeamBorderRoundTrip) {
  CKxAcLiang beam(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0), 0.25);
  CGeBorder b = beam.GetBorder();
  EXPECT_TRUE(b.GetAttachObj().isNull());  // not in a database
  b.Reverse();
  beam.SetBorder(b);
  EXPECT_TRUE(beam.GetBeginPoint().isEqualTo(AcGePoint3d(3000, 0, 0)));
  EXPECT_NEAR(beam.GetBulge(), -0.25, 1e-12);
}

}  // namespace
