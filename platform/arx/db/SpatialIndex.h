// The spatial index of a database: an R-tree of the plan boxes of model-space entities, with the
// box each entity is to have kept in its stub, so that an unchanged box costs a comparison.
// Changes wait until the next query: a run of edits with no query between them (a batch of
// beams resized, a floor drawn) reaches the tree at once, one by one when they are few and by
// packing the whole tree again when they are many, which also leaves the tree as tight as a
// drawing loaded from its file has it.
// The few entities that reach far beyond the usual size (axis lines across the whole floor)
// are kept in a tree of their own, so that they do not stretch the boxes of the many small
// entities' nodes over the floor.
// Boxes are compared in plan (x, y); touching boxes meet.
#pragma once
#include <limits>
#include <utility>
#include <vector>

#ifndef BOOST_ALLOW_DEPRECATED_HEADERS
#define BOOST_ALLOW_DEPRECATED_HEADERS
#endif
#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/iterator/function_output_iterator.hpp>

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
  // from the tree: no list of hits is made on the way. Waiting changes reach the tree first.
  template <class F>
  void query(const AcDbExtents& box, F found) const {
    Box b;
    if (!toBox(box, b)) return;
    flush();
    auto out = boost::make_function_output_iterator([&found](const Value& v) { found(v.second); });
    tree_.query(boost::geometry::index::intersects(b), out);
    if (!far_.empty()) far_.query(boost::geometry::index::intersects(b), out);
  }
  // Replaces the whole content (bulk loading, faster than one insertion at a time).
  void rebuild(const std::vector<std::pair<AcDbStub*, AcDbExtents>>& entries);
  size_t size() const {
    flush();
    return tree_.size() + far_.size();
  }
  void clear();

 private:
  using Point = boost::geometry::model::point<double, 2, boost::geometry::cs::cartesian>;
  using Box = boost::geometry::model::box<Point>;
  using Value = std::pair<Box, AcDbStub*>;
  using Tree = boost::geometry::index::rtree<Value, boost::geometry::index::linear<16>>;
  // An entity whose box changed since the tree last saw it, with the entry the tree holds for
  // it (none when it was not in the tree).
  struct Waiting {
    AcDbStub* stub;
    bool inTree;
    Box box;
  };
  static bool toBox(const AcDbExtents& e, Box& out);
  static Box heldBox(const AcDbStub* stub);
  void markWaiting(AcDbStub* stub);
  // The tree that holds (or is to hold) an entity of that box.
  Tree& treeFor(const Box& box) const;
  void pack(std::vector<Value>& values) const;
  // Brings the tree in line with the stubs.
  void flush() const;

  mutable Tree tree_;
  // The far-reaching entities: those whose box is longer than farReach_ either way, set when
  // the trees are packed (until then, none).
  mutable Tree far_;
  mutable double farReach_ = std::numeric_limits<double>::infinity();
  mutable std::vector<Waiting> waiting_;
};
