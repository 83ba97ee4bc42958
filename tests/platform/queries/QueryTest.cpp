// The kernel's object queries on a generated floor: by operation kind, class and component
// type, the spatial query against a brute-force answer, the shown-levels filter, outlines; the
// elevation cache; the annotation refresh; the error reporter.
#include <gtest/gtest.h>

#include "testkit/TestKit.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <memory>
#include <boost/shared_ptr.hpp>

#include "KxAcEntBase/KxAcDwhEnt.h"
#include "KxAcEntBase/KxAcJieYe.h"
#include "KxAcEntBase/KxAcPc_Diff.h"
#include "KxAcEntBase/KxAcPole.h"
#include "KxAcEntBase/KxAcWall.h"
#include "KxCadBase/KxPoly.h"
#include "KxKernelBase/KXERROR.h"
#include "KxLogicKernel/ComAct.h"
#include "KxLogicKernel/FastBG.h"
#include "KxLogicKernel/FloorEntityOps.h"
#include "KxLogicKernel/PropVariants.h"
#include "KxLogicKernel/RegistOpSingle.h"
#include "KxLogicKernel/YvPubFun.h"
#include "arx/db/BlockTable.h"
#include "arx/db/Database.h"
#include "arx/db/DrawingFile.h"
#include "arx/db/LayerTable.h"
#include "arx/db/Polyline.h"
#include "arx/doc/DocManager.h"
#include "script/Transcript.h"
#include "mfc/CArray.h"
#include "testkit/EntityChecks.h"
#include "testkit/FloorBuilder.h"
#include "testkit/ProjectBuilder.h"

namespace {

using Ids = AcArray<AcDbObjectId>;

}  // namespace

// The callers' key/value array lives in the beam module, which platform tests do not see; this
// one has the layout and members the query reads and fills.
template <class K, class V>
struct CMapItem {
  K key;
  V value;
};
template <class K, class V>
class CMapA2BArray {
 public:
  // Appends without looking for an equal key, so a repeated key stays as a second item and Lookup
  // finds the earlier one. The pair is built as a named item first because m_Array takes its
  // argument as a non-const reference, which a temporary could not bind to.
  void Add(K key, const V& value) {
    CMapItem<K, V> item{key, value};
    m_Array.Add(item);
  }
  K GetKeyAt(int i) const { return m_Array.GetAt(i).key; }
  V GetValueAt(int i) const { return m_Array.GetAt(i).value; }
  // Scans from the front and copies out the value of the first item with an equal key. Without a
  // match it returns 0 and leaves value as the caller set it.
  int Lookup(K key, V& value) const {
    for (int i = 0; i < static_cast<int>(m_Array.GetSize()); ++i)
      if (m_Array.GetAt(i).key == key) {
        value = m_Array.GetAt(i).value;
        return 1;
      }
    return 0;
  }
  // Public because the array is also read directly: its size is the number of entries, which the
  // test of many areas compares with the number of columns.
  CArray<CMapItem<K, V>, CMapItem<K, V>&> m_Array;
};

namespace {

// GoogleTest makes a new fixture object for each test, so every test starts with its own empty db.
// The project data and the document manager are shared by the whole process, which is why SetUp
// fills them and TearDown empties them again: a test may change a layer entry, as ShownLevels
// does, without the next one seeing it.
class Queries : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::loadProject();
    // TearDown does not take these registrations back, so this call is repeated for every test in
    // the same process.
    RegisterFloorEntityOps();
    acDocManager->setCurrentDatabase(&db);
  }
  void TearDown() override {
    // The manager must let go of db here: db is a member of the fixture and is destroyed right
    // after TearDown, which would leave the current database pointing at a dead object.
    acDocManager->setCurrentDatabase(nullptr);
    acDocManager->closeDocument(&db);
    CProjectData::Instance().clear();
  }
  // Callers hand over an entity made with new, do not delete it, and work with the returned id
  // from then on.
  AcDbObjectId add(AcDbEntity* ent) {
    return testkit::appendToModelSpace(db, ent);
  }
  // A closed rectangle from (x0, y0) to (x1, y1), turned by angle about its centre.
  static AcDbPolyline band(double x0, double y0, double x1, double y1, double angle = 0) {
    // Each corner is taken relative to the centre, rotated and moved back. For band(5000, 5900,
    // 7000, 6100, 0.6) the centre is (6000, 6000), and the corner (5000, 5900), offset (-1000,
    // -100), lands near (5231, 5353).
    double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, c = std::cos(angle), s = std::sin(angle);
    AcArray<AcGePoint2d> pts;
    // Only the first corner names std::pair: the element type of the list is deduced from it, and
    // the braced corners after it convert to that type.
    for (auto [x, y] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}})
      pts.append(AcGePoint2d(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c));
    AcDbPolyline pl;
    KxPoly::AssignPoly(pts, AcArray<double>{}, pl);
    return pl;
  }
  AcDbDatabase db;
};

