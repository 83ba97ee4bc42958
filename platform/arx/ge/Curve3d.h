// The base of the 3D curves of the geometry library (segments and circular arcs): evaluation by
// parameter, closest points, lengths and on-curve tests. Each curve's header says how its
// parameter runs; a point counts as on a curve when it lies within tol.equalPoint() of it, end
// points included.
#pragma once
#include "arx/ge/Matrix3d.h"

class AcGeCurve3d;

// A point of a curve together with its parameter there; converts to the plain point.
class AcGePointOnCurve3d {
 public:
  AcGePointOnCurve3d() = default;
  AcGePointOnCurve3d(const AcGeCurve3d* curve, double param, const AcGePoint3d& point)
      : curve_(curve), param_(param), point_(point) {}
  const AcGeCurve3d* curve() const { return curve_; }
  double parameter() const { return param_; }
  AcGePoint3d point() const { return point_; }
  operator AcGePoint3d() const { return point_; }

 private:
  const AcGeCurve3d* curve_ = nullptr;
  double param_ = 0;
  AcGePoint3d point_;
};

class AcGeCurve3d {
 public:
  virtual ~AcGeCurve3d() = default;
  virtual AcGeCurve3d* copy() const = 0;

  virtual void getInterval(double& startParam, double& endParam) const = 0;
  virtual AcGePoint3d evalPoint(double param) const = 0;
  // The parameter of the point of the curve closest to p (within the interval).
  virtual double paramOf(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const = 0;
  // The length between two parameters of the interval, whatever their order.
  virtual double length(double fromParam, double toParam) const = 0;
  virtual AcGeCurve3d& transformBy(const AcGeMatrix3d& m) = 0;

  double length() const;
  AcGePoint3d startPoint() const;
  AcGePoint3d endPoint() const;
  bool hasStartPoint(AcGePoint3d& p) const { p = startPoint(); return true; }
  bool hasEndPoint(AcGePoint3d& p) const { p = endPoint(); return true; }
  // Closed when the start and end points are equal within tol.equalPoint().
  bool isClosed(const AcGeTol& tol = AcGeContext::gTol) const { return startPoint().isEqualTo(endPoint(), tol); }

  AcGePoint3d closestPointTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const {
    return evalPoint(paramOf(p, tol));
  }
  AcGePointOnCurve3d getClosestPointTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  double distanceTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const {
    return p.distanceTo(closestPointTo(p, tol));
  }
  bool isOn(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const {
    return distanceTo(p, tol) <= tol.equalPoint();
  }
  // As isOn, and gives the parameter of the point when it is on the curve.
  bool isOn(const AcGePoint3d& p, double& param, const AcGeTol& tol = AcGeContext::gTol) const;
};
