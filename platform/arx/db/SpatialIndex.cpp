// The R-trees of plan boxes behind AcDbDatabase::queryBox.
#include "arx/db/SpatialIndex.h"

#include <algorithm>
#include <cmath>

#include "arx/db/Database.h"

namespace bg = boost::geometry;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// Waiting changes beyond this share of the index's entries are cheaper packed than inserted:
// an insertion costs about as much as packing a few dozen entries.
constexpr size_t kPackShare = 16;
constexpr size_t kPackAtLeast = 64;
// Loose entries and holes left by single changes (an entity replaced by another at each query)
// cost a query little until they are about as many as the packed entries; then the index is
// packed again.
constexpr size_t kLooseShare = 2;
// An entity reaches far when its box is longer, either way, than this many times the length
// that nine entities in ten stay within.
constexpr double kFarFactor = 8;
// The room of a leaf node: its packed box grown on every side by this share of the length that
// nine entities in ten stay within.
constexpr double kRoomShare = 1.0 / 8;
// How many of the latest holes a new entity may take the place of.
constexpr size_t kRecentHoles = 8;

double reachOf(const bg::model::box<bg::model::point<double, 2, bg::cs::cartesian>>& b) {
  return std::max(b.max_corner().get<0>() - b.min_corner().get<0>(), b.max_corner().get<1>() - b.min_corner().get<1>());
}

// The place of (x, y) along a Hilbert curve over a grid of 2^16 by 2^16 cells.
std::uint32_t hilbertOf(std::uint32_t x, std::uint32_t y) {
  constexpr std::uint32_t n = 1u << 16;
  std::uint32_t d = 0;
  for (std::uint32_t s = n / 2; s > 0; s /= 2) {
    const std::uint32_t rx = (x & s) ? 1 : 0;
    const std::uint32_t ry = (y & s) ? 1 : 0;
    d += s * s * ((3 * rx) ^ ry);
    if (ry == 0) {
      if (rx == 1) {
        x = n - 1 - x;
        y = n - 1 - y;
      }
      std::swap(x, y);
    }
  }
  return d;
}

}  // namespace

void AcDbSpatialIndex::Packed::clear() {
  groups_.clear();
  stubs_.clear();
  start_.clear();
  room_.clear();
}