// Joins the lists in argument order and keeps duplicates. The order matters to the callers, since
// they compare id lists element by element and the queries answer in candidate order.
Ids concat(const Ids& a, const Ids& b, const Ids& c = Ids()) {
  Ids out = a;
  for (const Ids* x : {&b, &c})
    for (int i = 0; i < x->length(); ++i) out.append((*x)[i]);
  return out;
}

// Comparing two id lists checks their order as well as their content, so these checks also need
// the builder's lists to be in drawing order.
TEST_F(Queries, ObjectsByKindClassAndTypeFollowKeyThenDrawingOrder) {
  testkit::Floor f = testkit::buildFloor(db);
  Ids walls, columns, openings;
  YvPubFun::GetObjsOfKey(&db, CRegistOpSingle::eOpWall, walls);
  YvPubFun::GetObjsOfKey(&db, CRegistOpSingle::eOpColumn, columns);
  EXPECT_EQ(walls, f.walls);
  EXPECT_EQ(columns, f.columns);

  // Kinds 12 (doors, 601) and 13 (windows, 602) asked the other way round: windows first.
  YvPubFun::GetObjsOfKey(&db, AcArray<int>{13, 12, 14}, openings);
  // Equal lengths, together with the comparison further down, show that kind 14 adds nothing on
  // this floor: the answer is made up of types 602 and 601.
  ASSERT_EQ(openings.length(), f.openings.length());
  // Built with the windows (602) first and the doors (601) after them, matching the key order 13,
  // 12. Within one type the order of f.openings is kept.
  Ids doorsThenWindows;
  for (int type : {602, 601}) {
    for (int i = 0; i < f.openings.length(); ++i) {
      int t = 0;
      YvPubFun::GetComTypeFromObjId(f.openings[i], t);
      if (t == type) doorsThenWindows.append(f.openings[i]);
    }
  }
  EXPECT_EQ(openings, doorsThenWindows);

  Ids byClass;
  // A column matches both classes, as CKxAcPole is also a CKxAcEntity. It has to appear under the
  // first key that matches and not again under the second, so the total is the plain sum of the
  // three lists and a column comes first.
  YvPubFun::GetObjsOfKey(&db, AcArray<AcRxClass*>{CKxAcPole::desc(), CKxAcEntity::desc()}, byClass);
  EXPECT_EQ(byClass.length(), f.columns.length() + f.walls.length() + f.openings.length()) << "an entity is listed once";
  EXPECT_EQ(byClass[0], f.columns[0]);

  Ids brick;
  YvPubFun::GetObjsOfComtype(&db, AcArray<int>{304, 305}, brick);
  EXPECT_EQ(brick.length(), f.brickWalls);
  Ids fromList;
  // This form filters the given ids instead of walking the drawing. The openings in front of the
  // walls must drop out, leaving the same walls in the same order as the database form.
  YvPubFun::GetObjsOfComtype(concat(f.openings, f.walls), AcArray<int>{304, 305}, fromList);
  EXPECT_EQ(fromList, brick);

  Ids suit;
  // The return value tells whether the kind has an op, while the list holds the ids that op
  // accepts. The columns are put first to show that they are filtered out and not just cut off at
  // the end.
  EXPECT_EQ(YvPubFun::GetObjsSuitGjOp(CRegistOpSingle::eOpWall, concat(f.columns, f.walls), suit), 1);
  EXPECT_EQ(suit, f.walls);
  Ids none;
  EXPECT_EQ(YvPubFun::GetObjsSuitGjOp(27, f.walls, none), 0) << "no op under kind 27 here";
  // A null database is refused with 0. The list none is shared with the call before, so the length
  // check below covers both refusals.
  EXPECT_EQ(YvPubFun::GetObjsOfKey(nullptr, 0, none), 0);
  EXPECT_EQ(none.length(), 0);
}

// An op of another module than the floor's: the columns, asked for each entity by id.
class ColumnsByIdOp : public CGjOp {
 public:
  // Decides by the class of the opened object. An id that cannot be opened is answered with 0 and
  // needs no close. After a successful open the result is worked out first and the object closed
  // before returning, because an object left open for reading blocks a later open for writing.
  int IsOpEntity(const AcDbObjectId& id) override {
    AcDbObject* obj = nullptr;
    if (acdbOpenObject(obj, id, AcDb::kForRead) != Acad::eOk) return 0;
    const int r = CKxAcPole::cast(obj) ? 1 : 0;
    obj->close();
    return r;
  }
};

