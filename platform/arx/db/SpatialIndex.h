// The spatial index of a database: R-trees of the plan boxes of model-space entities, with the
// box each entity has kept in its stub, so that an unchanged box costs a comparison.
// Most entities sit in a packed tree: flat arrays of boxes in Hilbert order of their centres,
// sixteen to a node, level by level up to the root, as bulk loading (a load, or a run of many
// changes) leaves them. An entity of the packed tree whose box changes a little (a beam given
// its section width, an end moved a little) keeps its place: its box is rewritten where it stands
// and the nodes above it widen as far as it needs, within a room of the leaf node's packed box
// grown by a fraction of the usual entity's length, so that the nodes never loosen beyond that.
// A box that leaves the room, and every entity that came after the packing, go to a loose tree
// (a dynamic R-tree), their packed place left as a hole.
// Changes to the loose tree wait until the next query: a run of edits with no query between
// them reaches it at once, one by one when the run is short, and by packing the whole index
// again when the run is long or the loose entries and holes have grown about as many as the
// packed entries.
// The few entities that reach far beyond the usual size (axis lines across the whole floor)
// are kept in a tree of their own, so that they do not stretch the boxes of the many small
// entities' nodes over the floor.
// Boxes are compared in plan (x, y); touching boxes meet. Every tree holds the entities' exact
// boxes at their leaves, so a query answers exactly the entities whose box meets its window.
#pragma once
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#ifndef BOOST_ALLOW_DEPRECATED_HEADERS
#define BOOST_ALLOW_DEPRECATED_HEADERS
#endif
#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/iterator/function_output_iterator.hpp>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "arx/db/Extents.h"

struct AcDbStub;

class AcDbSpatialIndex {
 public:
  // Enters the entity with its box, replacing an earlier box; an empty or non-finite box takes
  // the entity out instead.
  void set(AcDbStub* stub, const AcDbExtents& box);
  void remove(AcDbStub* stub);
  bool contains(const AcDbStub* stub) const;
  // Calls found(stub) for each entity whose box meets the plan box (touching counts), straight
  // from the trees: no list of hits is made on the way. Waiting changes reach the trees first.
  template <class F>
  void query(const AcDbExtents& box, F found) const {
    Box b;
    if (!toBox(box, b)) return;
    flush();
    const PlanBox q{b.min_corner().get<0>(), b.min_corner().get<1>(), b.max_corner().get<0>(), b.max_corner().get<1>()};
    packed_.query(q, found);
    farPacked_.query(q, found);
    auto out = boost::make_function_output_iterator([&found](const Value& v) { found(v.second); });
    if (!loose_.empty()) loose_.query(boost::geometry::index::intersects(b), out);
    if (!far_.empty()) far_.query(boost::geometry::index::intersects(b), out);
  }
  // Replaces the whole content (bulk loading, faster than one insertion at a time).
  void rebuild(const std::vector<std::pair<AcDbStub*, AcDbExtents>>& entries);
  size_t size() const {
    flush();
    return packed_.entries() + farPacked_.entries() - holes_ + loose_.size() + far_.size();
  }
  void clear();

 private:
  using Point = boost::geometry::model::point<double, 2, boost::geometry::cs::cartesian>;
  using Box = boost::geometry::model::box<Point>;
  using Value = std::pair<Box, AcDbStub*>;
  using Tree = boost::geometry::index::rtree<Value, boost::geometry::index::linear<16>>;

  struct PlanBox {
    double x0, y0, x1, y1;
    bool meets(const PlanBox& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
    bool holds(const PlanBox& o) const { return x0 <= o.x0 && y0 <= o.y0 && o.x1 <= x1 && o.y1 <= y1; }
  };

  // The packed tree, level by level from the leaf entries (level 0, one per slot) up to a top
  // level of at most kFan nodes. Each level is kept in groups of kFan boxes, the children of
  // one node of the level above (group j of a level belongs to entry j of the next), as four
  // rows of coordinates, so that a node's children are tested together without a branch. The
  // unused places of a level's last group, and holes, have a box that meets nothing.
  class Packed {
   public:
    static constexpr std::uint32_t kFan = 16;
    static constexpr std::uint32_t kNoSlot = 0xFFFFFFFFu;
    // Marks the slots of the far-reaching entities' packed tree.
    static constexpr std::uint32_t kFarSlot = 0x80000000u;
    // Takes the values (reordered) and gives each stub its slot (with mark added); room widens
    // each leaf node's box for the changes that keep their place.
    void build(std::vector<Value>& values, double room, std::uint32_t mark);
    void clear();
    size_t entries() const { return stubs_.size(); }
    AcDbStub* at(std::uint32_t slot) const { return stubs_[slot]; }
    // Rewrites the slot's box when it stays within its leaf node's room; false otherwise.
    bool refit(std::uint32_t slot, const PlanBox& box);
    // Puts the entity into a hole when its box lies within the hole's leaf node's room.
    bool fill(std::uint32_t slot, AcDbStub* stub, const PlanBox& box) {
      if (!refit(slot, box)) return false;
      stubs_[slot] = stub;
      return true;
    }
    void makeHole(std::uint32_t slot);
    template <class F>
    void query(const PlanBox& q, F& found) const {
      if (stubs_.empty()) return;
      // Depth first: at most kFan - 1 siblings wait on each level.
      std::uint32_t stack[16 * kFan];
      std::uint8_t levels[16 * kFan];
      int top = 0;
      stack[top] = 0;
      levels[top++] = static_cast<std::uint8_t>(start_.size() - 1);
      while (top > 0) {
        --top;
        const std::uint32_t group = stack[top];
        const unsigned level = levels[top];
        std::uint32_t hits = groups_[start_[level] + group].meeting(q);
        const std::uint32_t first = group * kFan;
        if (level == 0) {
          for (; hits; hits &= hits - 1) found(stubs_[first + static_cast<std::uint32_t>(__builtin_ctz(hits))]);
        } else {
          // The children's groups are asked for from memory together, before the first is read.
          const Group* below = groups_.data() + start_[level - 1];
          for (; hits; hits &= hits - 1) {
            const std::uint32_t child = first + static_cast<std::uint32_t>(__builtin_ctz(hits));
            below[child].prefetch();
            stack[top] = child;
            levels[top++] = static_cast<std::uint8_t>(level - 1);
          }
        }
      }
    }