void AcDbSpatialIndex::Packed::build(std::vector<Value>& values, double room, std::uint32_t mark) {
  clear();
  if (values.empty()) return;
  // Entries in Hilbert order of their centres: neighbours on the curve lie near in plan, so
  // each run of kFan makes a compact node.
  double x0 = kInf, y0 = kInf, x1 = -kInf, y1 = -kInf;
  for (const Value& v : values) {
    const double cx = (v.first.min_corner().get<0>() + v.first.max_corner().get<0>()) / 2;
    const double cy = (v.first.min_corner().get<1>() + v.first.max_corner().get<1>()) / 2;
    x0 = std::min(x0, cx), x1 = std::max(x1, cx), y0 = std::min(y0, cy), y1 = std::max(y1, cy);
  }
  const double sx = x1 > x0 ? 65535 / (x1 - x0) : 0, sy = y1 > y0 ? 65535 / (y1 - y0) : 0;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> order;
  order.reserve(values.size());
  for (std::uint32_t i = 0; i < values.size(); ++i) {
    const Box& b = values[i].first;
    const double cx = (b.min_corner().get<0>() + b.max_corner().get<0>()) / 2;
    const double cy = (b.min_corner().get<1>() + b.max_corner().get<1>()) / 2;
    const auto gx = static_cast<std::uint32_t>(std::min(65535.0, (cx - x0) * sx));
    const auto gy = static_cast<std::uint32_t>(std::min(65535.0, (cy - y0) * sy));
    order.emplace_back(hilbertOf(gx, gy), i);
  }
  std::sort(order.begin(), order.end());

  const auto n = static_cast<std::uint32_t>(values.size());
  size_t total = 0;
  for (std::uint32_t count = n;;) {
    count = (count + kFan - 1) / kFan;
    total += count;
    if (count == 1) break;
  }
  Group none;
  std::fill(std::begin(none.x0), std::end(none.x0), kInf);
  std::fill(std::begin(none.y0), std::end(none.y0), kInf);
  std::fill(std::begin(none.x1), std::end(none.x1), -kInf);
  std::fill(std::begin(none.y1), std::end(none.y1), -kInf);
  groups_.assign(total, none);
  stubs_.resize(static_cast<size_t>((n + kFan - 1) / kFan) * kFan, nullptr);
  for (std::uint32_t slot = 0; slot < n; ++slot) {
    const Value& v = values[order[slot].second];
    const Box& b = v.first;
    groups_[slot / kFan].put(slot % kFan, {b.min_corner().get<0>(), b.min_corner().get<1>(), b.max_corner().get<0>(), b.max_corner().get<1>()});
    stubs_[slot] = v.second;
    v.second->indexSlot = slot | mark;
  }
  stubs_.resize(n);
  // Each group of a level gives one box (its node's) to the level above, until one group holds
  // the top level.
  start_.push_back(0);
  std::uint32_t count = n;
  std::uint32_t below = 0;
  while (count > kFan) {
    const std::uint32_t nodes = (count + kFan - 1) / kFan;
    const std::uint32_t begin = below + nodes;
    for (std::uint32_t j = 0; j < nodes; ++j) {
      const Group& g = groups_[below + j];
      PlanBox u{kInf, kInf, -kInf, -kInf};
      for (std::uint32_t i = 0; i < kFan; ++i)
        u = {std::min(u.x0, g.x0[i]), std::min(u.y0, g.y0[i]), std::max(u.x1, g.x1[i]), std::max(u.y1, g.y1[i])};
      groups_[begin + j / kFan].put(j % kFan, u);
      if (below == 0) room_.push_back({u.x0 - room, u.y0 - room, u.x1 + room, u.y1 + room});
    }
    start_.push_back(begin);
    below = begin;
    count = nodes;
  }
  groups_.resize(below + 1);
  if (room_.empty()) {
    // A single leaf node: its room is its box grown.
    const Group& g = groups_[0];
    PlanBox u{kInf, kInf, -kInf, -kInf};
    for (std::uint32_t i = 0; i < kFan; ++i)
      u = {std::min(u.x0, g.x0[i]), std::min(u.y0, g.y0[i]), std::max(u.x1, g.x1[i]), std::max(u.y1, g.y1[i])};
    room_.push_back({u.x0 - room, u.y0 - room, u.x1 + room, u.y1 + room});
  }
}

bool AcDbSpatialIndex::Packed::refit(std::uint32_t slot, const PlanBox& box) {
  if (!room_[slot / kFan].holds(box)) return false;
  groups_[slot / kFan].put(slot % kFan, box);
  // The nodes above widen as far as the box needs (they are never narrowed: a node box that is
  // larger than its children's costs a little time, never a wrong answer).
  std::uint32_t i = slot / kFan;
  for (size_t level = 1; level < start_.size(); ++level, i /= kFan) {
    Group& g = groups_[start_[level] + i / kFan];
    const PlanBox node = g.box(i % kFan);
    if (node.holds(box)) break;
    g.put(i % kFan, {std::min(node.x0, box.x0), std::min(node.y0, box.y0), std::max(node.x1, box.x1), std::max(node.y1, box.y1)});
  }
  return true;
}

void AcDbSpatialIndex::Packed::makeHole(std::uint32_t slot) {
  groups_[slot / kFan].put(slot % kFan, {kInf, kInf, -kInf, -kInf});
  stubs_[slot] = nullptr;
}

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
  // The stub's box is the loose or far tree's entry until it first changes.
  waiting_.push_back({stub, stub->indexed, heldBox(stub)});
  stub->indexWaiting = true;
}

void AcDbSpatialIndex::leavePacked(AcDbStub* stub) {
  packedOf(stub->indexSlot).makeHole(placeOf(stub->indexSlot));
  if (recentHoles_.size() >= 2 * kRecentHoles) recentHoles_.erase(recentHoles_.begin(), recentHoles_.begin() + kRecentHoles);
  recentHoles_.push_back(stub->indexSlot);
  stub->indexSlot = Packed::kNoSlot;
  stub->indexed = false;
  ++holes_;
}

bool AcDbSpatialIndex::takeHole(AcDbStub* stub, const PlanBox& box) {
  for (size_t k = recentHoles_.size(), tried = 0; k-- > 0 && tried < kRecentHoles; ++tried) {
    const std::uint32_t slot = recentHoles_[k];
    if (!packedOf(slot).fill(placeOf(slot), stub, box)) continue;
    recentHoles_.erase(recentHoles_.begin() + static_cast<std::ptrdiff_t>(k));
    stub->indexSlot = slot;
    --holes_;
    return true;
  }
  return false;
}

