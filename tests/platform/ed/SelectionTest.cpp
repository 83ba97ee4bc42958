// Selection from the script: single picks by point and by handle, window against crossing,
// class filters over the run-time class tree, and the selection-set functions.
#include <gtest/gtest.h>

#include "arx/db/LayerTable.h"

#include "arx/db/BlockTable.h"
#include "arx/db/Database.h"
#include "arx/db/Line.h"
#include "arx/db/Polyline.h"
#include "arx/doc/DocManager.h"
#include "arx/ed/Editor.h"
#include "arx/ed/Selection.h"
#include "arx/ge/Point2d.h"
#include "script/InputQueue.h"
#include "script/Transcript.h"
#include "testkit/TestKit.h"

namespace {

// A small plan: two parallel horizontal lines 6 apart, a diagonal line, and a closed square
// polyline.
class Selection : public ::testing::Test {
 protected:
  // The script-driven calls take no database argument, so db is made current before anything is
  // added. The order of the add calls matters: results are expected in creation order, and the
  // square, added last, is what mode L has to find.
  void SetUp() override {
    acDocManager->setCurrentDatabase(&db);
    low = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0)));
    high = add(new AcDbLine(AcGePoint3d(0, 6, 0), AcGePoint3d(100, 6, 0)));
    diagonal = add(new AcDbLine(AcGePoint3d(200, 0, 0), AcGePoint3d(300, 100, 0)));
    auto* pl = new AcDbPolyline();
    pl->addVertexAt(0, AcGePoint2d(400, 0));
    pl->addVertexAt(1, AcGePoint2d(450, 0));
    pl->addVertexAt(2, AcGePoint2d(450, 50));
    pl->addVertexAt(3, AcGePoint2d(400, 50));
    pl->setClosed(true);
    square = add(pl);
  }
  // gtest runs this before the fixture's members are destroyed, so the document is closed while db
  // still exists.
  void TearDown() override {
    testkit::startScript("");
    acDocManager->closeDocument(&db);
  }

  AcDbObjectId add(AcDbEntity* e) {
    return testkit::appendToModelSpace(db, e);
  }

  static AcDbObjectId idOf(const ads_name name) {
    AcDbObjectId id;
    EXPECT_EQ(acdbGetObjectId(id, name), Acad::eOk);
    return id;
  }

  AcDbDatabase db;
  AcDbObjectId low, high, diagonal, square;
};

// Each acedEntSel call takes one script line. At y 4.5 the high line is 1.5 away and the low one
// 4.5, so the answer flips; at y 30 the nearest line is 24 away, which is a miss and comes back as
// an error with a printed message.
TEST_F(Selection, PickTakesTheNearestEntity) {
  // 2 from the low line and 4 from the high one: both lie inside the aperture.
  testkit::startScript("pick 50,2\npick 50,4.5\npick 50,30");
  ads_name e;
  ads_point at;
  ASSERT_EQ(acedEntSel(L"\n选择梁:", e, at), RTNORM);
  EXPECT_EQ(idOf(e), low);
  EXPECT_DOUBLE_EQ(at[X], 50);
  ASSERT_EQ(acedEntSel(L"\n选择梁:", e, at), RTNORM);
  EXPECT_EQ(idOf(e), high);
  EXPECT_EQ(acedEntSel(L"\n选择梁:", e, at), RTERROR);
  EXPECT_TRUE(script::Transcript::instance().contains("print", L"Nothing selected"));
}

TEST_F(Selection, PickByHandleAndItsLimits) {
  const std::wstring h = diagonal.handle().text();
  // The wide handle text is narrowed character by character, which works because a handle is
  // written in hexadecimal digits. The four lines lead to four results: a hit, a handle that names
  // nothing, a bare Enter and a cancel.
  testkit::startScript("pick #" + std::string(h.begin(), h.end()) + "\npick #FFFFF\n\n*cancel*");
  ads_name e;
  ads_point at;
  ASSERT_EQ(acedEntSel(nullptr, e, at), RTNORM);
  EXPECT_EQ(idOf(e), diagonal);
  EXPECT_DOUBLE_EQ(at[X], 250);  // the centre of its box
  EXPECT_EQ(acedEntSel(nullptr, e, at), RTERROR);
  EXPECT_EQ(acedEntSel(nullptr, e, at), RTNONE);
  EXPECT_EQ(acedEntSel(nullptr, e, at), RTCAN);
}

