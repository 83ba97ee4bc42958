// The R-tree of plan boxes behind AcDbDatabase::queryBox.
#include "arx/db/SpatialIndex.h"

#include <cmath>
#include <iterator>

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

void AcDbSpatialIndex::set(AcDbStub* stub, const AcDbExtents& e) {
  Box box;
  if (!toBox(e, box)) {
    remove(stub);
    return;
  }
  auto it = boxes_.find(stub);
  if (it != boxes_.end()) {
    if (bg::equals(it->second, box)) return;
    tree_.remove(Value(it->second, stub));
    it->second = box;
  } else {
    boxes_.emplace(stub, box);
  }
  tree_.insert(Value(box, stub));
}

void AcDbSpatialIndex::remove(AcDbStub* stub) {
  auto it = boxes_.find(stub);
  if (it == boxes_.end()) return;
  tree_.remove(Value(it->second, stub));
  boxes_.erase(it);
}

void AcDbSpatialIndex::rebuild(const std::vector<std::pair<AcDbStub*, AcDbExtents>>& entries) {
  clear();
  std::vector<Value> values;
  values.reserve(entries.size());
  for (const auto& [stub, e] : entries) {
    Box box;
    if (!toBox(e, box)) continue;
    if (!boxes_.emplace(stub, box).second) continue;
    values.emplace_back(box, stub);
  }
  tree_ = decltype(tree_)(values.begin(), values.end());
}

void AcDbSpatialIndex::clear() {
  tree_.clear();
  boxes_.clear();
}