TEST_F(Queries, OnePassForSeveralKeyListsGivesEachItsOwnList) {
  testkit::Floor f = testkit::buildFloor(db);
  Ids byKinds;
  // The single-list form, checked on its own in the test above, supplies the expected answer for
  // the group {13, 12, 14}.
  YvPubFun::GetObjsOfKey(&db, AcArray<int>{13, 12, 14}, byKinds);
  // Registered by address, so it has to outlive its registration. Each case that registers it also
  // unregisters it at the end of its turn.
  ColumnsByIdOp columnsOp;
  struct Case {
    const char* what;
    bool foreignOp;  // kind 40 served by an op of another module
    std::vector<AcArray<int>> groups;
    std::vector<Ids> expected;
  };
  // Walls appear both in group {0} and in group {1, 0}, so an entity found for one group stays
  // available to the others. Kind 40 adds nothing while no op serves it: {40, 0} gives just the
  // walls, and {40} alone still gets its own empty list. Once the op is registered, {40, 0} gives
  // the columns and then the walls, following the key order.
  const std::vector<Case> cases{
      {"floor ops; walls in two groups", false, {{0}, {13, 12, 14}, {1, 0}}, {f.walls, byKinds, concat(f.columns, f.walls)}},
      {"a kind without an op", false, {{40, 0}, {40}}, {f.walls, Ids()}},
      {"another module's op among them", true, {{0}, {40, 0}, {1}}, {f.walls, concat(f.columns, f.walls), f.columns}},
  };
  for (const Case& c : cases) {
    if (c.foreignOp) CRegistOpSingle::RegistMe(40, &columnsOp);
    std::vector<Ids> found{Ids{f.walls[0]}};  // replaced, not added to
    EXPECT_EQ(YvPubFun::GetObjsOfKey(&db, c.groups, found), 1) << c.what;
    EXPECT_EQ(found, c.expected) << c.what;
    // Taken back before the next case, which may expect kind 40 to have no op, and before
    // columnsOp goes out of scope.
    if (c.foreignOp) CRegistOpSingle::UnRegistMe(40, &columnsOp);
  }
  std::vector<Ids> none;
  EXPECT_EQ(YvPubFun::GetObjsOfKey(nullptr, {AcArray<int>{0}, AcArray<int>{1}}, none), 0);
  // A refused call still sizes the result to one empty list per group, so an index by group stays
  // valid.
  EXPECT_EQ(none, std::vector<Ids>(2));
}

TEST_F(Queries, ComponentOutlineAndOpOfAnEntity) {
  testkit::Floor f = testkit::buildFloor(db);
  int comId = -1, type = 0;
  ASSERT_EQ(YvPubFun::GetComIdFromObjId(f.columns[0], comId), 1);
  EXPECT_EQ(comId, testkit::ids::kColumn);
  EXPECT_EQ(YvPubFun::GetComTypeFromObjId(f.walls[0], type), 1);
  EXPECT_EQ(type, 304);
  EXPECT_EQ(YvPubFun::GetComIdFromObjId(f.axes[0], comId), 0) << "an axis line is no component entity";

  AcDbPolyline bound;
  // The outline of the first column encloses 500 * 500 = 250000, the area compared below.
  ASSERT_EQ(YvPubFun::GetBound(f.columns[0], bound), 1);
  double area = 0;
  bound.getArea(area);
  EXPECT_NEAR(area, 500 * 500, 1e-6);

  AcArray<CGjOp*> ops = CRegistOpSingle::GetMe(AcArray<int>{12, 13, 14, 15, 17, 16});
  ASSERT_EQ(ops.length(), 6);
  // Picks from the given ops the one that accepts the entity. The opening gets one of these six,
  // while the wall at the end of the test gets nullptr because none of them takes walls.
  CGjOp* op = YvPubFun::GetGJOpSuitable(f.openings[0], ops);
  ASSERT_NE(op, nullptr);
  CPropVariants props;
  // The op describes the entity as a bag of named properties. The centre line comes as a polyline
  // of two vertices and the length as a number.
  ASSERT_EQ(op->GetVariant(f.openings[0], props), 1);
  CPropVariant centre, length;
  ASSERT_EQ(props.GetValue(L"centPly", centre), 1);
  ASSERT_NE(centre.GetPolyline(), nullptr);
  EXPECT_EQ(centre.GetPolyline()->numVerts(), 2u);
  ASSERT_EQ(props.GetValue(L"Length", length), 1);
  EXPECT_NEAR(length.GetDouble(), 1500, 1e-9) << "the first opening is a window";
  EXPECT_EQ(YvPubFun::GetGJOpSuitable(f.walls[0], ops), nullptr);
}

