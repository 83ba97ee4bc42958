// An axis-aligned box of points; a new box is empty and takes the first point added as is.
#pragma once
#include "arx/ge/Point3d.h"

class AcDbExtents {
 public:
  AcDbExtents() = default;
  AcDbExtents(const AcGePoint3d& min, const AcGePoint3d& max) : min_(min), max_(max), empty_(false) {}

  bool isEmpty() const { return empty_; }
  const AcGePoint3d& minPoint() const { return min_; }
  const AcGePoint3d& maxPoint() const { return max_; }
  void addPoint(const AcGePoint3d& p);
  void addExt(const AcDbExtents& e);
  // Grows the box by d on every side.
  void expandBy(double d);
  // Boxes that touch intersect; an empty box meets and contains nothing. These compare in 3D.
  bool intersects(const AcDbExtents& other) const;
  bool contains(const AcDbExtents& other) const;
  // The same tests on the plan projections (x and y only), as selection and the spatial index
  // use them; touching counts.
  bool intersectsInPlan(const AcDbExtents& other) const;
  bool containsInPlan(const AcDbExtents& other) const;
  bool containsInPlan(const AcGePoint3d& p) const;

 private:
  AcGePoint3d min_, max_;
  bool empty_ = true;
};
