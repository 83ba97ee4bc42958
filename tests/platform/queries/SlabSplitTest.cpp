// Slabs and the cut of a beam's centre line at slab borders: which pieces come out and which
// slab each piece lies under, and a slab filed out and back in.
#include <gtest/gtest.h>

#include "KxAcEntBase/KxAcBan.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxLogicKernel/CmdLogic.h"
#include "arx/db/Database.h"
#include "arx/db/Filer.h"
#include "testkit/TestKit.h"

namespace {

// A rectangular slab 120 thick whose upper face lies at top. The height of the points is 0, as the
// elevation is passed separately. The new entity goes to the drawing and is used through its id.
AcDbObjectId slab(AcDbDatabase& db, double x0, double y0, double x1, double y1, double top = 0) {
  AcArray<AcGePoint3d> pts;
  for (auto [x, y] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}) pts.append(AcGePoint3d(x, y, 0));
  return testkit::appendToModelSpace(db, new CKxAcBan(pts, top, 120));
}

TEST(SlabSplit, PiecesAndTheSlabUnderEach) {
  AcDbDatabase db;
  const AcDbObjectId a = slab(db, 0, -1000, 6000, 1000);
  const AcDbObjectId b = slab(db, 6000, -1000, 12000, 1000);
  const AcDbObjectId c = slab(db, 20000, -1000, 26000, 1000);
  // One case is one beam. cutsX has one entry more than under, because piece i runs from cutsX[i]
  // to cutsX[i + 1].
  struct Case {
    const char* what;
    AcGePoint3d begin, end;
    double bulge;
    std::vector<AcDbObjectId> areas;
    std::vector<double> cutsX;         // piece ends along x, begin to end
    std::vector<AcDbObjectId> under;  // per piece
  };
  // The null id, expected for a piece with no slab beneath it.
  const AcDbObjectId none;
  // Slabs a and b meet at x = 6000, and c stands apart from x = 20000. The beam from -2000 to 8000
  // enters a at 0 and passes into b at 6000, giving three pieces, the first under no slab. Pieces
  // follow the direction of the beam, whatever the order of the slabs. The arc has a chord of 6000
  // and bulge 0.1, so it rises 0.1 * 3000 = 300 and stays within the slabs' 1000.
  const std::vector<Case> cases = {
      {"inside one", {1000, 0, 0}, {5000, 0, 0}, 0, {a, b}, {1000, 5000}, {a}},
      {"across two", {1000, 0, 0}, {11000, 0, 0}, 0, {a, b}, {1000, 6000, 11000}, {a, b}},
      {"out of a slab and in again", {-2000, 0, 0}, {8000, 0, 0}, 0, {a, b}, {-2000, 0, 6000, 8000}, {none, a, b}},
      {"running against the order", {11000, 0, 0}, {1000, 0, 0}, 0, {b, a}, {11000, 6000, 1000}, {b, a}},
      {"on a slab's edge", {1000, 1000, 0}, {5000, 1000, 0}, 0, {a}, {1000, 5000}, {a}},
      {"under none", {13000, 0, 0}, {19000, 0, 0}, 0, {a, b, c}, {13000, 19000}, {none}},
      {"an arc across two", {3000, 0, 0}, {9000, 0, 0}, 0.1, {a, b}, {3000, 6000, 9000}, {a, b}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    auto* beam = new CKxAcLiang(k.begin, k.end, k.bulge);
    const AcDbObjectId id = testkit::appendToModelSpace(db, beam);
    AcArray<AcDbObjectId> areas;
    for (AcDbObjectId x : k.areas) areas.append(x);
    CArray<CGeBorder> pieces;
    // The return value is the number of pieces. It is asserted first because the loop below uses
    // the piece index on both expected lists.
    ASSERT_EQ(CCmdLogic::SplitLine(areas, id, pieces), static_cast<int>(k.under.size()));
    for (INT_PTR i = 0; i < pieces.GetSize(); ++i) {
      EXPECT_NEAR(pieces[i].GetPointBegin().x, k.cutsX[i], 1e-6) << i;
      EXPECT_NEAR(pieces[i].GetPointEnd().x, k.cutsX[i + 1], 1e-6) << i;
      EXPECT_EQ(pieces[i].GetAttachObj(), k.under[i]) << i;
      if (k.bulge != 0) {
        // Cutting an arc must leave arcs that turn the same way. A bulge of 0 would mean that a
        // piece had become its chord.
        EXPECT_GT(pieces[i].GetBulge(), 0) << "pieces of an arc keep its circle";
      }
    }
  }
  CArray<CGeBorder> pieces;
  EXPECT_EQ(CCmdLogic::SplitLine(AcArray<AcDbObjectId>(), a, pieces), 0) << "a slab has no centre line";
}

TEST(SlabSplit, ASlabFilesOutAndBackIn) {
  AcArray<AcGePoint3d> pts;
  for (auto [x, y] : {std::pair{0.0, 0.0}, {5000.0, 0.0}, {2500.0, 4000.0}}) pts.append(AcGePoint3d(x, y, 0));
  CKxAcBan s(pts, -150, 110);
  nlohmann::json j = nlohmann::json::object();
  AcDbDwgFiler out(AcDbDwgFiler::Mode::Write, nullptr, j);
  ASSERT_EQ(s.dwgOutFields(&out), Acad::eOk);
  CKxAcBan back;
  AcDbDwgFiler in(AcDbDwgFiler::Mode::Read, nullptr, j);
  ASSERT_EQ(back.dwgInFields(&in), Acad::eOk);
  ASSERT_EQ(back.GetVertices().length(), 3);
  EXPECT_DOUBLE_EQ(back.GetVertices()[2].y, 4000);
  EXPECT_DOUBLE_EQ(back.GetDingBG(), -150);
  // The lower face is the top less the thickness: -150 - 110 = -260. The thickness is thereby
  // shown to survive the round trip.
  EXPECT_DOUBLE_EQ(back.GetDiBG(), -260);

  // Four numbers make two points. The rest of the fields were read without error above, so the
  // outline alone causes the refusal.
  j["outline"] = {0.0, 0.0, 1.0, 1.0};
  CKxAcBan bad;
  AcDbDwgFiler badIn(AcDbDwgFiler::Mode::Read, nullptr, j);
  EXPECT_NE(bad.dwgInFields(&badIn), Acad::eOk) << "two points make no outline";
}

}  // namespace
