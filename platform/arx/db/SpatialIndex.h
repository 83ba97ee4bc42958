// The spatial index of a database: an R-tree of the plan boxes of model-space entities, with the
// box each entity was entered with kept in its stub, so that a changed box replaces the old one
// exactly and an unchanged one costs a comparison.
// Boxes are compared in plan (x, y); touching boxes meet.
#pragma once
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
  // from the tree: no list of hits is made on the way.
  template <class F>
  void query(const AcDbExtents& box, F found) const {
    Box b;
    if (!toBox(box, b)) return;
    tree_.query(boost::geometry::index::intersects(b),
                boost::make_function_output_iterator([&found](const Value& v) { found(v.second); }));
  }
  // Replaces the whole content (bulk loading, faster than one insertion at a time).
  void rebuild(const std::vector<std::pair<AcDbStub*, AcDbExtents>>& entries);
  size_t size() const { return tree_.size(); }
  void clear();

 private:
  using Point = boost::geometry::model::point<double, 2, boost::geometry::cs::cartesian>;
  using Box = boost::geometry::model::box<Point>;
  using Value = std::pair<Box, AcDbStub*>;
  static bool toBox(const AcDbExtents& e, Box& out);
  static Box heldBox(const AcDbStub* stub);

  boost::geometry::index::rtree<Value, boost::geometry::index::rstar<32>> tree_;
};