TEST_F(Selection, ErasedEntitiesAreNotPicked) {
  AcDbEntity* e = nullptr;
  ASSERT_EQ(acdbOpenObject(e, low, AcDb::kForWrite), Acad::eOk);
  e->erase();
  e->close();
  // The erased line would win at 1 away; the high line, 5 away, can be the answer only if the
  // erased one is passed over.
  EXPECT_EQ(aced::pickAt(&db, AcGePoint3d(50, 1, 0)), high);
}

TEST_F(Selection, EntitiesOnHiddenLayersAreNotPicked) {
  AcDbEntity* e = nullptr;
  ASSERT_EQ(acdbOpenObject(e, low, AcDb::kForWrite), Acad::eOk);
  e->setLayer(L"HIDDEN");
  AcDbObjectId layerId = e->layerId();
  e->close();
  // The first pass turns the layer off but leaves it thawed, the second turns it on and freezes
  // it, so each state has to hide the line by itself.
  for (int hide = 0; hide < 2; ++hide) {
    AcDbLayerTableRecord* layer = nullptr;
    ASSERT_EQ(acdbOpenObject(layer, layerId, AcDb::kForWrite), Acad::eOk);
    layer->setIsOff(hide == 0);
    layer->setIsFrozen(hide == 1);
    layer->close();
    EXPECT_EQ(aced::pickAt(&db, AcGePoint3d(50, 1, 0)), high);
    // The box holds the whole low line, so only the layer's state can keep it out.
    EXPECT_FALSE(aced::selectInBox(&db, AcGePoint3d(-10, -10, 0), AcGePoint3d(110, 10, 0), true).contains(low));
  }
}

TEST_F(Selection, WindowTakesInsideCrossingTakesTouched) {
  // The box holds only the lower part of the diagonal: nothing lies inside it, and a crossing
  // takes the diagonal.
  const AcGePoint3d a(190, -10, 0), b(260, 40, 0);
  // The diagonal starts inside this box at 200,0 and leaves it at 240,40; its far end at 300,100
  // keeps it out of the window result.
  EXPECT_TRUE(aced::selectInBox(&db, a, b, false).isEmpty());
  AcDbObjectIdArray crossing = aced::selectInBox(&db, b, a, true);  // corners in any order
  ASSERT_EQ(crossing.length(), 1);
  EXPECT_EQ(crossing[0], diagonal);
  // A box in the empty corner of the diagonal's extents meets its box but not the line.
  EXPECT_TRUE(aced::selectInBox(&db, AcGePoint3d(205, 60, 0), AcGePoint3d(215, 90, 0), true).isEmpty());
  // Touching the window's border counts as inside.
  AcDbObjectIdArray both = aced::selectInBox(&db, AcGePoint3d(0, 0, 0), AcGePoint3d(100, 6, 0), false);
  ASSERT_EQ(both.length(), 2);
  EXPECT_EQ(both[0], low);  // creation order
  EXPECT_EQ(both[1], high);
}