// The property bag: a key set again replaces its value, a null key is the empty one, an absent
// key leaves the value asked into as it was, and a polyline value is shared by its copies.
TEST(PropertyBag, KeysReplaceAndAbsentKeysLeaveTheValue) {
  CPropVariants bag;
  bag.SetValue(L"Length", CPropVariant(1500.0));
  bag.SetValue(L"Width", CPropVariant(L"200"));
  bag.SetValue(L"Length", CPropVariant(900.0));
  bag.SetValue(nullptr, CPropVariant(7.0));
  auto pl = std::make_shared<AcDbPolyline>();
  pl->addVertexAt(0, AcGePoint2d(0, 0));
  pl->addVertexAt(1, AcGePoint2d(10, 0));
  // Noted before the pointer is moved into the bag, so that the polyline read back later can be
  // shown to be the same object and not a clone.
  const AcDbPolyline* raw = pl.get();
  bag.SetValue(L"centPly", CPropVariant(std::move(pl)));
  // Five sets leave four keys, as the second value for Length took the place of the first.
  EXPECT_EQ(bag.GetCount(), 4);

  struct Case {
    const wchar_t* key;
    CPropVariant::Kind kind;
    double number;
  };
  // The text "200" reads as the number 200 and a polyline reads as 0. The key "length" differs
  // from "Length" in case alone and counts as absent.
  const Case cases[] = {{L"Length", CPropVariant::kNumber, 900}, {L"Width", CPropVariant::kText, 200},
                        {L"", CPropVariant::kNumber, 7}, {nullptr, CPropVariant::kNumber, 7},
                        {L"centPly", CPropVariant::kPolyline, 0}, {L"length", CPropVariant::kEmpty, -1}};
  for (const Case& c : cases) {
    // Starts at -1, a value no entry in the bag has, so a value left untouched can be told from
    // one read as 0.
    CPropVariant v(-1.0);
    EXPECT_EQ(bag.GetValue(c.key, v), c.kind == CPropVariant::kEmpty ? 0 : 1);
    EXPECT_EQ(v.GetKind(), c.kind == CPropVariant::kEmpty ? CPropVariant::kNumber : c.kind);
    EXPECT_EQ(v.GetDouble(), c.number);
  }
  CPropVariant centre;
  ASSERT_EQ(bag.GetValue(L"centPly", centre), 1);
  EXPECT_EQ(centre.GetPolyline(), raw);
  // A polyline value made from a null pointer counts as empty, so the polyline kind implies that
  // there is a polyline to use.
  EXPECT_EQ(CPropVariant(std::shared_ptr<AcDbPolyline>()).GetKind(), CPropVariant::kEmpty);
  bag.RemoveAll();
  EXPECT_EQ(bag.GetCount(), 0);
  EXPECT_EQ(bag.GetValue(L"Length", centre), 0);
}

// The spatial query against the brute-force answer: every candidate tested on its outline.
TEST_F(Queries, ObjectsInAnAreaMatchABruteForceAnswer) {
  testkit::FloorSpec layout;
  layout.baysX = 6;
  layout.baysY = 5;
  testkit::Floor f = testkit::buildFloor(db, layout);
  // Both the query and the loop below answer in this order, walls, openings, columns, so the two
  // lists can be compared directly.
  Ids candidates = concat(f.walls, f.openings, f.columns);

  struct Area {
    const char* name;
    AcDbPolyline pl;
  };
  std::vector<Area> areas = {
      {"band along an inner wall", band(7000, 5800, 11000, 6200)},
      {"band between walls", band(7000, 2900, 11000, 3100)},
      {"band crossing the floor", band(-100, 8990, 36100, 9010)},
      {"turned band over a crossing", band(5000, 5900, 7000, 6100, 0.6)},
      {"whole floor", band(-1000, -1000, 40000, 40000)},
      {"outside", band(50000, 50000, 51000, 51000)},
  };
  // At 0 an outline has to touch or overlap the area, while the positive values also let in
  // outlines a small distance away. Each area is tried with each tolerance, because a spatial
  // pre-selection that ignored the tolerance would lose just those near misses.
  for (double tol : {0.0, 1.0, 150.0}) {
    for (const Area& a : areas) {
      Ids got;
      ASSERT_EQ(YvPubFun::GetObjIn(a.pl, candidates, got, tol), 1);
      Ids expect;
      for (int i = 0; i < candidates.length(); ++i) {
        CKxAcEntity* ent = nullptr;
        ASSERT_EQ(acdbOpenObject(ent, candidates[i], AcDb::kForRead), Acad::eOk);
        // An entity may have several outlines, and one that meets the area is enough. The flag
        // gathers them so that the entity is added once at most.
        bool in = false;
        for (const auto& poly : ent->GetOutlines()) {
          AcDbPolyline pl;
          // Rebuilds the outline from its points, giving straight sides between them. It is closed
          // afterwards so that the side from the last point back to the first counts too.
          for (size_t k = 0; k < poly.size(); ++k) pl.addVertexAt(static_cast<unsigned>(k), AcGePoint2d(poly[k].x, poly[k].y));
          pl.setClosed(true);
          in = in || KxPoly::IsIntersectOrCover(pl, a.pl, tol);
        }
        ent->close();
        if (in) expect.append(candidates[i]);
      }
      EXPECT_EQ(got, expect) << a.name << " at tol " << tol;
    }
  }

  // Candidate order rules the answer; ids outside the candidates are never answered.
  Ids reversed;
  for (int i = f.walls.length() - 1; i >= 0; --i) reversed.append(f.walls[i]);
  Ids got, gotReversed;
  // Index 4 is the whole-floor area and has to follow if the table is reordered. It covers the
  // openings and columns as well, yet just the walls are given as candidates, so exactly the walls
  // come back.
  YvPubFun::GetObjIn(areas[4].pl, f.walls, got, 0.0);
  YvPubFun::GetObjIn(areas[4].pl, reversed, gotReversed, 0.0);
  EXPECT_EQ(got, f.walls);
  EXPECT_EQ(gotReversed, reversed);
}

