// The opening boundary map of one ring-beam run: the boundary of each opening as a polyline that
// is never added to the drawing, owned by the map and found by the opening's id in constant time,
// so that the openings of a wall (found through the spatial index) cost no scan of the map.
#pragma once
#include <memory>
#include <unordered_map>
#include "arx/db/ObjectId.h"
#include "arx/db/Polyline.h"

class CMcdBoundaryMap {
 public:
  // An opening already in the map keeps its first boundary.
  void Add(AcDbObjectId opening, std::unique_ptr<AcDbPolyline> boundary) { map_.emplace(opening, std::move(boundary)); }
  // The opening's boundary; null when the opening is not in the map.
  const AcDbPolyline* Find(AcDbObjectId opening) const {
    auto it = map_.find(opening);
    return it == map_.end() ? nullptr : it->second.get();
  }
  bool IsEmpty() const { return map_.empty(); }
  int Count() const { return static_cast<int>(map_.size()); }

 private:
  std::unordered_map<AcDbObjectId, std::unique_ptr<AcDbPolyline>> map_;
};
