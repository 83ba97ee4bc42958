// The base of the plan curves of the geometry library (segments and circular arcs): evaluation
// by parameter, closest points, lengths and on-curve tests. A point counts as on a curve when it
// lies within tol.equalPoint() of it, end points included.
#pragma once
#include "arx/ge/Point2d.h"

class AcGeCurve2d;

// A point of a plan curve together with its parameter there; converts to the plain point.
class AcGePointOnCurve2d {
 public:
  AcGePointOnCurve2d() = default;
  AcGePointOnCurve2d(const AcGeCurve2d* curve, double param, const AcGePoint2d& point)
      : curve_(curve), param_(param), point_(point) {}
  const AcGeCurve2d* curve() const { return curve_; }
  double parameter() const { return param_; }
  AcGePoint2d point() const { return point_; }
  operator AcGePoint2d() const { return point_; }

 private:
  const AcGeCurve2d* curve_ = nullptr;
  double param_ = 0;
  AcGePoint2d point_;
};

class AcGeCurve2d {
 public:
  virtual ~AcGeCurve2d() = default;
  virtual AcGeCurve2d* copy() const = 0;

  virtual void getInterval(double& startParam, double& endParam) const = 0;
  virtual AcGePoint2d evalPoint(double param) const = 0;
  // The parameter of the point of the curve closest to p (within the interval).
  virtual double paramOf(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const = 0;
  // The length between two parameters of the interval, whatever their order.
  virtual double length(double fromParam, double toParam) const = 0;
  // True when the curve meets the axis-aligned box [min, max]; touching counts.
  virtual bool crossesBox(const AcGePoint2d& min, const AcGePoint2d& max) const = 0;
  // The exact axis-aligned box of the curve.
  virtual void boundingBox(AcGePoint2d& min, AcGePoint2d& max) const = 0;

  double length() const;
  AcGePoint2d startPoint() const;
  AcGePoint2d endPoint() const;
  bool isClosed(const AcGeTol& tol = AcGeContext::gTol) const { return startPoint().isEqualTo(endPoint(), tol); }

  AcGePoint2d closestPointTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const {
    return evalPoint(paramOf(p, tol));
  }
  AcGePointOnCurve2d getClosestPointTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  double distanceTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const {
    return p.distanceTo(closestPointTo(p, tol));
  }
  bool isOn(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const {
    return distanceTo(p, tol) <= tol.equalPoint();
  }
  bool isOn(const AcGePoint2d& p, double& param, const AcGeTol& tol = AcGeContext::gTol) const;
};
