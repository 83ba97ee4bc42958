// A circular arc entity: centre, radius, normal, and start and end angles measured counter-
// clockwise about the normal from the entity x axis of the normal (acgeEntityXAxis). Seen from
// above, an arc with normal (0,0,-1) runs clockwise from its start point to its end point. The
// parameter is the angle: from the start angle to the end angle, taken a turn on when it is
// not above the start angle. Angles are kept in [0, 2pi); equal angles make a whole turn.
#pragma once
#include "arx/db/Curve.h"
#include "arx/ge/CircArc3d.h"

class AcDbArc : public AcDbCurve {
  ACRX_DECLARE_MEMBERS(AcDbArc)
 public:
  AcDbArc();
  AcDbArc(const AcGePoint3d& centre, double radius, double startAngle, double endAngle);
  AcDbArc(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius, double startAngle, double endAngle);
  ~AcDbArc() override;

  AcGePoint3d center() const { return centre_; }
  Acad::ErrorStatus setCenter(const AcGePoint3d& c);
  double radius() const { return radius_; }
  // eInvalidInput for a radius that is not above 0.
  Acad::ErrorStatus setRadius(double r);
  double startAngle() const { return startAngle_; }
  double endAngle() const { return endAngle_; }
  Acad::ErrorStatus setStartAngle(double a);
  Acad::ErrorStatus setEndAngle(double a);
  AcGeVector3d normal() const { return normal_; }
  Acad::ErrorStatus setNormal(const AcGeVector3d& n);
  // The arc as the geometry library's arc (same angles, reference the entity x axis).
  AcGeCircArc3d geArc() const;
  // Takes centre, normal, radius and angles from an arc of the geometry library.
  Acad::ErrorStatus setFromGeArc(const AcGeCircArc3d& arc);

  Acad::ErrorStatus getStartParam(double& param) const override;
  Acad::ErrorStatus getEndParam(double& param) const override;
  Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
  Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;
  Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
  Acad::ErrorStatus getParamAtDist(double dist, double& param) const override;
  Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& given, AcGePoint3d& closest, bool extend = false) const override;
  // The area between the arc and its chord.
  Acad::ErrorStatus getArea(double& area) const override;
  Acad::ErrorStatus getPlanPath(AcGePlanPath& path) const override;

  // Exact: the extreme points that the sweep passes through are included.
  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
  // eInvalidInput for a transform that would not keep the arc circular.
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& m) override;
  bool worldDraw(AcGiWorldDraw* wd) const override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  void copyFieldsFrom(const AcDbObject& other) override;

 private:
  AcGePoint3d centre_;
  AcGeVector3d normal_{0, 0, 1};
  double radius_ = 1;
  double startAngle_ = 0, endAngle_ = M_PI;
};
