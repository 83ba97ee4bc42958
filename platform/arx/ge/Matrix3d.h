// A 4x4 affine transformation of the geometry library, row-major; points transform as columns.
#pragma once
#include "arx/ge/Point3d.h"

class AcGeMatrix3d {
 public:
  double entry[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  AcGeMatrix3d() = default;
  static const AcGeMatrix3d kIdentity;

  static AcGeMatrix3d translation(const AcGeVector3d& v);
  // Rotation counter-clockwise about the axis through the centre, seen from the axis tip.
  static AcGeMatrix3d rotation(double angle, const AcGeVector3d& axis, const AcGePoint3d& centre = AcGePoint3d::kOrigin);
  static AcGeMatrix3d scaling(double scale, const AcGePoint3d& centre = AcGePoint3d::kOrigin);
  static AcGeMatrix3d mirroring(const AcGePoint3d& p1, const AcGePoint3d& p2);  // about the vertical plane through a plan line

  AcGeMatrix3d operator*(const AcGeMatrix3d& m) const;
  AcGeMatrix3d& preMultBy(const AcGeMatrix3d& m) { return *this = m * *this; }
  AcGeMatrix3d& postMultBy(const AcGeMatrix3d& m) { return *this = *this * m; }
  AcGeMatrix3d inverse() const;
  bool isIdentity() const;
  // The uniform scale factor of the linear part (the length of the transformed x axis).
  double scale() const;
  // True when the linear part is a rotation (or reflection) times one scale factor, within 1e-9
  // of that factor: the transforms that keep circles circles.
  bool isUniScaledOrtho() const;
  // The determinant of the linear part; negative for a transform that mirrors.
  double det() const;

  AcGePoint3d apply(const AcGePoint3d& p) const;
  AcGeVector3d apply(const AcGeVector3d& v) const;
};
