// A slab (also standing for a raft, which the stand-in models the same way): a plan outline, a
// top that is a plane (level unless given a normal) and a thickness, the bottom lying that far
// below the top. Elevations are measured from the floor like those of beams.
#pragma once
#include <vector>

#include "KxAcEntBase/KxAcEntity.h"
#include "arx/ge/Plane.h"

class CKxAcBan : public CKxAcEntity {
  ACRX_DECLARE_MEMBERS(CKxAcBan)
 public:
  CKxAcBan();
  // A level slab over the closed plan outline, its top at top.
  CKxAcBan(const std::vector<AcGePoint3d>& outline, double top, double thickness);
  ~CKxAcBan() override;

  // The top plane through (x, y, top) of the outline's first point with the given upward normal;
  // a normal that is zero or lies in plan is refused (the plane stays).
  void SetTopPlane(double top, const AcGeVector3d& normal);
  AcGePlane GetTopPlane() const;
  double GetThickness() const { return thickness_; }
  // The top and the bottom over a plan point (the planes' heights there; z is not read).
  double GetTopAt(const AcGePoint3d& p) const;
  double GetBottomAt(const AcGePoint3d& p) const { return GetTopAt(p) - thickness_; }

  std::vector<std::vector<AcGePoint3d>> GetOutlines() const override;
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& m) override;
  std::string DrawStyle() const override { return "slab"; }

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  void copyFieldsFrom(const AcDbObject& other) override;

 private:
  std::vector<AcGePoint3d> outline_;  // plan, z = 0
  double top_ = 0;                    // the top over the outline's first point
  AcGeVector3d normal_{0, 0, 1};
  double thickness_ = 0;
};
