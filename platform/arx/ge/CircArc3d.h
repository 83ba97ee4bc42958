// A 3D circular arc: centre, unit normal, unit reference vector in its plane, radius, and start
// and end angles measured counter-clockwise about the normal from the reference vector. The
// parameter is that angle: it runs from startAng() to endAng(), where startAng() lies in
// [0, 2pi) and endAng() - startAng() is the included angle, in (0, 2pi].
#pragma once
#include "arx/ge/CircArc2d.h"
#include "arx/ge/Curve3d.h"
#include "arx/ge/LineSeg3d.h"
#include "arx/ge/Plane.h"

class AcGeCircArc3d : public AcGeCurve3d {
 public:
  // The unit circle about the origin in the XY plane.
  AcGeCircArc3d() = default;
  // A whole circle; its reference vector is the entity x axis of the normal (acgeEntityXAxis).
  AcGeCircArc3d(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius);
  // An arc; see set.
  AcGeCircArc3d(const AcGePoint3d& centre, const AcGeVector3d& normal, const AcGeVector3d& refVec, double radius,
                double startAngle, double endAngle);
  // The arc through three points, from p1 through p2 to p3; see set.
  AcGeCircArc3d(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3);

  // The reference vector is made perpendicular to the normal; a reference along the normal is
  // replaced by the entity x axis. An end angle equal to the start angle, or a whole turn or
  // more past it, makes a whole circle; an end angle below the start angle is taken a turn on.
  AcGeCircArc3d& set(const AcGePoint3d& centre, const AcGeVector3d& normal, const AcGeVector3d& refVec,
                     double radius, double startAngle, double endAngle);
  // False, leaving the arc as it was, when the points are collinear or two of them coincide.
  // The normal is (p2 - p1) x (p3 - p1), so the arc runs counter-clockwise about it.
  bool set(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3);
  AcGeCircArc3d& setCenter(const AcGePoint3d& c) { centre_ = c; anchored_ = false; return *this; }
  AcGeCircArc3d& setRadius(double r) { radius_ = std::fabs(r); anchored_ = false; return *this; }
  AcGeCircArc3d& setAngles(double startAngle, double endAngle);
  // Takes p, a point known to be the start point up to rounding, as the start point itself:
  // points near the start are then evaluated from it, which keeps the ends of arcs of huge
  // radius (tiny bulges) where they were given.
  AcGeCircArc3d& anchorStart(const AcGePoint3d& p) { start_ = p; anchored_ = true; return *this; }

  AcGeCurve3d* copy() const override { return new AcGeCircArc3d(*this); }
  void getInterval(double& s, double& e) const override { s = startAng_; e = endAng_; }
  AcGePoint3d evalPoint(double angle) const override;
  // A point on the axis answers startAng().
  double paramOf(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  double length(double fromParam, double toParam) const override { return std::fabs(toParam - fromParam) * radius_; }
  // Keeps the arc an arc for rotations, translations, mirrors and uniform scales.
  AcGeCurve3d& transformBy(const AcGeMatrix3d& m) override;
  using AcGeCurve3d::length;

  AcGePoint3d center() const { return centre_; }
  AcGeVector3d normal() const { return normal_; }
  AcGeVector3d refVec() const { return ref_; }
  // The second axis of the arc's plane, normal x refVec.
  AcGeVector3d yAxis() const { return normal_.crossProduct(ref_); }
  double radius() const { return radius_; }
  double startAng() const { return startAng_; }
  double endAng() const { return endAng_; }
  double includedAngle() const { return endAng_ - startAng_; }
  bool isFullCircle() const { return includedAngle() >= 2 * M_PI - 1e-15; }
  AcGePoint3d startPoint() const { return anchored_ ? start_ : evalPoint(startAng_); }
  AcGePoint3d endPoint() const { return evalPoint(endAng_); }
  AcGePoint3d midPoint() const { return evalPoint((startAng_ + endAng_) / 2); }
  // The unit tangent at a parameter, in the direction of increasing angle.
  AcGeVector3d tangent(double angle) const;
  // True when the normal is (0,0,1) or (0,0,-1) within tol.equalVector().
  bool isHorizontal(const AcGeTol& tol = AcGeContext::gTol) const;
  // The arc in plan: for an arc with normal (0,0,-1) the plan arc runs clockwise. Only
  // meaningful for horizontal arcs.
  AcGeCircArc2d planArc() const;
  // The exact axis-aligned box, with the extreme points that the sweep passes through.
  void boundingBox(AcGePoint3d& min, AcGePoint3d& max) const;

  // Crossing points with a segment or another arc; n is 0, 1 or 2 and touching counts. A
  // segment in the arc's plane and a coplanar arc are solved in that plane; a segment through
  // the plane crosses where it pierces it. Arcs in different planes, and arcs of one circle that
  // overlap along a stretch, answer false.
  bool intersectWith(const AcGeLineSeg3d& line, int& n, AcGePoint3d& p1, AcGePoint3d& p2,
                     const AcGeTol& tol = AcGeContext::gTol) const;
  bool intersectWith(const AcGeCircArc3d& arc, int& n, AcGePoint3d& p1, AcGePoint3d& p2,
                     const AcGeTol& tol = AcGeContext::gTol) const;

 private:
  AcGePoint2d toLocal(const AcGePoint3d& p) const;
  AcGePoint3d fromLocal(const AcGePoint2d& p) const;
  AcGeCircArc2d localArc() const;

  AcGePoint3d centre_;
  AcGeVector3d normal_{0, 0, 1};
  AcGeVector3d ref_{1, 0, 0};
  double radius_ = 1;
  double startAng_ = 0, endAng_ = 2 * M_PI;
  AcGePoint3d start_;
  bool anchored_ = false;
};