TEST_F(Selection, InteractiveSetAccumulatesUntilEnter) {
  // The pick takes the low line, the window adds the high one and meets the low one again, and the
  // crossing catches the square's corner at 450,0. The word hello is refused without ending the
  // selection; the empty line ends it.
  testkit::startScript("pick 50,1\nwindow -1,-1 101,7\ncrossing 440,-5 460,5\nhello\n\n");
  ads_name ss;
  ASSERT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, ss), RTNORM);
  long n = 0;
  ASSERT_EQ(acedSSLength(ss, &n), RTNORM);
  EXPECT_EQ(n, 3);  // the low line is taken once
  ads_name e;
  ASSERT_EQ(acedSSName(ss, 2, e), RTNORM);
  EXPECT_EQ(idOf(e), square);
  EXPECT_EQ(acedSSName(ss, 3, e), RTERROR);
  // The failed call above must not spoil e, which has to name a member of the set here.
  EXPECT_EQ(acedSSMemb(e, ss), RTNORM);
  EXPECT_EQ(script::Transcript::instance().texts("print").size(), 4u);  // three counts, one refusal
  EXPECT_EQ(acedSSFree(ss), RTNORM);
  // The name stays in ss after the free, so a second free and a length query both have to
  // recognise it as dead.
  EXPECT_EQ(acedSSFree(ss), RTERROR);
  EXPECT_EQ(acedSSLength(ss, &n), RTERROR);
  EXPECT_EQ(aced::liveSelectionSets(), 0u);
}

TEST_F(Selection, EmptyOrCancelledSelectionMakesNoSet) {
  const size_t live = aced::liveSelectionSets();
  // The pick at 50,50 is 44 from the nearest line and adds nothing, so Enter gives an error rather
  // than a set of length zero. The second call has already hit the low line when the cancel
  // discards it.
  testkit::startScript("pick 50,50\n\npick 50,1\n*cancel*");
  ads_name ss;
  EXPECT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, ss), RTERROR);
  EXPECT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, ss), RTCAN);
  EXPECT_EQ(aced::liveSelectionSets(), live);
}

TEST_F(Selection, SingleModeEndsAtTheFirstHit) {
  // The miss at 50,50 uses up a line without ending the call, the hit at 50,1 ends it, and the
  // third pick stays in the queue for the size check below.
  testkit::startScript("pick 50,50\npick 50,1\npick 50,6");
  AcDbObjectIdArray ids;
  ASSERT_EQ(aced::getSelection(L"\n选择:", ids, nullptr, true), RTNORM);
  ASSERT_EQ(ids.length(), 1);
  EXPECT_EQ(ids[0], low);
  EXPECT_EQ(script::InputQueue::instance().size(), 1u);
}

// The fixture holds three lines and one polyline, so a count of 4 means all of them, 3 the lines
// and 1 the polyline. The and-not case takes the 4 curves and drops the 3 lines.
TEST_F(Selection, ClassFiltersFollowTheClassTree) {
  struct F {
    const char* name;
    resbuf* filter;
    int count;
  } cases[] = {
      {"lines", acutBuildList(RTDXF0, L"LINE", RTNONE), 3},
      {"names without regard to case", acutBuildList(RTDXF0, L"lwpolyline", RTNONE), 1},
      {"a parent class takes its descendants", acutBuildList(RTDXF0, L"CURVE", RTNONE), 4},
      {"or", acutBuildList(-4, L"<OR", RTDXF0, L"LWPOLYLINE", RTDXF0, L"CIRCLE", -4, L"OR>", RTNONE), 1},
      {"and not", acutBuildList(-4, L"<AND", RTDXF0, L"CURVE", -4, L"<NOT", RTDXF0, L"LINE", -4, L"NOT>", -4, L"AND>", RTNONE), 1},
      {"wildcards", acutBuildList(RTDXF0, L"L?NE", RTNONE), 3},
      {"negation sees the parents", acutBuildList(RTDXF0, L"~LINE", RTNONE), 1},
      {"alternatives", acutBuildList(RTDXF0, L"ARC,LINE", RTNONE), 3},
      {"layer", acutBuildList(8, L"0", RTNONE), 4},
  };
  for (const F& f : cases) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(aced::checkFilter(f.filter), L"");
    EXPECT_EQ(aced::selectAll(&db, f.filter).length(), f.count);
    // The checks before this are EXPECTs, so a wrong count still reaches the release of the list.
    acutRelRb(f.filter);
  }
  // The filter applies to interactive picks as well: the pick lands on the polyline only.
  resbuf* polys = acutBuildList(RTDXF0, L"LWPOLYLINE", RTNONE);
  // This box touches all four entities, so the filter alone decides that only the square is taken.
  testkit::startScript("crossing -10,-10 500,10\n\n");
  AcDbObjectIdArray ids;
  ASSERT_EQ(aced::getSelection(nullptr, ids, polys), RTNORM);
  ASSERT_EQ(ids.length(), 1);
  EXPECT_EQ(ids[0], square);
  acutRelRb(polys);
}

