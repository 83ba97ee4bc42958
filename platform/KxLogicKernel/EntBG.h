// The kernel's elevation record of an entity: the lowest bottom and the highest top of it,
// measured from its floor's surface.
#pragma once

class CEntBG {
 public:
  CEntBG(double bottom, double top) : lo_(bottom), hi_(top) {}
  double GetDiBG() const { return lo_; }
  double GetDingBG() const { return hi_; }

 private:
  double lo_, hi_;
};
