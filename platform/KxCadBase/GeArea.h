// A closed plan outline held for the tests of borders and points against it: where a border
// crosses its outline, whether a border lies inside it, whether a point lies on its outline.
// The outline is taken closed whatever its flag says; an area made from fewer than three
// vertices without arcs is empty and answers "no" to every test.
#pragma once
#include <memory>

#include "arx/AcArray.h"
#include "arx/db/Polyline.h"
#include "arx/ge/Point3d.h"

class CGeBorder;
class CGeosShape;

class CGeArea {
 public:
  CGeArea() = default;

  // Takes a copy of the outline, closed; 0 (the area is then empty) for one that holds no area.
  int ResignFrom(const AcDbPolyline& outline);
  bool IsEmpty() const { return empty_; }
  // The outline (closed), replacing out.
  void GetPoly(AcDbPolyline& out) const;

  // The points where the border meets the outline, appended to pts (touching counts; points
  // within tol of one another count once); count is how many were found for this border.
  int IntersectWith(const CGeBorder& border, int& count, AcArray<AcGePoint3d>& pts, double tol) const;
  // 1 when the border lies inside the area: its ends and its points at every tenth of its
  // length are inside or within tol of the outline.
  int IsBorderIn(const CGeBorder& border, double tol) const;
  // 1 when the point lies within tol of the outline; index is the segment that holds it.
  int IsPtOn(const AcGePoint3d& pt, int& index, double tol) const;

 private:
  AcDbPolyline outline_;
  std::shared_ptr<const CGeosShape> shape_;  // the outline's area, made once for the point tests
  bool empty_ = true;
};
