// The elevation cache of one floor: the top and bottom elevation of walls, columns and openings,
// measured from the floor surface, as their elevation modes and components give them. It lives
// for one operation: what it has answered for an object it answers again, so changes made to an
// object or to the project after the first question are not seen by the same cache.
//
// Rules: a wall or column follows its component (mode 0) from the floor surface to the floor
// height plus the component's "Topbg"; mode 1 gives the bottom (the lower end's of a wall) with
// that top; mode 2 gives the top (the higher end's) from the floor surface. An opening spans from
// its component's sill height (attribute "hd") up by its component's "Height" (Vector_ParmType).
#pragma once
#include <unordered_map>

#include "arx/db/ObjectId.h"

class CFastBG {
 public:
  // An unknown floor makes every question fail.
  explicit CFastBG(int floorId);

  int GetFloorId() const { return floorId_; }
  // 1 with the object's top and bottom; 0, the outputs untouched, for an object of another kind,
  // one that cannot be opened, or an opening whose component has no "Height".
  int GetBG(AcDbObjectId id, double& top, double& bottom);
  // How many objects the cache has answered for (failures included).
  int CachedCount() const { return static_cast<int>(objects_.size()); }

 private:
  struct Range {
    bool ok = false;
    double top = 0, bottom = 0;
  };
  struct ComValues {
    double topbg = 0, sill = 0, height = 0;
    bool hasHeight = false;
  };
  Range compute(AcDbObjectId id);
  const ComValues& component(int comId);

  int floorId_;
  bool floorKnown_ = false;
  double floorHeight_ = 0;
  std::unordered_map<AcDbObjectId, Range> objects_;
  std::unordered_map<int, ComValues> components_;
};
