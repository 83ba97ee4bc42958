// A plan circular arc, counter-clockwise or clockwise. Its parameter is the angle travelled
// from the start point in the arc's own sense, from 0 to the included angle; the start and end
// angles are plan angles of the end points, counter-clockwise from the x axis, in [0, 2pi).
#pragma once
#include "arx/ge/Curve2d.h"
#include "arx/ge/LineSeg2d.h"

class AcGeCircArc2d : public AcGeCurve2d {
 public:
  // The unit circle about the origin.
  AcGeCircArc2d() = default;
  // A whole counter-clockwise circle starting on the x axis.
  AcGeCircArc2d(const AcGePoint2d& centre, double radius);
  // The arc from startAngle to endAngle, both measured counter-clockwise from refVec; it runs
  // counter-clockwise, or clockwise when isClockWise. Equal angles make a whole circle.
  AcGeCircArc2d(const AcGePoint2d& centre, double radius, double startAngle, double endAngle,
                const AcGeVector2d& refVec = AcGeVector2d::kXAxis, bool isClockWise = false);
  // The arc through three points, from p1 through p2 to p3; see set.
  AcGeCircArc2d(const AcGePoint2d& p1, const AcGePoint2d& p2, const AcGePoint2d& p3);
  // The arc from start to end with a bulge (see set).
  AcGeCircArc2d(const AcGePoint2d& start, const AcGePoint2d& end, double bulge, bool bulgeFlag);

  AcGeCircArc2d& set(const AcGePoint2d& centre, double radius, double startAngle, double endAngle,
                     const AcGeVector2d& refVec = AcGeVector2d::kXAxis, bool isClockWise = false);
  // False, leaving the arc as it was, when the points are collinear or two of them coincide.
  bool set(const AcGePoint2d& p1, const AcGePoint2d& p2, const AcGePoint2d& p3);
  // With bulgeFlag false the bulge is tan(included angle / 4), positive counter-clockwise; with
  // bulgeFlag true it is the arc's height over its chord, signed the same way. False, leaving
  // the arc as it was, when the bulge is 0 or start and end coincide.
  bool set(const AcGePoint2d& start, const AcGePoint2d& end, double bulge, bool bulgeFlag);

  AcGeCurve2d* copy() const override { return new AcGeCircArc2d(*this); }
  void getInterval(double& s, double& e) const override { s = 0; e = sweep_; }
  // Evaluated from the start point, so that arcs of huge radius (tiny bulges) keep their ends.
  AcGePoint2d evalPoint(double param) const override;
  // A point at the centre answers 0.
  double paramOf(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  double length(double fromParam, double toParam) const override;
  bool crossesBox(const AcGePoint2d& min, const AcGePoint2d& max) const override;
  void boundingBox(AcGePoint2d& min, AcGePoint2d& max) const override;
  using AcGeCurve2d::length;

  AcGePoint2d center() const { return centre_; }
  double radius() const { return radius_; }
  double startAng() const { return startAng_; }
  double endAng() const;
  bool isClockWise() const { return cw_; }
  // The included angle, in (0, 2pi].
  double includedAngle() const { return sweep_; }
  bool isFullCircle() const;
  AcGePoint2d startPoint() const { return start_; }
  AcGePoint2d endPoint() const { return evalPoint(sweep_); }
  AcGePoint2d midPoint() const { return evalPoint(sweep_ / 2); }
  // The point of the circle at a plan angle.
  AcGePoint2d pointAtAngle(double angle) const;
  // True when the plan angle lies within the sweep, with a margin of angleTol either side.
  bool containsAngle(double angle, double angleTol = 0) const;
  // The unit tangent at a parameter, in the arc's direction of travel.
  AcGeVector2d tangent(double param) const;
  AcGeCircArc2d& reverse();

  // Crossing points with a segment or an arc, touching (tangency) included; n is 0, 1 or 2. An
  // arc of the same circle that overlaps this one along a stretch answers false.
  bool intersectWith(const AcGeLineSeg2d& line, int& n, AcGePoint2d& p1, AcGePoint2d& p2,
                     const AcGeTol& tol = AcGeContext::gTol) const;
  bool intersectWith(const AcGeCircArc2d& arc, int& n, AcGePoint2d& p1, AcGePoint2d& p2,
                     const AcGeTol& tol = AcGeContext::gTol) const;

 private:
  AcGePoint2d centre_;
  double radius_ = 1;
  double startAng_ = 0;   // plan angle of the start point, [0, 2pi)
  AcGePoint2d start_{1, 0};
  double sweep_ = 2 * M_PI;
  bool cw_ = false;
};