TEST_F(Queries, ManyAreasAtOnceAnswerAsOneAtATime) {
  testkit::Floor f = testkit::buildFloor(db);
  // Keys are column ids; each area is a square around the column.
  CMapA2BArray<AcDbObjectId, AcDbPolyline*> areas;
  // Keeps the polylines alive while areas holds bare pointers to them. Each one has its own
  // allocation, so its address stays the same when the vector grows.
  std::vector<std::unique_ptr<AcDbPolyline>> owned;
  for (int i = 0; i < f.columns.length(); ++i) {
    CKxAcPole* c = nullptr;
    ASSERT_EQ(acdbOpenObject(c, f.columns[i], AcDb::kForRead), Acad::eOk);
    AcGePoint3d p = c->GetInsertPt();
    c->close();
    // Reaches 400 to each side of the insertion point, which makes a square of 800 by 800.
    owned.push_back(std::make_unique<AcDbPolyline>(band(p.x - 400, p.y - 400, p.x + 400, p.y + 400)));
    areas.Add(f.columns[i], owned.back().get());
  }
  areas.Add(AcDbObjectId::kNull, nullptr);
  // Far outside the floor but filed under a real id, so the missing entry can come only from
  // having no hits and not from a null key.
  owned.push_back(std::make_unique<AcDbPolyline>(band(90000, 0, 90100, 100)));
  areas.Add(f.axes[0], owned.back().get());

  CMapA2BArray<AcDbObjectId, boost::shared_ptr<AcArray<AcDbObjectId>>> hits;
  ASSERT_EQ(YvPubFun::GetObjIn(areas, f.walls, hits), 1);
  EXPECT_EQ(hits.m_Array.GetSize(), f.columns.length()) << "the null area and the empty one get no entry";
  for (int i = 0; i < f.columns.length(); ++i) {
    boost::shared_ptr<AcArray<AcDbObjectId>> one;
    // Results are looked up by key and not by position, so the check does not depend on the order
    // in which the query files its entries.
    ASSERT_EQ(hits.Lookup(f.columns[i], one), 1);
    Ids single;
    // The columns were added to areas first and in order, so index i belongs to the same column in
    // both. The call for many areas was given no tolerance, and its answer has to equal the single
    // query at 0.
    YvPubFun::GetObjIn(*areas.GetValueAt(i), f.walls, single, 0.0);
    EXPECT_EQ(*one, single);
    EXPECT_GE(one->length(), 2) << "a corner column meets two walls";
  }
}

// The area ends at x = 1000 and the columns are 100 wide, so their left edges lie at 1000
// (touching), 997 (3 inside), 990 (10 inside) and 1002 (2 outside). Tolerance 0 takes the first
// three, -5 asks for at least 5 of overlap and leaves just the one with 10, and 5 bridges the gap
// of 2 and takes them all.
TEST_F(Queries, NegativeToleranceAsksForADeeperOverlap) {
  AcDbPolyline area = band(0, 0, 1000, 1000);
  auto column = [&](double x) { return add(new CKxAcPole(AcGePoint3d(x, 500, 0), 100, 100)); };
  AcDbObjectId touching = column(1050), shallow = column(1047), deep = column(1040), away = column(1052);
  Ids candidates{touching, shallow, deep, away};
  Ids at0, atMinus5, atPlus5;
  YvPubFun::GetObjIn(area, candidates, at0, 0.0);
  YvPubFun::GetObjIn(area, candidates, atMinus5, -5.0);
  YvPubFun::GetObjIn(area, candidates, atPlus5, 5.0);
  EXPECT_EQ(at0, (Ids{touching, shallow, deep}));
  EXPECT_EQ(atMinus5, (Ids{deep}));
  EXPECT_EQ(atPlus5, candidates);

  // The object form leaves the object itself out.
  Ids neighbours;
  // Here the outline of the column, x from 997 to 1097, serves as the area. The other three
  // overlap it, including the one that lies outside the rectangle above.
  ASSERT_EQ(YvPubFun::GetObjIn(shallow, candidates, neighbours, 0.0), 1);
  EXPECT_EQ(neighbours, (Ids{touching, deep, away}));
}

