// A 2D vector of the geometry library (plan directions).
#pragma once
#include <cmath>

#include "arx/ge/Tol.h"

class AcGeVector2d {
 public:
  double x = 0, y = 0;
  AcGeVector2d() = default;
  AcGeVector2d(double xx, double yy) : x(xx), y(yy) {}

  static const AcGeVector2d kIdentity;  // (0,0)
  static const AcGeVector2d kXAxis;
  static const AcGeVector2d kYAxis;

  double length() const { return std::hypot(x, y); }
  double lengthSqrd() const { return x * x + y * y; }
  // The unit vector; a vector not longer than the tolerance stays as it is.
  AcGeVector2d normal(const AcGeTol& tol = AcGeContext::gTol) const {
    double l = length();
    return (l <= tol.equalVector() || l == 0) ? *this : AcGeVector2d(x / l, y / l);
  }
  AcGeVector2d& normalize(const AcGeTol& tol = AcGeContext::gTol) { return *this = normal(tol); }
  double dotProduct(const AcGeVector2d& v) const { return x * v.x + y * v.y; }
  // The z component of the 3D cross product: positive when v lies counter-clockwise of this.
  double crossProduct(const AcGeVector2d& v) const { return x * v.y - y * v.x; }
  // The left normal (this turned a quarter counter-clockwise), same length.
  AcGeVector2d perpVector() const { return {-y, x}; }
  // The angle counter-clockwise from the x axis, in [0, 2pi).
  double angle() const {
    double a = std::atan2(y, x);
    return a < 0 ? a + 2 * M_PI : a;
  }
  // The angle to v in [0, pi].
  double angleTo(const AcGeVector2d& v) const { return std::fabs(std::atan2(crossProduct(v), dotProduct(v))); }
  AcGeVector2d& rotateBy(double a) {
    double c = std::cos(a), s = std::sin(a);
    return *this = AcGeVector2d(c * x - s * y, s * x + c * y);
  }
  AcGeVector2d& negate() { x = -x; y = -y; return *this; }
  bool isZeroLength(const AcGeTol& tol = AcGeContext::gTol) const { return length() <= tol.equalVector(); }
  bool isEqualTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const {
    return std::hypot(x - v.x, y - v.y) <= tol.equalVector();
  }
  // Parallel in either sense, as AcGeVector3d::isParallelTo.
  bool isParallelTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const {
    double a = length(), b = v.length();
    if (a <= tol.equalVector() || b <= tol.equalVector()) return false;
    AcGeVector2d u(x / a, y / a), w(v.x / b, v.y / b);
    return std::hypot(u.x - w.x, u.y - w.y) <= tol.equalVector() || std::hypot(u.x + w.x, u.y + w.y) <= tol.equalVector();
  }
  AcGeVector2d operator+(const AcGeVector2d& v) const { return {x + v.x, y + v.y}; }
  AcGeVector2d operator-(const AcGeVector2d& v) const { return {x - v.x, y - v.y}; }
  AcGeVector2d operator-() const { return {-x, -y}; }
  AcGeVector2d operator*(double s) const { return {x * s, y * s}; }
  AcGeVector2d operator/(double s) const { return {x / s, y / s}; }
  AcGeVector2d& operator+=(const AcGeVector2d& v) { x += v.x; y += v.y; return *this; }
  AcGeVector2d& operator-=(const AcGeVector2d& v) { x -= v.x; y -= v.y; return *this; }
  AcGeVector2d& operator*=(double s) { x *= s; y *= s; return *this; }
  bool operator==(const AcGeVector2d& v) const { return isEqualTo(v); }
  bool operator!=(const AcGeVector2d& v) const { return !isEqualTo(v); }
};

inline AcGeVector2d operator*(double s, const AcGeVector2d& v) { return v * s; }