   private:
    struct alignas(64) Group {
      double x0[kFan], y0[kFan], x1[kFan], y1[kFan];
      // A bit for each box of the group that meets q.
      std::uint32_t meeting(const PlanBox& q) const {
        std::uint32_t m = 0;
#if defined(__SSE2__)
        // Two boxes at a time.
        const __m128d qx0 = _mm_set1_pd(q.x0), qy0 = _mm_set1_pd(q.y0), qx1 = _mm_set1_pd(q.x1), qy1 = _mm_set1_pd(q.y1);
        for (std::uint32_t i = 0; i < kFan; i += 2) {
          const __m128d x = _mm_and_pd(_mm_cmple_pd(_mm_load_pd(x0 + i), qx1), _mm_cmple_pd(qx0, _mm_load_pd(x1 + i)));
          const __m128d y = _mm_and_pd(_mm_cmple_pd(_mm_load_pd(y0 + i), qy1), _mm_cmple_pd(qy0, _mm_load_pd(y1 + i)));
          m |= static_cast<std::uint32_t>(_mm_movemask_pd(_mm_and_pd(x, y))) << i;
        }
#else
        for (std::uint32_t i = 0; i < kFan; ++i)
          m |= static_cast<std::uint32_t>((x0[i] <= q.x1) & (q.x0 <= x1[i]) & (y0[i] <= q.y1) & (q.y0 <= y1[i])) << i;
#endif
        return m;
      }
      void prefetch() const {
        for (size_t line = 0; line < sizeof(Group); line += 64) __builtin_prefetch(reinterpret_cast<const char*>(this) + line);
      }
      PlanBox box(std::uint32_t i) const { return {x0[i], y0[i], x1[i], y1[i]}; }
      void put(std::uint32_t i, const PlanBox& b) { x0[i] = b.x0, y0[i] = b.y0, x1[i] = b.x1, y1[i] = b.y1; }
    };
    std::vector<Group> groups_;
    std::vector<AcDbStub*> stubs_;
    // Where each level's groups start in groups_ (0: the leaf entries); the last level has one.
    std::vector<std::uint32_t> start_;
    // Per leaf node: the box its entries may reach without leaving their places.
    std::vector<PlanBox> room_;
  };

  // An entity whose box changed since the loose or far tree last saw it, with the entry that
  // tree holds for it (none when it was in neither).
  struct Waiting {
    AcDbStub* stub;
    bool inTree;
    Box box;
  };
  static bool toBox(const AcDbExtents& e, Box& out);
  static Box heldBox(const AcDbStub* stub);
  void markWaiting(AcDbStub* stub);
  // The packed tree of a slot, and the place in it.
  Packed& packedOf(std::uint32_t slot) const { return slot & Packed::kFarSlot ? farPacked_ : packed_; }
  static std::uint32_t placeOf(std::uint32_t slot) { return slot & ~Packed::kFarSlot; }
  // Takes the entity out of its packed tree, leaving a hole.
  void leavePacked(AcDbStub* stub);
  // Puts an entity that no tree holds into one of the latest holes whose room takes its box
  // (an entity replaced by another where it stood); false when none does.
  bool takeHole(AcDbStub* stub, const PlanBox& box);
  // The dynamic tree that holds (or is to hold) an entity of that box.
  Tree& treeFor(const Box& box) const;
  void pack(std::vector<Value>& values) const;
  // Brings the trees in line with the stubs.
  void flush() const;

  mutable Packed packed_;
  // The far-reaching entities as packed (their slots marked kFarSlot).
  mutable Packed farPacked_;
  mutable size_t holes_ = 0;
  // The latest holes (slots as the stubs had them), the latest last.
  mutable std::vector<std::uint32_t> recentHoles_;
  mutable Tree loose_;
  // The far-reaching entities that changed since the packing: those whose box is longer than
  // farReach_ either way, set when the trees are packed (until then, none).
  mutable Tree far_;
  mutable double farReach_ = std::numeric_limits<double>::infinity();
  mutable std::vector<Waiting> waiting_;
};