TEST_F(Queries, ShownLevels) {
  testkit::Floor f = testkit::buildFloor(db);
  // Shown at the start, so the zeros further down come from the changes made in between.
  EXPECT_EQ(YvPubFun::IsEntOnLevelShowed(f.walls[0]), 1);
  // The layer turned off hides every entity on it.
  AcDbLayerTable* table = nullptr;
  ASSERT_EQ(acdbOpenObject(table, db.layerTableId(), AcDb::kForRead), Acad::eOk);
  AcDbLayerTableRecord* rec = nullptr;
  ASSERT_EQ(table->getAt(testkit::layers::kColumn, rec, AcDb::kForWrite), Acad::eOk);
  rec->setIsOff(true);
  // The record is closed before its table, and both before the query, which has to read the layer
  // itself.
  rec->close();
  table->close();
  EXPECT_EQ(YvPubFun::IsEntOnLevelShowed(f.columns[0]), 0);
  // A component type whose layer entry is not shown hides its entities on any layer.
  CProjectData::LayerInfo info = *CProjectData::Instance().layerInfo(304);
  // The entry was copied from the project data, so its other fields stay as loaded and just the
  // flags differ when it is set back.
  info.flags = 0x01;
  CProjectData::Instance().setLayerInfo(304, info);
  Ids shown;
  for (int i = 0; i < f.walls.length(); ++i)
    if (YvPubFun::IsEntOnLevelShowed(f.walls[i])) shown.append(f.walls[i]);
  Ids outer;
  YvPubFun::GetObjsOfComtype(f.walls, AcArray<int>{304}, outer);
  // Makes sure there are hidden walls at all. With none of type 304 the subtraction below would
  // hold without testing anything.
  EXPECT_GT(outer.length(), 0);
  EXPECT_EQ(shown.length(), f.walls.length() - outer.length()) << "the inner brick walls (305) stay";
  EXPECT_EQ(YvPubFun::IsEntOnLevelShowed(AcDbObjectId::kNull), 0);
}

TEST_F(Queries, ElevationCacheOfAFloor) {
  testkit::Floor f = testkit::buildFloor(db);
  CKxAcWall* wall = nullptr;
  ASSERT_EQ(acdbOpenObject(wall, f.walls[1], AcDb::kForWrite), Acad::eOk);
  // In this mode the wall's own tops count: of 2400 and 2600 the cache answers 2600, while the
  // bottom stays at 0.
  wall->SetBGMode(2);
  wall->SetDingbg(2400, 2600);
  wall->close();
  AcDbPolyline centre;
  centre.addVertexAt(0, AcGePoint2d(0, 0));
  centre.addVertexAt(1, AcGePoint2d(1000, 0));
  auto* niche = new CKxAcPc_Diff();
  niche->SetCentPoly(centre);
  niche->SetWidth(200);
  niche->SetComId(54);  // 604: sill 1200, height 1000
  AcDbObjectId nicheId = add(niche);

  // Made after the wall and the niche are in place, because it keeps the first answer it gives for
  // an entity.
  CFastBG cache(1);
  // For an opening the top is its sill plus its height: 900 + 1500 = 2400 for the window and 1200
  // + 1000 = 2200 for the niche. The axis line has no elevations, so it returns 0 and both outputs
  // keep the -1 they start with.
  struct Case {
    const char* name;
    AcDbObjectId id;
    int ok;
    double top, bottom;
  } cases[] = {
      {"wall following its component", f.walls[0], 1, 3000, 0},
      {"wall with its tops given", f.walls[1], 1, 2600, 0},
      {"column", f.columns[0], 1, 3000, 0},
      {"window (sill 900, height 1500)", f.openings[0], 1, 2400, 900},
      {"opening of the second class", nicheId, 1, 2200, 1200},
      {"axis line", f.axes[0], 0, -1, -1},
  };
  for (const Case& c : cases) {
    double top = -1, bottom = -1;
    EXPECT_EQ(cache.GetBG(c.id, top, bottom), c.ok) << c.name;
    EXPECT_DOUBLE_EQ(top, c.top) << c.name;
    EXPECT_DOUBLE_EQ(bottom, c.bottom) << c.name;
  }

  // What was answered stays for the life of the cache; a new cache reads afresh.
  ASSERT_EQ(acdbOpenObject(wall, f.walls[0], AcDb::kForWrite), Acad::eOk);
  wall->SetBGMode(1);
  wall->SetDibg(500, 300);
  wall->close();
  double top = 0, bottom = 0;
  // This wall was answered in the loop above, so the old bottom of 0 comes back although the
  // drawing now holds 500 and 300.
  cache.GetBG(f.walls[0], top, bottom);
  EXPECT_DOUBLE_EQ(bottom, 0);
  CFastBG fresh(1);
  fresh.GetBG(f.walls[0], top, bottom);
  // Of the two bottoms the lower one is answered, and the top still follows the component, because
  // mode 1 affects the bottom alone here.
  EXPECT_DOUBLE_EQ(bottom, 300);
  EXPECT_DOUBLE_EQ(top, 3000);

  double kept = 7;
  // One variable can serve for both outputs because a refused call writes neither of them.
  EXPECT_EQ(CFastBG(99).GetBG(f.walls[0], kept, kept), 0) << "unknown floor";
  EXPECT_EQ(kept, 7);
}

