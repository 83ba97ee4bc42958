// The base of the curve entities (lines, arcs, circles, ellipses, polylines): parameters, points
// along the curve, and the exact selection tests and crossings that all of them answer from
// their plan (AcGePlanPath). Each class's header says how its parameter runs.
//
// Boundaries: a point counts as on a curve within the on-curve tolerance (AcGeContext::gTol's
// equal-point value, widened to 1e-9 of the curve's size so that computed points still count);
// end points are on it. A pick within the aperture hits, touching a crossing box selects, and
// curves that only touch cross there.
#pragma once
#include <vector>

#include "arx/db/Entity.h"
#include "arx/ge/CircArc3d.h"
#include "arx/ge/PlanPath.h"

class AcDbCurve : public AcDbEntity {
  ACRX_DECLARE_MEMBERS(AcDbCurve)
 public:
  AcDbCurve();
  ~AcDbCurve() override;

  virtual bool isClosed() const { return false; }
  virtual bool isPeriodic() const { return false; }

  virtual Acad::ErrorStatus getStartParam(double& param) const;
  virtual Acad::ErrorStatus getEndParam(double& param) const;
  virtual Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const;
  virtual Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const;
  // eInvalidInput for a parameter outside [start, end].
  virtual Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const;
  // eInvalidInput when the point is not on the curve.
  virtual Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const;
  // The length along the curve from its start.
  virtual Acad::ErrorStatus getDistAtParam(double param, double& dist) const;
  virtual Acad::ErrorStatus getParamAtDist(double dist, double& param) const;
  virtual Acad::ErrorStatus getDistAtPoint(const AcGePoint3d& point, double& dist) const;
  // The point of the curve nearest to the given one; with extend, a line is taken as its whole
  // line and an arc as its circle.
  virtual Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& given, AcGePoint3d& closest, bool extend = false) const;
  // The enclosed area of a closed curve (an open one is closed by its chord).
  virtual Acad::ErrorStatus getArea(double& area) const;
  // The plan of the curve as segments and arcs (curves that do not lie flat, and ellipses, as
  // fine chains of segments within 1e-6 of their size).
  virtual Acad::ErrorStatus getPlanPath(AcGePlanPath& path) const;

  bool hitTest(const AcGePoint3d& point, double aperture) const override;
  bool crossesBox(const AcDbExtents& box) const override;
  // Crossings in plan with another curve; each point takes this curve's height there. Other
  // entities answer eOk with no points. kExtendThis / kExtendArg / kExtendBoth extend a line or
  // an arc (not a polyline) as getClosestPointTo does.
  Acad::ErrorStatus intersectWith(const AcDbEntity* other, AcDb::Intersect type, AcArray<AcGePoint3d>& points) const override;

 protected:
  // Whether kExtend* takes this curve as its whole line or circle: lines, arcs and circles do.
  virtual bool extendsWhole() const { return true; }
  // The tolerance of on-curve tests for a curve of the given size.
  static double onCurveTol(double size);
  // This curve's point over a plan point of it; by default at the start point's height.
  virtual AcGePoint3d pointOverPlan(const AcGePoint2d& p) const;
  // Appends the plan of a 3D point chain as segments.
  static void addPlanChain(AcGePlanPath& path, const std::vector<AcGePoint3d>& points);
  // Appends the plan of a circular arc: itself when it lies flat, else a fine chain.
  static void addPlanArc(AcGePlanPath& path, const AcGeCircArc3d& arc);
  // Draws a circular arc: as an arc when it lies flat, else as a chain.
  static void drawArc(AcGiWorldDraw* wd, const AcGeCircArc3d& arc);
};
