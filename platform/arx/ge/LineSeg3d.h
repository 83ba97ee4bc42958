// A 3D line segment. Its parameter runs from 0 at the start point to 1 at the end point.
#pragma once
#include "arx/ge/Curve3d.h"

class AcGeLineSeg3d : public AcGeCurve3d {
 public:
  AcGeLineSeg3d() = default;
  AcGeLineSeg3d(const AcGePoint3d& start, const AcGePoint3d& end) : start_(start), end_(end) {}
  AcGeLineSeg3d& set(const AcGePoint3d& start, const AcGePoint3d& end) {
    start_ = start;
    end_ = end;
    return *this;
  }

  AcGeCurve3d* copy() const override { return new AcGeLineSeg3d(*this); }
  void getInterval(double& s, double& e) const override { s = 0; e = 1; }
  AcGePoint3d evalPoint(double param) const override { return start_ + (end_ - start_) * param; }
  // A segment of zero length answers 0.
  double paramOf(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  double length(double fromParam, double toParam) const override;
  AcGeCurve3d& transformBy(const AcGeMatrix3d& m) override;
  using AcGeCurve3d::length;

  AcGePoint3d startPoint() const { return start_; }
  AcGePoint3d endPoint() const { return end_; }
  AcGePoint3d midPoint() const { return start_ + (end_ - start_) * 0.5; }
  // The unit direction from start to end; zero for a segment of zero length.
  AcGeVector3d direction() const { return (end_ - start_).normal(); }
  bool isParallelTo(const AcGeLineSeg3d& other, const AcGeTol& tol = AcGeContext::gTol) const {
    return (end_ - start_).isParallelTo(other.end_ - other.start_, tol);
  }
  // The crossing point of two segments: where they come within tol.equalPoint() of each other,
  // touching included. Segments that overlap along a stretch answer false, unless the stretch
  // shrinks to a point (collinear segments end to end).
  bool intersectWith(const AcGeLineSeg3d& other, AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const;

 private:
  AcGePoint3d start_, end_{1, 0, 0};
};