TEST_F(Queries, AnnotationRefreshOfComponents) {
  testkit::Floor f = testkit::buildFloor(db);
  ComAct::RefreshJZBZOfComId(&db, AcArray<int>{testkit::ids::kColumn});
  for (AcDbObjectId id : {f.columns[0], f.walls[0]}) {
    CKxAcEntity* e = nullptr;
    ASSERT_EQ(acdbOpenObject(e, id, AcDb::kForRead), Acad::eOk);
    // The column takes the text of its component and is marked for redrawing. The wall belongs to
    // another component, so it keeps its empty text and is not marked.
    EXPECT_EQ(e->GetJZBZ(), id == f.columns[0] ? L"KZ1" : L"");
    EXPECT_EQ(e->IsInvalidated(), id == f.columns[0]);
    e->close();
  }
}

// The refresh reaches each standing model-space entity that has the component now, however it
// came to have it, and no other entity.
TEST_F(Queries, AnnotationRefreshReachesTheComponentsEntitiesAndNoOthers) {
  testkit::Floor f = testkit::buildFloor(db);
  // Returns nothing, as ASSERT_EQ requires. A failed open ends this lambda and not the test that
  // calls it.
  auto setComId = [](AcDbObjectId id, int comId) {
    CKxAcEntity* e = nullptr;
    ASSERT_EQ(acdbOpenObject(e, id, AcDb::kForWrite), Acad::eOk);
    EXPECT_TRUE(e->SetComId(comId));
    e->close();
  };
  // The last argument of the open lets erased entities be read too, which the erased column needs.
  // If the open fails the answer is "?", a text that none of the checks expects, so the failure
  // shows up in the comparison.
  auto textOf = [](AcDbObjectId id) {
    CKxAcEntity* e = nullptr;
    if (acdbOpenObject(e, id, AcDb::kForRead, true) != Acad::eOk) return std::wstring(L"?");
    std::wstring text = e->GetJZBZ();
    e->close();
    return text;
  };
  // Given another component and then the column's again; given another one for good; erased.
  setComId(f.columns[0], -1);
  setComId(f.columns[0], testkit::ids::kColumn);
  // Left with -1, which means no component. The end of the test uses this column again to refresh
  // by -1.
  setComId(f.columns[1], -1);
  AcDbEntity* gone = nullptr;
  ASSERT_EQ(acdbOpenObject(gone, f.columns[2], AcDb::kForWrite), Acad::eOk);
  // Erasing marks the column but leaves it in the database, so its text can still be read
  // afterwards.
  gone->erase();
  gone->close();
  // The same floor in another drawing, and the first one saved and loaded again.
  AcDbDatabase other;
  // The same builder gives these columns the same component id, so the database passed to the
  // refresh is what keeps them apart.
  const testkit::Floor g = testkit::buildFloor(other);
  // The process id keeps test runs that share a temp folder from overwriting each other's file.
  const std::string path = ::testing::TempDir() + "refresh_" + std::to_string(::getpid()) + ".json";
  std::string error;
  // Saved before any refresh, so the loaded columns have their component but no text yet.
  ASSERT_TRUE(saveDrawing(db, path, error)) << error;
  AcDbDatabase loaded;
  ASSERT_TRUE(loadDrawing(path, loaded, error)) << error;
  std::remove(path.c_str());

  ComAct::RefreshJZBZOfComId(&db, AcArray<int>{testkit::ids::kColumn});
  EXPECT_EQ(textOf(f.columns[0]), L"KZ1");
  // This column was never changed and stands for the plain case, next to the one whose component
  // was taken away and given back.
  EXPECT_EQ(textOf(f.columns[3]), L"KZ1");
  EXPECT_EQ(textOf(f.columns[1]), L"") << "of another component now";
  EXPECT_EQ(textOf(f.columns[2]), L"") << "erased";
  EXPECT_EQ(textOf(g.columns[0]), L"") << "in another drawing";
  AcDbObjectId reloaded;
  // An object id belongs to one database, but the handle is saved with the drawing, so the handle
  // finds the same column in the loaded one. The false asks for an existing object and not for a
  // new id.
  ASSERT_EQ(loaded.getAcDbObjectId(reloaded, false, f.columns[3].handle()), Acad::eOk);
  EXPECT_EQ(textOf(reloaded), L"") << "in the loaded drawing, not asked yet";

  ComAct::RefreshJZBZOfComId(&loaded, AcArray<int>{testkit::ids::kColumn});
  EXPECT_EQ(textOf(reloaded), L"KZ1") << "loaded with its component";

  // The entities without a component are reached too.
  CKxAcEntity* plain = nullptr;
  ASSERT_EQ(acdbOpenObject(plain, f.columns[1], AcDb::kForWrite), Acad::eOk);
  // A leftover text that the refresh by -1 has to replace with an empty one. The column with a
  // component must keep KZ1 through that call.
  plain->SetJZBZ(L"old");
  plain->close();
  ComAct::RefreshJZBZOfComId(&db, AcArray<int>{-1});
  EXPECT_EQ(textOf(f.columns[1]), L"");
  EXPECT_EQ(textOf(f.columns[0]), L"KZ1");
}