void AcDbSpatialIndex::set(AcDbStub* stub, const AcDbExtents& e) {
  Box box;
  if (!toBox(e, box)) {
    remove(stub);
    return;
  }
  const double held[4] = {box.min_corner().get<0>(), box.min_corner().get<1>(), box.max_corner().get<0>(), box.max_corner().get<1>()};
  if (stub->indexed && std::equal(held, held + 4, stub->indexBox)) return;
  const PlanBox planBox{held[0], held[1], held[2], held[3]};
  if (stub->indexSlot != Packed::kNoSlot) {
    if (!packedOf(stub->indexSlot).refit(placeOf(stub->indexSlot), planBox)) leavePacked(stub);
    else {
      std::copy(held, held + 4, stub->indexBox);
      return;
    }
  }
  if (!stub->indexed && !stub->indexWaiting && takeHole(stub, planBox)) {
    std::copy(held, held + 4, stub->indexBox);
    stub->indexed = true;
    return;
  }
  markWaiting(stub);
  std::copy(held, held + 4, stub->indexBox);
  stub->indexed = true;
}

void AcDbSpatialIndex::remove(AcDbStub* stub) {
  if (!stub->indexed) return;
  if (stub->indexSlot != Packed::kNoSlot) {
    leavePacked(stub);
    return;
  }
  markWaiting(stub);
  stub->indexed = false;
}

AcDbSpatialIndex::Tree& AcDbSpatialIndex::treeFor(const Box& box) const { return reachOf(box) > farReach_ ? far_ : loose_; }

void AcDbSpatialIndex::pack(std::vector<Value>& values) const {
  farReach_ = std::numeric_limits<double>::infinity();
  double usual = 0;
  if (!values.empty()) {
    std::vector<double> reach;
    reach.reserve(values.size());
    for (const Value& v : values) reach.push_back(reachOf(v.first));
    auto at = reach.begin() + static_cast<std::ptrdiff_t>(reach.size() * 9 / 10);
    std::nth_element(reach.begin(), at, reach.end());
    usual = *at;
    if (values.size() >= kPackAtLeast && usual > 0) farReach_ = usual * kFarFactor;
  }
  const auto near = std::partition(values.begin(), values.end(), [this](const Value& v) { return reachOf(v.first) <= farReach_; });
  std::vector<Value> far(near, values.end());
  values.erase(near, values.end());
  far_.clear();
  loose_.clear();
  holes_ = 0;
  recentHoles_.clear();
  packed_.build(values, usual * kRoomShare, 0);
  farPacked_.build(far, usual * kRoomShare, Packed::kFarSlot);
}

void AcDbSpatialIndex::flush() const {
  if (waiting_.empty()) return;
  const size_t held = packed_.entries() + farPacked_.entries() - holes_ + loose_.size() + far_.size();
  const bool manyWaiting = waiting_.size() >= kPackAtLeast && waiting_.size() * kPackShare >= held;
  const size_t stale = waiting_.size() + loose_.size() + holes_;
  if (manyWaiting || (stale >= kPackAtLeast && stale * kLooseShare >= held)) {
    std::vector<Value> values;
    values.reserve(held + waiting_.size());
    for (const Packed* p : {&packed_, &farPacked_})
      for (std::uint32_t slot = 0; slot < p->entries(); ++slot)
        if (AcDbStub* s = p->at(slot)) values.emplace_back(heldBox(s), s);
    for (const Tree* t : {&loose_, &far_})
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
  for (Packed* p : {&packed_, &farPacked_}) {
    for (std::uint32_t slot = 0; slot < p->entries(); ++slot)
      if (AcDbStub* s = p->at(slot)) {
        s->indexed = false;
        s->indexSlot = Packed::kNoSlot;
      }
    p->clear();
  }
  holes_ = 0;
  recentHoles_.clear();
  for (const Value& v : loose_) v.second->indexed = false;
  for (const Value& v : far_) v.second->indexed = false;
  far_.clear();
  loose_.clear();
  farReach_ = std::numeric_limits<double>::infinity();
  for (const Waiting& w : waiting_) w.stub->indexed = w.stub->indexWaiting = false;
  waiting_.clear();
}
