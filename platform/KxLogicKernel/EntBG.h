// The kernel's elevation record of an entity: its bottom and top measured from the floor and,
// for an area entity (a slab), the plane of its top. A record made without a plane has a level
// top through its top elevation.
#pragma once
#include "arx/ge/Plane.h"

class CEntBG {
 public:
  CEntBG() = default;
  CEntBG(double bottom, double top) : lo_(bottom), hi_(top) {}
  CEntBG(double bottom, double top, const AcGePlane& topPlane) : lo_(bottom), hi_(top), hasPlane_(true), plane_(topPlane) {}

  double GetLo() const { return lo_; }
  double GetHi() const { return hi_; }
  double GetDiBG() const { return lo_; }
  double GetDingBG() const { return hi_; }
  // The top plane; mode 0 (heights from the floor) is the only reference known: 0, out
  // untouched, for another mode.
  int GetDingPlane(int mode, AcGePlane& out) const {
    if (mode != 0) return 0;
    out = hasPlane_ ? plane_ : AcGePlane(AcGePoint3d(0, 0, hi_), AcGeVector3d(0, 0, 1));
    return 1;
  }

 private:
  double lo_ = 0, hi_ = 0;
  bool hasPlane_ = false;
  AcGePlane plane_;
};
