// A 2D vector of the geometry library (plan directions).
#pragma once
#include <cmath>

#include "arx/ge/Tol.h"

class AcGeVector2d {
 public:
  double x = 0, y = 0;
  AcGeVector2d() = default;
  AcGeVector2d(double xx, double yy) : x(xx), y(yy) {}

  double length() const { return std::hypot(x, y); }
  AcGeVector2d normal(const AcGeTol& tol = AcGeContext::gTol) const {
    double l = length();
    return l <= tol.equalVector() ? *this : AcGeVector2d(x / l, y / l);
  }
  double dotProduct(const AcGeVector2d& v) const { return x * v.x + y * v.y; }
  // The angle counter-clockwise from the x axis, in [0, 2pi).
  double angle() const {
    double a = std::atan2(y, x);
    return a < 0 ? a + 2 * M_PI : a;
  }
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
  AcGeVector2d operator*(double s) const { return {x * s, y * s}; }
};
