// A plan line segment. Its parameter runs from 0 at the start point to 1 at the end point.
#pragma once
#include "arx/ge/Curve2d.h"

class AcGeLineSeg2d : public AcGeCurve2d {
 public:
  AcGeLineSeg2d() = default;
  AcGeLineSeg2d(const AcGePoint2d& start, const AcGePoint2d& end) : start_(start), end_(end) {}
  AcGeLineSeg2d& set(const AcGePoint2d& start, const AcGePoint2d& end) {
    start_ = start;
    end_ = end;
    return *this;
  }

  AcGeCurve2d* copy() const override { return new AcGeLineSeg2d(*this); }
  void getInterval(double& s, double& e) const override { s = 0; e = 1; }
  AcGePoint2d evalPoint(double param) const override { return start_ + (end_ - start_) * param; }
  // A segment of zero length answers 0.
  double paramOf(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  double length(double fromParam, double toParam) const override;
  bool crossesBox(const AcGePoint2d& min, const AcGePoint2d& max) const override;
  void boundingBox(AcGePoint2d& min, AcGePoint2d& max) const override;
  using AcGeCurve2d::length;

  AcGePoint2d startPoint() const { return start_; }
  AcGePoint2d endPoint() const { return end_; }
  AcGePoint2d midPoint() const { return start_ + (end_ - start_) * 0.5; }
  // The unit direction from start to end; zero for a segment of zero length.
  AcGeVector2d direction() const { return (end_ - start_).normal(); }
  bool isParallelTo(const AcGeLineSeg2d& other, const AcGeTol& tol = AcGeContext::gTol) const {
    return (end_ - start_).isParallelTo(other.end_ - other.start_, tol);
  }
  // The one crossing point of two segments, touching included. Segments that overlap along a
  // stretch answer false, unless the stretch shrinks to a point (collinear segments end to end).
  bool intersectWith(const AcGeLineSeg2d& other, AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol) const;

 private:
  AcGePoint2d start_, end_{1, 0};
};
