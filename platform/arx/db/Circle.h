// A circle entity: centre, radius and normal. Its parameter is the angle about the normal from
// the entity x axis of the normal, from 0 to 2pi; it starts and ends at parameter 0.
#pragma once
#include "arx/db/Curve.h"
#include "arx/ge/CircArc3d.h"

class AcDbCircle : public AcDbCurve {
  ACRX_DECLARE_MEMBERS(AcDbCircle)
 public:
  AcDbCircle();
  AcDbCircle(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius);
  ~AcDbCircle() override;

  AcGePoint3d center() const { return centre_; }
  Acad::ErrorStatus setCenter(const AcGePoint3d& c);
  double radius() const { return radius_; }
  // eInvalidInput for a radius that is not above 0.
  Acad::ErrorStatus setRadius(double r);
  AcGeVector3d normal() const { return normal_; }
  Acad::ErrorStatus setNormal(const AcGeVector3d& n);
  AcGeCircArc3d geCircle() const { return AcGeCircArc3d(centre_, normal_, radius_); }

  bool isClosed() const override { return true; }
  bool isPeriodic() const override { return true; }
  Acad::ErrorStatus getStartParam(double& param) const override;
  Acad::ErrorStatus getEndParam(double& param) const override;
  Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
  Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;
  Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
  Acad::ErrorStatus getParamAtDist(double dist, double& param) const override;
  Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& given, AcGePoint3d& closest, bool extend = false) const override;
  Acad::ErrorStatus getArea(double& area) const override;
  Acad::ErrorStatus getPlanPath(AcGePlanPath& path) const override;

  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
  // eInvalidInput for a transform that would not keep the circle circular.
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& m) override;
  bool worldDraw(AcGiWorldDraw* wd) const override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  void copyFieldsFrom(const AcDbObject& other) override;

 private:
  AcGePoint3d centre_;
  AcGeVector3d normal_{0, 0, 1};
  double radius_ = 1;
};
