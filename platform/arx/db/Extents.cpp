// Axis-aligned boxes of points.
#include "arx/db/Extents.h"

#include <algorithm>

// Grows and compares axis-aligned boxes, with an explicit empty flag instead of inverted limits.
// The first point sets both corners, later ones widen them, and adding a box feeds its two corners
// through the same path.
void AcDbExtents::addPoint(const AcGePoint3d& p) {
  if (empty_) {
    min_ = max_ = p;
    empty_ = false;
    return;
  }
  min_ = {std::min(min_.x, p.x), std::min(min_.y, p.y), std::min(min_.z, p.z)};
  max_ = {std::max(max_.x, p.x), std::max(max_.y, p.y), std::max(max_.z, p.z)};
}

void AcDbExtents::addExt(const AcDbExtents& e) {
  // The corners of an empty box are no real points and must not widen this one.
  if (e.empty_) return;
  addPoint(e.min_);
  addPoint(e.max_);
}

void AcDbExtents::expandBy(double d) {
  if (empty_) return;
  min_ -= AcGeVector3d(d, d, d);
  max_ += AcGeVector3d(d, d, d);
}

// Boxes meet when their ranges overlap on each axis, ends included: [0, 2] and [2, 5] meet because
// 0 <= 5 and 2 <= 2.
bool AcDbExtents::intersects(const AcDbExtents& o) const {
  if (empty_ || o.empty_) return false;
  return min_.x <= o.max_.x && o.min_.x <= max_.x && min_.y <= o.max_.y && o.min_.y <= max_.y &&
         min_.z <= o.max_.z && o.min_.z <= max_.z;
}

bool AcDbExtents::contains(const AcDbExtents& o) const {
  if (empty_ || o.empty_) return false;
  return min_.x <= o.min_.x && min_.y <= o.min_.y && min_.z <= o.min_.z && o.max_.x <= max_.x &&
         o.max_.y <= max_.y && o.max_.z <= max_.z;
}

bool AcDbExtents::intersectsInPlan(const AcDbExtents& o) const {
  if (empty_ || o.empty_) return false;
  return min_.x <= o.max_.x && o.min_.x <= max_.x && min_.y <= o.max_.y && o.min_.y <= max_.y;
}

bool AcDbExtents::containsInPlan(const AcDbExtents& o) const {
  if (empty_ || o.empty_) return false;
  return min_.x <= o.min_.x && min_.y <= o.min_.y && o.max_.x <= max_.x && o.max_.y <= max_.y;
}

bool AcDbExtents::containsInPlan(const AcGePoint3d& p) const {
  return !empty_ && min_.x <= p.x && p.x <= max_.x && min_.y <= p.y && p.y <= max_.y;
}
