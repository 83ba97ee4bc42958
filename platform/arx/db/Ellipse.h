// An elliptical arc entity: centre, unit normal, major axis (its length is the major radius),
// the ratio of the minor radius to the major one, in (0, 1], and start and end parameters. The
// point at parameter t is centre + cos t * major + sin t * minor, where minor is
// ratio * (normal x major); the parameter runs from the start parameter to the end one, taken a
// turn on when it is not above it (equal parameters make the whole ellipse).
#pragma once
#include "arx/db/Curve.h"

class AcDbEllipse : public AcDbCurve {
  ACRX_DECLARE_MEMBERS(AcDbEllipse)
 public:
  AcDbEllipse();
  AcDbEllipse(const AcGePoint3d& centre, const AcGeVector3d& unitNormal, const AcGeVector3d& majorAxis, double radiusRatio,
              double startParam = 0, double endParam = 2 * M_PI);
  ~AcDbEllipse() override;

  // eInvalidInput for a zero or non-perpendicular major axis, or a ratio outside (0, 1].
  Acad::ErrorStatus set(const AcGePoint3d& centre, const AcGeVector3d& unitNormal, const AcGeVector3d& majorAxis,
                        double radiusRatio, double startParam = 0, double endParam = 2 * M_PI);
  AcGePoint3d center() const { return centre_; }
  AcGeVector3d normal() const { return normal_; }
  AcGeVector3d majorAxis() const { return major_; }
  AcGeVector3d minorAxis() const { return normal_.crossProduct(major_) * ratio_; }
  double radiusRatio() const { return ratio_; }
  double startParam() const { return startParam_; }
  double endParam() const { return endParam_; }
  Acad::ErrorStatus setStartParam(double t);
  Acad::ErrorStatus setEndParam(double t);
  // n points evenly spaced in parameter from the start to the end (both included; a whole
  // ellipse does not repeat its start). Nothing for n below 2.
  void getPointsAlong(int n, AcArray<AcGePoint3d>& points) const;

  bool isClosed() const override;
  Acad::ErrorStatus getStartParam(double& param) const override;
  Acad::ErrorStatus getEndParam(double& param) const override;
  Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
  Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;
  // Lengths by numerical integration, within 1e-9 of the length.
  Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
  Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& given, AcGePoint3d& closest, bool extend = false) const override;
  // The area of the whole ellipse; eNotApplicable for a partial one.
  Acad::ErrorStatus getArea(double& area) const override;
  Acad::ErrorStatus getPlanPath(AcGePlanPath& path) const override;

  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
  // eInvalidInput for a transform other than rotations, mirrors, uniform scales and moves.
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& m) override;
  bool worldDraw(AcGiWorldDraw* wd) const override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  void copyFieldsFrom(const AcDbObject& other) override;

 protected:
  bool extendsWhole() const override { return false; }

 private:
  AcGePoint3d at(double t) const { return centre_ + major_ * std::cos(t) + minorAxis() * std::sin(t); }
  double sweepEnd() const;
  // The parameter of the nearest point, within the sweep.
  double nearestParam(const AcGePoint3d& p) const;

  AcGePoint3d centre_;
  AcGeVector3d normal_{0, 0, 1};
  AcGeVector3d major_{1, 0, 0};
  double ratio_ = 1;
  double startParam_ = 0, endParam_ = 2 * M_PI;
};
