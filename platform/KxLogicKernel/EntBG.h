// The kernel's elevation record of an entity: its bottom and top measured from the floor and,
// for an area entity, the plane of its top.
#pragma once
#include "arx/ge/Plane.h"

class CEntBG {
 public:
  CEntBG() = default;
  CEntBG(double bottom, double top) : lo_(bottom), hi_(top) {}
  CEntBG(double bottom, double top, const AcGePlane& topPlane) : lo_(bottom), hi_(top), hasPlane_(true), plane_(topPlane) {}

  double GetLo() const { return lo_; }
  double GetHi() const { return hi_; }
  // The top plane; mode 0 (heights from the floor) is the only reference known. 0, out
  // untouched, for another mode or a record without a plane.
  int GetDingPlane(int mode, AcGePlane& out) const {
    if (mode != 0 || !hasPlane_) return 0;
    out = plane_;
    return 1;
  }

 private:
  double lo_ = 0, hi_ = 0;
  bool hasPlane_ = false;
  AcGePlane plane_;
};
