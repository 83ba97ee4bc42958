// The R-tree of plan boxes behind AcDbDatabase::queryBox.
#include "arx/db/SpatialIndex.h"

#include <cmath>
#include <algorithm>

#include "arx/db/Database.h"

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

namespace {

// Waiting changes beyond this share of the tree's entries are cheaper packed than inserted:
// an insertion costs about as much as packing a few dozen entries.
constexpr size_t kPackShare = 16;
constexpr size_t kPackAtLeast = 64;
// An entity reaches far when its box is longer, either way, than this many times the length
// that nine entities in ten stay within.
constexpr double kFarFactor = 8;

double reachOf(const boost::geometry::model::box<boost::geometry::model::point<double, 2, boost::geometry::cs::cartesian>>& b) {
  return std::max(b.max_corner().get<0>() - b.min_corner().get<0>(), b.max_corner().get<1>() - b.min_corner().get<1>());
}

}  // namespace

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

void AcDbSpatialIndex::markWaiting(AcDbStub* stub) {
  if (stub->indexWaiting) return;
  // The stub's box is the tree's entry until it first changes.
  waiting_.push_back({stub, stub->indexed, heldBox(stub)});
  stub->indexWaiting = true;
}

void AcDbSpatialIndex::set(AcDbStub* stub, const AcDbExtents& e) {
  Box box;
  if (!toBox(e, box)) {
    remove(stub);
    return;
  }
  const double held[4] = {box.min_corner().get<0>(), box.min_corner().get<1>(), box.max_corner().get<0>(), box.max_corner().get<1>()};
  if (stub->indexed && std::equal(held, held + 4, stub->indexBox)) return;
  markWaiting(stub);
  std::copy(held, held + 4, stub->indexBox);
  stub->indexed = true;
}

void AcDbSpatialIndex::remove(AcDbStub* stub) {
  if (!stub->indexed) return;
  markWaiting(stub);
  stub->indexed = false;
}

AcDbSpatialIndex::Tree& AcDbSpatialIndex::treeFor(const Box& box) const { return reachOf(box) > farReach_ ? far_ : tree_; }

void AcDbSpatialIndex::pack(std::vector<Value>& values) const {
  farReach_ = std::numeric_limits<double>::infinity();
  if (values.size() >= kPackAtLeast) {
    std::vector<double> reach;
    reach.reserve(values.size());
    for (const Value& v : values) reach.push_back(reachOf(v.first));
    auto at = reach.begin() + static_cast<std::ptrdiff_t>(reach.size() * 9 / 10);
    std::nth_element(reach.begin(), at, reach.end());
    if (*at > 0) farReach_ = *at * kFarFactor;
  }
  const auto near = std::partition(values.begin(), values.end(), [this](const Value& v) { return reachOf(v.first) <= farReach_; });
  tree_ = Tree(values.begin(), near);
  far_ = Tree(near, values.end());
}

void AcDbSpatialIndex::flush() const {
  if (waiting_.empty()) return;
  const size_t held = tree_.size() + far_.size();
  if (waiting_.size() >= kPackAtLeast && waiting_.size() * kPackShare >= held) {
    std::vector<Value> values;
    values.reserve(held + waiting_.size());
    for (const Tree* t : {&tree_, &far_})
      for (const Value& v : *t)
        if (!v.second->indexWaiting) values.push_back(v);
    for (const Waiting& w : waiting_) {
      w.stub->indexWaiting = false;
      if (w.stub->indexed) values.emplace_back(heldBox(w.stub), w.stub);
    }
    pack(values);
  } else {
    for (const Waiting& w : waiting_) {
      w.stub->indexWaiting = false;
      if (w.inTree) treeFor(w.box).remove(Value(w.box, w.stub));
      if (w.stub->indexed) {
        const Box box = heldBox(w.stub);
        treeFor(box).insert(Value(box, w.stub));
      }
    }
  }
  waiting_.clear();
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
  pack(values);
}

void AcDbSpatialIndex::clear() {
  for (const Value& v : tree_) v.second->indexed = false;
  for (const Value& v : far_) v.second->indexed = false;
  far_.clear();
  farReach_ = std::numeric_limits<double>::infinity();
  for (const Waiting& w : waiting_) w.stub->indexed = w.stub->indexWaiting = false;
  waiting_.clear();
  tree_.clear();
}
