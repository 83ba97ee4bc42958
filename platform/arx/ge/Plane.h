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

 private:
  AcGePoint3d origin_;
  AcGeVector3d normal_{0, 0, 1};
};
