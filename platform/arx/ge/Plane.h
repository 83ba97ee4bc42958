// A plane: a point on it and a unit normal.
#pragma once
#include "arx/ge/Point3d.h"

class AcGePlane {
 public:
  AcGePlane() = default;  // the XY plane
  AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& normal) : origin_(origin), normal_(normal.normal()) {}
  // The plane through three points; the XY plane through p1 when they are collinear.
  AcGePlane(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3);

  static const AcGePlane kXYPlane;

  const AcGePoint3d& pointOnPlane() const { return origin_; }
  AcGeVector3d normal() const { return normal_; }
  // Signed distance along the normal.
  double signedDistanceTo(const AcGePoint3d& p) const { return (p - origin_).dotProduct(normal_); }
  // The plane's own x axis, as entities with this normal measure their angles (acgeEntityXAxis).
  AcGeVector3d xAxis() const;

 private:
  AcGePoint3d origin_;
  AcGeVector3d normal_{0, 0, 1};
};

// The x axis of the coordinate system of an entity with the given normal: the world y axis
// crossed with the normal when the normal lies within 1/64 of the z axis in x and y, else the
// world z axis crossed with it. So the normal (0,0,1) gives (1,0,0) and (0,0,-1) gives (-1,0,0):
// an arc seen from below measures its angles from the negative x axis, clockwise in plan.
AcGeVector3d acgeEntityXAxis(const AcGeVector3d& normal);