TEST_F(Selection, BadFiltersAreRefused) {
  // The first list opens an OR group and never closes it; the second follows a valid class name
  // with a code the filter does not accept.
  resbuf* unbalanced = acutBuildList(-4, L"<OR", RTDXF0, L"LINE", RTNONE);
  resbuf* unknown = acutBuildList(RTDXF0, L"LINE", 40, 1.0, RTNONE);
  ads_name ss;
  for (resbuf* f : {unbalanced, unknown}) {
    EXPECT_NE(aced::checkFilter(f), L"");
    EXPECT_EQ(acedSSGet(L"X", nullptr, nullptr, f, ss), RTERROR);
    acutRelRb(f);
  }
  EXPECT_TRUE(script::Transcript::instance().contains("print", L"Invalid selection filter"));
}

TEST_F(Selection, ModesWithoutInput) {
  ads_point a = {190, -10, 0}, b = {260, 40, 0};
  ads_name ss;
  EXPECT_EQ(acedSSGet(L"_W", a, b, nullptr, ss), RTERROR);  // nothing lies inside
  ASSERT_EQ(acedSSGet(L"_C", a, b, nullptr, ss), RTNORM);
  long n = 0;
  acedSSLength(ss, &n);
  EXPECT_EQ(n, 1);
  acedSSFree(ss);
  ASSERT_EQ(acedSSGet(L"L", nullptr, nullptr, nullptr, ss), RTNORM);
  ads_name e;
  acedSSName(ss, 0, e);
  EXPECT_EQ(idOf(e), square);
  acedSSFree(ss);
  // The set found by L has already been freed, yet P must still answer, so the previous selection
  // has to outlive the set it came from.
  ASSERT_EQ(acedSSGet(L"P", nullptr, nullptr, nullptr, ss), RTNORM);  // the previous set
  acedSSFree(ss);
  EXPECT_EQ(acedSSGet(L"Q", nullptr, nullptr, nullptr, ss), RTERROR);
}

TEST_F(Selection, SetsBuiltByHand) {
  ads_name none = {0, 0}, ss, e, e2;
  // Two zero names ask for a new empty set. The later calls pass ss both as the set to extend and
  // as the result.
  ASSERT_EQ(acedSSAdd(none, none, ss), RTNORM);
  acdbGetAdsName(e, low);
  acdbGetAdsName(e2, high);
  ASSERT_EQ(acedSSAdd(e, ss, ss), RTNORM);
  // Adding a member again succeeds but does not lengthen the set: three adds give a length of 2.
  ASSERT_EQ(acedSSAdd(e, ss, ss), RTNORM);
  ASSERT_EQ(acedSSAdd(e2, ss, ss), RTNORM);
  int n = 0;
  acedSSLength(ss, &n);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(acedSSDel(e, ss), RTNORM);
  EXPECT_EQ(acedSSMemb(e, ss), RTERROR);
  acedSSFree(ss);
  // A forged name does not resolve.
  ads_name forged = {e[0], e[1] + 1};
  AcDbObjectId id;
  // Changing one half of a good name by 1 is enough to have it refused, and the refused lookup
  // must leave the id null.
  EXPECT_NE(acdbGetObjectId(id, forged), Acad::eOk);
  EXPECT_TRUE(id.isNull());
}

}  // namespace
