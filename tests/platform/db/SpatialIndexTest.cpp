// The spatial index answers box queries exactly as a scan of model space would, through appends,
// moves (a write open closed with a new box), erase and unerase.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "TestBox.h"

namespace {

std::set<AcDbObjectId> bruteForce(AcDbDatabase& db, const AcDbExtents& q) {
  std::set<AcDbObjectId> out;
  AcDbBlockTableRecord* ms = nullptr;
  acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForRead);
  AcDbBlockTableRecordIterator* it = nullptr;
  ms->newIterator(it);
  for (; !it->done(); it->step()) {
    AcDbEntity* e = nullptr;
    it->getEntity(e, AcDb::kForRead);
    AcDbExtents ext;
    if (e->getGeomExtents(ext) == Acad::eOk && ext.intersectsInPlan(q)) out.insert(e->objectId());
    e->close();
  }
  delete it;
  ms->close();
  return out;
}

std::set<AcDbObjectId> indexed(AcDbDatabase& db, const AcDbExtents& q) {
  AcDbObjectIdArray ids = db.queryBox(q);
  return std::set<AcDbObjectId>(ids.begin(), ids.end());
}

TEST(SpatialIndex, AgreesWithAScanOnRandomBoxes) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> pos(0, 1000), size(0, 60);
  auto randomBox = [&] {
    double x = pos(rng), y = pos(rng);
    return AcDbExtents({x, y, 0}, {x + size(rng), y + size(rng), 0});
  };
  AcDbDatabase db;
  std::vector<AcDbObjectId> ids;
  for (int i = 0; i < 600; ++i) {
    AcDbExtents b = randomBox();
    ids.push_back(addBox(db, b.minPoint().x, b.minPoint().y, b.maxPoint().x, b.maxPoint().y));
  }
  // Move a third, erase a tenth, bring half of those back.
  for (size_t i = 0; i < ids.size(); i += 3) {
    TestBox* b = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(b, ids[i], AcDb::kForWrite));
    AcDbExtents e = randomBox();
    b->setBox(e.minPoint().x, e.minPoint().y, e.maxPoint().x, e.maxPoint().y);
    b->close();
  }
  for (size_t i = 1; i < ids.size(); i += 10) {
    AcDbObject* o = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenAcDbObject(o, ids[i], AcDb::kForWrite));
    o->erase();
    if (i % 20 == 1) o->erase(false);
    o->close();
  }
  size_t total = 0;
  for (int q = 0; q < 200; ++q) {
    AcDbExtents box = randomBox();
    box.expandBy(q % 4 == 0 ? 150 : 0);
    std::set<AcDbObjectId> expected = bruteForce(db, box);
    ASSERT_EQ(expected, indexed(db, box)) << "query " << q;
    total += expected.size();
  }
  EXPECT_GT(total, 200u);  // the queries did find things
}

// Changes reach the index at the next query, one by one when few and by packing the tree when
// many; an entity changed several times between queries (moved away and back, erased and
// brought back, stretched across the whole floor and back) is found where it stands at the
// query.
TEST(SpatialIndex, AgreesWithAScanWhateverRunOfChangesCameBeforeTheQuery) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> pos(0, 1000), size(0, 60);
  std::uniform_int_distribution<int> action(0, 9), across(0, 12);
  auto randomBox = [&] {
    double x = pos(rng), y = pos(rng);
    // One box in thirteen runs across the floor, as an axis line does.
    if (across(rng) == 0) return x < 500 ? AcDbExtents({-50, y, 0}, {1050, y, 0}) : AcDbExtents({x, -50, 0}, {x, 1050, 0});
    return AcDbExtents({x, y, 0}, {x + size(rng), y + size(rng), 0});
  };
  AcDbDatabase db;
  std::vector<AcDbObjectId> ids;
  auto add = [&] {
    AcDbExtents b = randomBox();
    ids.push_back(addBox(db, b.minPoint().x, b.minPoint().y, b.maxPoint().x, b.maxPoint().y));
  };
  for (int i = 0; i < 400; ++i) add();
  std::uniform_int_distribution<size_t> pick(0, 1 << 30);
  for (int run : {1, 3, 40, 70, 500, 2, 1000, 1}) {
    for (int c = 0; c < run; ++c) {
      const AcDbObjectId id = ids[pick(rng) % ids.size()];
      const int a = action(rng);
      if (a == 0) {
        add();
        continue;
      }
      AcDbObject* o = nullptr;
      ASSERT_EQ(Acad::eOk, acdbOpenAcDbObject(o, id, AcDb::kForWrite, true));
      if (a == 1) {
        o->erase(!o->isErased());
      } else if (auto* b = TestBox::cast(o); b && !o->isErased()) {
        AcDbExtents e = randomBox();
        b->setBox(e.minPoint().x, e.minPoint().y, e.maxPoint().x, e.maxPoint().y);
      }
      o->close();
    }
    for (int q = 0; q < 25; ++q) {
      AcDbExtents box = randomBox();
      box.expandBy(q % 5 == 0 ? 200 : 0);
      ASSERT_EQ(bruteForce(db, box), indexed(db, box)) << "after a run of " << run << ", query " << q;
    }
  }
}

TEST(SpatialIndex, TouchingCountsAndBoxlessEntitiesAreLeftOut) {
  AcDbDatabase db;
  AcDbObjectId a = addBox(db, 0, 0, 10, 10);
  EXPECT_EQ(1, db.queryBox(AcDbExtents({10, 10, 0}, {20, 20, 0})).length());  // corner to corner
  EXPECT_EQ(0, db.queryBox(AcDbExtents({10.001, 0, 0}, {20, 20, 0})).length());
  // A box far above still meets in plan.
  EXPECT_EQ(1, db.queryBox(AcDbExtents({5, 5, 3000}, {6, 6, 3000})).length());

  // An entity without extents never shows up; nor does a move that has not been closed.
  AcDbBlockTableRecord* ms = nullptr;
  ASSERT_EQ(Acad::eOk, acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite));
  auto* bare = new AcDbEntity();
  ASSERT_EQ(Acad::eOk, ms->appendAcDbEntity(bare));
  bare->close();
  ms->close();
  TestBox* b = nullptr;
  ASSERT_EQ(Acad::eOk, acdbOpenObject(b, a, AcDb::kForWrite));
  b->setBox(100, 100, 110, 110);
  EXPECT_EQ(1, db.queryBox(AcDbExtents({0, 0, 0}, {1, 1, 0})).length());
  b->close();
  EXPECT_EQ(0, db.queryBox(AcDbExtents({0, 0, 0}, {1, 1, 0})).length());
  EXPECT_EQ(1, db.queryBox(AcDbExtents({105, 105, 0}, {106, 106, 0})).length());
}

}  // namespace
