// The fold-point jig: where the dragged point and its preview land along the run (with and
// without an opening), the move threshold, how a drag ends, and a typed distance.
#include <gtest/gtest.h>

#include "KxAcEntBase/KxAcDwhEnt.h"
#include "KxAcEntBase/KxAcWindowPreview.h"
#include "arx/ed/Jig.h"
#include "script/Transcript.h"
#include "shell/KxZLiangZDianJig.h"
#include "testkit/TestKit.h"

namespace {

constexpr double kTol = 1e-6;
const AcGePoint3d kP1(0, 0, 0), kP2(6000, 0, 0);

void expectNear(const AcGePoint3d& got, double x, double y) {
  EXPECT_NEAR(got.x, x, kTol);
  EXPECT_NEAR(got.y, y, kTol);
}

TEST(ZDianJig, RegionsAndPreviewAlongTheRun) {
  struct Case {
    const char* name;
    double openingLength;  // 0: no opening
    AcGePoint3d cursor;
    int region, code, left;
    double beginX, endX;  // preview, on the x axis
  } cases[] = {
      {"first half, left", 0, {1000, 500, 0}, 1, 1, 1, 0, 1000},
      {"second half, right", 0, {4000, -300, 0}, 2, 2, 0, 4000, 6000},
      {"on the line counts as right", 0, {3500, 0, 0}, 2, 2, 0, 3500, 6000},
      {"before the start", 0, {-100, 0, 0}, -1, 0, 0, 0, 0},
      {"beyond the end", 0, {6100, 0, 0}, -2, 3, 0, 6000, 6000},
      {"level with the midpoint", 0, {3000, 200, 0}, 2, 2, 1, 3000, 6000},
      {"opening: between ES and P1", 500, {-200, 100, 0}, 0, 0, 1, 0, 0},
      {"opening: before ES", 500, {-800, -50, 0}, -1, 0, 0, -500, 0},
      {"opening: between P2 and EE", 500, {6200, -100, 0}, 3, 3, 0, 6000, 6000},
      {"opening: beyond EE", 500, {7000, 40, 0}, -2, 3, 1, 6000, 6500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CKxAcDwhEnt opening(AcGePoint3d(0, 1000, 0), AcGePoint3d(c.openingLength, 1000, 0), 200);
    CKxAcDwhEnt* op = c.openingLength > 0 ? &opening : nullptr;
    testkit::startScript(std::to_string(c.cursor.x) + "," + std::to_string(c.cursor.y) + "\n\n");
    CKxZLiangZDianJig jig;
    AcGePoint3d out(-1, -1, -1);
    EXPECT_EQ(jig.StartDrag(kP1, kP2, op, out), AcEdJig::kNormal);

    const AcGePoint3d fold = jig.GetClosestOnBeam(c.cursor);
    EXPECT_TRUE(out.isEqualTo(fold));
    EXPECT_EQ(jig.GetLeftSideFlag(), c.left);
    EXPECT_EQ(jig.GetRegion(c.cursor), c.region);
    expectNear(jig.GetExtStart(), -c.openingLength, 0);
    expectNear(jig.GetExtEnd(), 6000 + c.openingLength, 0);

    const CKxAcWindowPreview* pv = jig.GetPreview();
    ASSERT_NE(pv, nullptr);
    EXPECT_EQ(pv->GetDWHPos(), c.code);
    EXPECT_EQ(pv->GetLeftSide(), c.left);
    EXPECT_EQ(pv->GetAttachDWH(), op);
    expectNear(pv->GetPointBegin(), c.beginX, 0);
    expectNear(pv->GetPointEnd(), c.endX, 0);
  }
}

TEST(ZDianJig, PreviewIsSetUpAndNeverInADrawing) {
  testkit::startScript("1000,500\n\n");
  CKxZLiangZDianJig jig;
  AcGePoint3d out;
  jig.StartDrag(kP1, kP2, nullptr, out);
  ASSERT_EQ(jig.entity(), jig.GetPreview());
  EXPECT_STREQ(jig.GetPreview()->layer(), L"tempLayerName");
  EXPECT_EQ(jig.GetPreview()->GetDrawSelf(), 1);
  EXPECT_TRUE(jig.GetPreview()->objectId().isNull());
  EXPECT_TRUE(script::Transcript::instance().contains("prompt", L"\n请输入点/距离/完成(右键):"));
}

TEST(ZDianJig, MovesOfOneUnitOrLessChangeNothing) {
  struct Case {
    const char* name;
    const char* script;
    double foldX;
  } cases[] = {
      {"moved exactly 1.0", "1000,500\n1001,500\n\n", 1000},
      {"moved 1.0001", "1000,500\n1001.0001,500\n\n", 1001.0001},
      {"moved diagonally under 1.0", "1000,500\n1000.6,500.6\n\n", 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testkit::startScript(c.script);
    CKxZLiangZDianJig jig;
    AcGePoint3d out;
    EXPECT_EQ(jig.StartDrag(kP1, kP2, nullptr, out), AcEdJig::kNormal);
    expectNear(out, c.foldX, 0);
    expectNear(jig.GetPreview()->GetPointEnd(), c.foldX, 0);
  }
}

// A run beside the origin: the first cursor point lies within 1.0 of the origin, where the
// jig's points start out, and must still place the fold point on the run.
TEST(ZDianJig, FirstSampleNearTheOriginStillCounts) {
  testkit::startScript("0.5,0.5\n\n");
  CKxZLiangZDianJig jig;
  AcGePoint3d out;
  EXPECT_EQ(jig.StartDrag(AcGePoint3d(-3000, 500, 0), AcGePoint3d(3000, 500, 0), nullptr, out), AcEdJig::kNormal);
  expectNear(out, 0.5, 500);
}

TEST(ZDianJig, HowTheDragEnds) {
  struct Case {
    const char* name;
    const char* script;
    int status;
    bool written;
  } cases[] = {
      {"Enter at once", "\n", AcEdJig::kCancel, false},
      {"Esc after a move", "1000,500\n*cancel*", AcEdJig::kCancel, true},
      {"script runs out", "", AcEdJig::kCancel, true},
      {"point then Enter", "2000,10\n\n", AcEdJig::kNormal, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testkit::startScript(c.script);
    CKxZLiangZDianJig jig;
    const AcGePoint3d untouched(-7, -7, -7);
    AcGePoint3d out = untouched;
    EXPECT_EQ(jig.StartDrag(kP1, kP2, nullptr, out), c.status);
    EXPECT_EQ(!out.isEqualTo(untouched), c.written);
  }
}

TEST(ZDianJig, TypedDistanceFromTheNearerEnd) {
  struct Case {
    const char* name;
    const char* script;
    double x;
  } cases[] = {
      {"first half: from P1", "1000,500\n1500\n", 1500},
      {"second half: from P2", "4000,-300\n1500\n", 4500},
      {"letters keep the dragged point", "1000,500\nabc\n", 1000},
      {"before the start: no direction, P1", "-100,0\n1500\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testkit::startScript(c.script);
    CKxZLiangZDianJig jig;
    AcGePoint3d out;
    EXPECT_EQ(jig.StartDrag(kP1, kP2, nullptr, out), AcEdJig::kNormal);
    expectNear(out, c.x, 0);
  }
}

TEST(WindowPreview, LocateByDistAndCodes) {
  CKxAcWindowPreview pv(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1000, 0));
  pv.SetDWHPos(3);
  expectNear(pv.LocateByDist(250), 0, 250);
  pv.SetDWHPos(0);
  expectNear(pv.LocateByDist(250), 0, 750);
  pv.SetDWHPos(7);  // refused
  EXPECT_EQ(pv.GetDWHPos(), 0);
}

}  // namespace
