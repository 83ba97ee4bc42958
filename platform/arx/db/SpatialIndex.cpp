// The R-tree of plan boxes behind AcDbDatabase::queryBox.
#include "arx/db/SpatialIndex.h"

#include <cmath>
#include <algorithm>

#include "arx/db/Database.h"

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

bool AcDbSpatialIndex::toBox(const AcDbExtents& e, Box& out) {
  if (e.isEmpty()) return false;
  const AcGePoint3d& a = e.minPoint();
  const AcGePoint3d& b = e.maxPoint();
  if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) return false;
  out = Box(Point(a.x, a.y), Point(b.x, b.y));
  return true;
}

AcDbSpatialIndex::Box AcDbSpatialIndex::heldBox(const AcDbStub* s) {
  return Box(Point(s->indexBox[0], s->indexBox[1]), Point(s->indexBox[2], s->indexBox[3]));
}

bool AcDbSpatialIndex::contains(const AcDbStub* stub) const { return stub->indexed; }

void AcDbSpatialIndex::set(AcDbStub* stub, const AcDbExtents& e) {
  Box box;
  if (!toBox(e, box)) {
    remove(stub);
    return;
  }
  const double held[4] = {box.min_corner().get<0>(), box.min_corner().get<1>(), box.max_corner().get<0>(), box.max_corner().get<1>()};
  if (stub->indexed) {
    if (std::equal(held, held + 4, stub->indexBox)) return;
    tree_.remove(Value(heldBox(stub), stub));
  }
  std::copy(held, held + 4, stub->indexBox);
  stub->indexed = true;
  tree_.insert(Value(box, stub));
}

void AcDbSpatialIndex::remove(AcDbStub* stub) {
  if (!stub->indexed) return;
  tree_.remove(Value(heldBox(stub), stub));
  stub->indexed = false;
}

void AcDbSpatialIndex::rebuild(const std::vector<std::pair<AcDbStub*, AcDbExtents>>& entries) {
  clear();
  std::vector<Value> values;
  values.reserve(entries.size());
  for (const auto& [stub, e] : entries) {
    Box box;
    if (stub->indexed || !toBox(e, box)) continue;
    stub->indexed = true;
    stub->indexBox[0] = box.min_corner().get<0>();
    stub->indexBox[1] = box.min_corner().get<1>();
    stub->indexBox[2] = box.max_corner().get<0>();
    stub->indexBox[3] = box.max_corner().get<1>();
    values.emplace_back(box, stub);
  }
  tree_ = decltype(tree_)(values.begin(), values.end());
}

void AcDbSpatialIndex::clear() {
  for (const Value& v : tree_) v.second->indexed = false;
  tree_.clear();
}
