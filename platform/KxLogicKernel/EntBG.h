// The kernel's elevation record of an entity: its bottom and top, and for an area entity (a
// slab) the plane of its top. Level slabs are the only area entities of a floor, so the top
// plane is horizontal through the top elevation.
#pragma once
#include "arx/ge/Plane.h"

class CEntBG {
 public:
  CEntBG(double bottom, double top) : bottom_(bottom), top_(top) {}
  double GetDiBG() const { return bottom_; }
  double GetDingBG() const { return top_; }
  // The top plane; reference mode 0 (from the floor) is the only one known: others answer 0.
  int GetDingPlane(int mode, AcGePlane& out) const {
    if (mode != 0) return 0;
    out = AcGePlane(AcGePoint3d(0, 0, top_), AcGeVector3d(0, 0, 1));
    return 1;
  }

 private:
  double bottom_, top_;
};
