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

// Changes reach the index at the next query, one by one when few and by packing the trees when
// many; a box that changes a little keeps its packed place (grown or shrunk within its leaf's
// room), one nudged further leaves it; an entity changed several times between queries (moved
// away and back, erased and brought back, grown, shrunk, stretched across the whole floor and
// back) is found where it stands at the query.
TEST(SpatialIndex, AgreesWithAScanWhateverRunOfChangesCameBeforeTheQuery) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> pos(0, 1000), size(0, 60);
  std::uniform_int_distribution<int> action(0, 9), across(0, 12);
  std::uniform_real_distribution<double> little(-4, 8), nudge(-40, 40);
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
  std::vector<AcDbExtents> changed;
  for (int run : {1, 3, 40, 70, 500, 2, 1000, 1, 300, 5, 2000}) {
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
        AcDbExtents e;
        if (a <= 5) {
          // Each side out or in a little (a beam given its width), or the whole box nudged,
          // often past its leaf's room.
          ASSERT_EQ(Acad::eOk, b->getGeomExtents(e));
          const double dx = a == 5 ? nudge(rng) : 0, dy = a == 5 ? nudge(rng) : 0;
          double x0 = e.minPoint().x + dx - little(rng), y0 = e.minPoint().y + dy - little(rng);
          double x1 = e.maxPoint().x + dx + little(rng), y1 = e.maxPoint().y + dy + little(rng);
          if (x1 < x0) std::swap(x0, x1);
          if (y1 < y0) std::swap(y0, y1);
          e = AcDbExtents({x0, y0, 0}, {x1, y1, 0});
        } else {
          e = randomBox();
        }
        b->setBox(e.minPoint().x, e.minPoint().y, e.maxPoint().x, e.maxPoint().y);
        changed.push_back(e);
      }
      o->close();
    }
    // Windows of a point at a corner of a changed box, where a node that did not widen with
    // its entry would lose it.
    for (size_t k = 0; k < changed.size() && k < 40; ++k) {
      const AcDbExtents& e = changed[changed.size() - 1 - k];
      for (const AcGePoint3d& p : {e.minPoint(), e.maxPoint()}) {
        const AcDbExtents corner(p, p);
        ASSERT_EQ(bruteForce(db, corner), indexed(db, corner)) << "after a run of " << run << ", at a changed corner";
      }
    }
    changed.clear();
    for (int q = 0; q < 60; ++q) {
      AcDbExtents box = randomBox();
      box.expandBy(q % 5 == 0 ? 200 : 0);
      ASSERT_EQ(bruteForce(db, box), indexed(db, box)) << "after a run of " << run << ", query " << q;
    }
  }
}

// A packed floor of 10 by 10 boxes; one box changes after the other and each query after a
// change finds it exactly where it stands: shrunk inside its place, grown a little past its
// leaf's box, grown past its leaf's room, and back.
TEST(SpatialIndex, AChangedBoxIsFoundWhereItStandsWhetherItKeptItsPackedPlaceOrNot) {
  AcDbDatabase db;
  std::vector<AcDbObjectId> ids;
  for (int i = 0; i < 100; ++i) ids.push_back(addBox(db, i % 10 * 20, i / 10 * 20, i % 10 * 20 + 10, i / 10 * 20 + 10));
  ASSERT_EQ(1, db.queryBox(AcDbExtents({0, 0, 0}, {1, 1, 0})).length());  // packs the floor
  struct Step {
    int box;
    double x0, y0, x1, y1;  // the box's new extents
    double q[4];            // a window
    bool found;
  };
  const Step steps[] = {
      {0, 2, 2, 8, 8, {9, 9, 9.5, 9.5}, false},       // shrunk: the corner it left is empty
      {0, 2, 2, 8, 8, {8, 5, 9, 6}, true},            // its new side touches the window
      {99, 180, 180, 191, 191, {191, 191, 192, 192}, true},  // a little past its leaf's box
      {99, 180, 180, 191, 191, {191.01, 0, 300, 300}, false},
      {99, 180, 180, 240, 240, {239, 239, 240, 240}, true},  // out of its room
      {99, 180, 180, 190, 190, {191, 191, 192, 192}, false},  // back to where it was laid
      {99, 180, 180, 190, 190, {190, 190, 192, 192}, true},
  };
  for (const Step& s : steps) {
    TestBox* b = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(b, ids[s.box], AcDb::kForWrite));
    b->setBox(s.x0, s.y0, s.x1, s.y1);
    b->close();
    const AcDbObjectIdArray hits = db.queryBox(AcDbExtents({s.q[0], s.q[1], 0}, {s.q[2], s.q[3], 0}));
    EXPECT_EQ(s.found, std::find(hits.begin(), hits.end(), ids[s.box]) != hits.end()) << s.x1 << " " << s.q[0];
    EXPECT_EQ(hits.length(), static_cast<int>(bruteForce(db, AcDbExtents({s.q[0], s.q[1], 0}, {s.q[2], s.q[3], 0})).size()));
  }
  // An entity erased and another put where it stood (the replaced one's place is taken), then
  // the new one moved away: each query finds what stands there then.
  AcDbObject* o = nullptr;
  ASSERT_EQ(Acad::eOk, acdbOpenAcDbObject(o, ids[55], AcDb::kForWrite));
  ASSERT_EQ(Acad::eOk, o->erase());
  o->close();
  const AcDbObjectId piece = addBox(db, 101, 101, 104, 109);
  const AcDbExtents left({105, 101, 0}, {110, 110, 0}), kept({104, 104, 0}, {105, 105, 0});
  EXPECT_EQ(bruteForce(db, left), indexed(db, left));
  EXPECT_EQ(std::set<AcDbObjectId>{piece}, indexed(db, kept));
  TestBox* b = nullptr;
  ASSERT_EQ(Acad::eOk, acdbOpenObject(b, piece, AcDb::kForWrite));
  b->setBox(500, 500, 510, 510);
  b->close();
  EXPECT_EQ(std::set<AcDbObjectId>{}, indexed(db, kept));
  EXPECT_EQ(std::set<AcDbObjectId>{piece}, indexed(db, AcDbExtents({510, 510, 0}, {511, 511, 0})));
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
