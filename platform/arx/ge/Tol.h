// Tolerances of geometric comparisons: equalPoint for distances between points, equalVector for
// vectors (compared as unit directions or component-wise, see each function). The global
// tolerance AcGeContext::gTol is (1e-10, 1e-12).
#pragma once

class AcGeTol {
 public:
  AcGeTol() = default;
  AcGeTol(double eqPoint, double eqVector) : equalPoint_(eqPoint), equalVector_(eqVector) {}
  double equalPoint() const { return equalPoint_; }
  double equalVector() const { return equalVector_; }
  void setEqualPoint(double v) { equalPoint_ = v; }
  void setEqualVector(double v) { equalVector_ = v; }

 private:
  double equalPoint_ = 1e-10;
  double equalVector_ = 1e-12;
};

struct AcGeContext {
  static AcGeTol gTol;
};