TEST(KxError, ReportsArePrintedKeptAndGoOn) {
  // The transcript and the reports are shared by the process. Without clearing both, entries of
  // earlier tests would be counted here.
  script::Transcript::instance().clear();
  KXERROR::ClearReports();
  KXERROR::PrintInfo(L"CCompLogicLiang::UpdateSizeInfoCmn::梁没有墙", 1000);
  // A null text is accepted and still filed as a report, which makes the count below 2.
  KXERROR::PrintInfo(nullptr, 7);
  ASSERT_EQ(KXERROR::Reports().size(), 2u);
  EXPECT_EQ(KXERROR::Reports()[0].code, 1000);
  // A report leaves two records in the transcript: one with the code in front of the text, and the
  // printed one.
  EXPECT_TRUE(script::Transcript::instance().contains("error-report", L"1000: CCompLogicLiang::UpdateSizeInfoCmn::梁没有墙"));
  EXPECT_TRUE(script::Transcript::instance().contains("print", L"梁没有墙"));
}

TEST(HaunchEntity, FilesItsColumnBeamsAndOutline) {
  AcDbDatabase db;
  CKxAcJieYe h;
  AcDbPolyline outline;
  // Inserting at the current vertex count appends, so the corners stay in the order listed.
  for (auto [x, y] : {std::pair{0.0, 0.0}, {800.0, 0.0}, {800.0, 300.0}, {0.0, 300.0}}) outline.addVertexAt(outline.numVerts(), AcGePoint2d(x, y));
  h.SetJmActual(outline, AcGePoint3d(400, 150, 0));
  h.SetZhuHdl(AcDbHandle(0x2A));
  h.SetLiangsHdl(AcArray<AcDbHandle>{AcDbHandle(0x30), AcDbHandle(0x31)});
  h.SetLiangWidths(AcArray<int>{300, 250});
  h.SetHigth(600);
  // Writes the entity into JSON fields, which the filer below reads into a fresh object. The same
  // fields are altered at the end for the refused read.
  nlohmann::json fields = testkit::fileOut(h, &db);
  CKxAcJieYe back;
  AcDbDwgFiler r(AcDbDwgFiler::Mode::Read, &db, fields);
  ASSERT_EQ(back.dwgInFields(&r), Acad::eOk) << r.error();
  EXPECT_EQ(back.GetZhuHdl(), AcDbHandle(0x2A));
  AcArray<AcDbHandle> beams;
  back.GetLiangsHdl(beams);
  EXPECT_EQ(beams.length(), 2);
  EXPECT_EQ(beams[1], AcDbHandle(0x31));
  EXPECT_EQ(back.GetHigth(), 600);
  testkit::expectBox(testkit::extentsOf(back), 0, 0, 800, 300);
  AcDbPolyline bound;
  ASSERT_EQ(back.GetBound(bound), 1);
  EXPECT_EQ(bound.numVerts(), 4u);

  // Just the beam handles are replaced, by numbers in place of texts. The other fields are the
  // ones that were read without error above, so the failure comes from this entry.
  fields["liangs"] = {1, 2};
  CKxAcJieYe bad;
  AcDbDwgFiler r2(AcDbDwgFiler::Mode::Read, &db, fields);
  EXPECT_NE(bad.dwgInFields(&r2), Acad::eOk) << "handles must be texts";
}

}  // namespace
