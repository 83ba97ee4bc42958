// Single-beam edits: reversing, moving with the neighbours that meet, copying to a new place,
// and explicit and component sections.
#include "EditFixture.h"

#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcQuanLiang.h"

namespace {

using namespace edittest;

// Edits one beam at a time through the logic object and reads the result back from the drawing.
// The beams are added by the fixture or appended directly, and ends and expectAt then compare plan
// positions, while elevations come from the fixture's bg. Beams are opened in short scopes,
// because an object still open for read cannot be opened for write by the next edit; one test uses
// that on purpose to make a move fail.
class SingleEdit : public EditLogic {
 protected:
  struct Ends {
    AcGePoint3d start, end;
    double bulge;
  };
  // The beam is closed again on return, so an edit may follow at once. A beam that does not open
  // gives both points at the origin and bulge 0, which a check expecting (0, 0) cannot tell from a
  // real result.
  Ends ends(AcDbObjectId id) {
    BeamOpen b(id, AcDb::kForRead, __FILE__, __LINE__);
    return b ? Ends{b->GetBeginPoint(), b->GetEndPoint(), b->getBulgeAt(0)} : Ends{};
  }
  // Only the plan position is compared; z is left out.
  static void expectAt(const AcGePoint3d& p, double x, double y) {
    EXPECT_NEAR(p.x, x, 1e-6);
    EXPECT_NEAR(p.y, y, 1e-6);
  }
};

TEST_F(SingleEdit, ReversingTwiceGivesTheBeamBackAndEachPointKeepsItsElevation) {
  for (double bulge : {0.0, 0.4}) {
    SCOPED_TRACE(bulge);
    AcDbObjectId b = addBeam(0, 0, 6000, 0, beam(101), bulge);
    double z1 = 3000, z2 = 3600;
    logic().SetBG(b, z1, z2);
    logic().ChangeLiangDirc(b);
    Ends e = ends(b);
    expectAt(e.start, 6000, 0);
    expectAt(e.end, 0, 0);
    // The sign of a bulge depends on the direction from start to end, so the same arc drawn
    // backwards has the opposite sign: 0.4 becomes -0.4.
    EXPECT_NEAR(e.bulge, -bulge, 1e-12);
    // The slope stays where it was in the drawing: 3600 at (6000, 0), now the start.
    EXPECT_NEAR(bg(b).first, 3600, 1e-6);
    EXPECT_NEAR(bg(b).second, 3000, 1e-6);
    logic().ChangeLiangDirc(b);
    e = ends(b);
    expectAt(e.start, 0, 0);
    expectAt(e.end, 6000, 0);
    EXPECT_NEAR(e.bulge, bulge, 1e-12);
    EXPECT_NEAR(bg(b).first, 3000, 1e-6);
  }
}

TEST_F(SingleEdit, MoveDragsTheEndsOfTheNeighboursThatMeetIt) {
  enum Kind { Plain, Ring, Lintel };
  struct Case {
    const char* name;
    double x0, y0, x1, y1;
    Kind kind;
    double level;  // 0: the moved beam's; else this top elevation (<0: sloped to -level)
    bool follows;
  };
  // The moved beam lies on y = 0, so a case meets it only with an end at y = 0. The short one
  // stops at -200, which is 50 outside the side face at -150.
  const Case cases[] = {
      {"end on the centre line", 3000, -3000, 3000, 0, Plain, 0, true},
      {"start on the centre line", 1000, 0, 1000, 3000, Plain, 0, true},
      {"stops short of the centre line", 4000, -3000, 4000, -200, Plain, 0, false},
      {"at another elevation", 5000, 0, 5000, 3000, Plain, 500, false},
      {"sloped", 2000, 0, 2000, 3000, Plain, -500, false},
      {"ring beam", 500, -3000, 500, 0, Ring, 0, false},
      {"lintel", 5500, -3000, 5500, 0, Lintel, 0, false},
  };
  const AcDbObjectId moved = addBeam(0, 0, 6000, 0);
  std::vector<AcDbObjectId> ids;
  for (const Case& c : cases) {
    AcDbObjectId id;
    if (c.kind == Plain) {
      id = addBeam(c.x0, c.y0, c.x1, c.y1);
    } else {
      // The two classes are siblings, so one branch is cast to the base to give the conditional
      // expression a common type.
      CKxAcLiang* l = c.kind == Ring ? static_cast<CKxAcLiang*>(new CKxAcQuanLiang(AcGePoint3d(c.x0, c.y0, 0), AcGePoint3d(c.x1, c.y1, 0)))
                                     : new CKxAcGuoLiang(AcGePoint3d(c.x0, c.y0, 0), AcGePoint3d(c.x1, c.y1, 0));
      l->SetComId(c.kind == Ring ? beam(105) : beam(106));
      id = testkit::appendToModelSpace(db_, l);
    }
    if (c.level > 0) {
      double z = c.level;
      logic().SetBG(id, z, z);
    } else if (c.level < 0) {
      double z1 = 0, z2 = -c.level;
      logic().SetBG(id, z1, z2);
    }
    ids.push_back(id);
  }
  AcGeVector3d v(0, 500, 0);
  logic().MoveLiang(const_cast<AcDbObjectId&>(moved), v);
  Ends m = ends(moved);
  expectAt(m.start, 0, 500);
  expectAt(m.end, 6000, 500);
  for (size_t i = 0; i < ids.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    Ends e = ends(ids[i]);
    // Only the end on the old centre line moves; the far end stays, so the neighbour stretches.
    // The first case runs from (3000, -3000) to (3000, 0) and must end at (3000, 500).
    const bool startMoves = c.follows && c.y0 == 0, endMoves = c.follows && c.y1 == 0;
    expectAt(e.start, c.x0, c.y0 + (startMoves ? 500 : 0));
    expectAt(e.end, c.x1, c.y1 + (endMoves ? 500 : 0));
  }
}

TEST_F(SingleEdit, MoveIsAllOrNothingWhenANeighbourWillNotOpen) {
  AcDbObjectId moved = addBeam(0, 0, 6000, 0);
  const AcDbObjectId free = addBeam(1000, -3000, 1000, 0), held = addBeam(3000, -3000, 3000, 0);
  // A far beam of the drawing that will not open plays no part in the move.
  const AcDbObjectId far = addBeam(0, 20000, 6000, 20000);
  AcGeVector3d v(0, 500, 0);
  {
    // Open for read, the far beam would refuse to open for write. The hold ends with this block,
    // before the results are read.
    BeamOpen hold(far, AcDb::kForRead, __FILE__, __LINE__);
    logic().MoveLiang(moved, v);
  }
  expectAt(ends(moved).start, 0, 500);
  expectAt(ends(free).end, 1000, 500);
  {
    // After the first move this neighbour ends at (3000, 500), on the moved beam's new line, so
    // the second move needs it again. Had that move gone through, the y values below would be
    // 1000.
    BeamOpen hold(held, AcDb::kForRead, __FILE__, __LINE__);
    logic().MoveLiang(moved, v);
  }
  // The neighbour that would not open for write stops the move before anything changed.
  expectAt(ends(moved).start, 0, 500);
  expectAt(ends(free).end, 1000, 500);
  // Checking the free neighbour as well as the held one shows that no partial move was left
  // behind.
  expectAt(ends(held).end, 3000, 500);
}

TEST_F(SingleEdit, CopyMoveLeavesTheSourceAndCarriesItsData) {
  AcDbObjectId b = addBeam(0, 0, 6000, 0);
  double z1 = 3000, z2 = 3400;
  logic().SetBG(b, z1, z2);
  AcGeVector3d v(0, 2000, 0);
  AcDbObjectId copy;
  logic().CopyMoveLiang(b, v, copy);
  ASSERT_TRUE(KxFun::ent::IsObjectValid(copy));
  EXPECT_NE(copy, b);
  expectAt(ends(b).start, 0, 0);
  expectAt(ends(copy).start, 0, 2000);
  expectAt(ends(copy).end, 6000, 2000);
  EXPECT_NEAR(bg(copy).first, 3000, 1e-6);
  EXPECT_NEAR(bg(copy).second, 3400, 1e-6);
  // Nothing to copy: no copy handed out.
  AcDbObjectId none, gone = addBeam(0, 0, 100, 0);
  // The id stays non-null after erasing, so this exercises an erased source rather than a null id.
  KxFun::ent::Erase(gone, true);
  logic().CopyMoveLiang(gone, v, none);
  EXPECT_TRUE(none.isNull());
}

TEST_F(SingleEdit, ExplicitSectionAndBackToTheComponents) {
  struct Case {
    double a, b;
    int bjm;
  };
  // The component (KL1) is 300 by 600.
  const Case cases[] = {{300, 600, 0}, {350, 600, 1}, {300, 650, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a * 10000 + c.b);
    AcArray<AcDbObjectId> ids{addBeam(0, 0, 6000, 0)};
    logic().SetLiangJM(ids, c.a, c.b);
    {
      // Closed at the end of this block, since ResetLiangJM has to change the same beam.
      BeamOpen b(ids[0], AcDb::kForRead, __FILE__, __LINE__);
      EXPECT_NEAR(b->GetWidth(), c.a, 1e-9);
      // The left width follows the new width to keep the beam centred on its line: 350 gives 175.
      EXPECT_NEAR(b->GetLeftWidth(), c.a / 2, 1e-9);
      EXPECT_NEAR(b->GetHeight(), c.b, 1e-9);
      EXPECT_EQ(b->IsBJM(), c.bjm);
      EXPECT_EQ(b->colorIndex(), 256);
    }
    logic().ResetLiangJM(ids);
    BeamOpen b(ids[0], AcDb::kForRead, __FILE__, __LINE__);
    EXPECT_NEAR(b->GetWidth(), 300, 1e-9);
    EXPECT_NEAR(b->GetHeight(), 600, 1e-9);
    EXPECT_EQ(b->IsBJM(), 0);
  }
}

}  // namespace
