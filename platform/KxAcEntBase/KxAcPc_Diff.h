// The second opening class (component types 601-607): an opening laid along a centre line of
// several segments (round a corner, along an arc), a band of its width on that line. It has no
// host-wall list; its walls are found from where it lies.
#pragma once
#include <vector>

#include "KxAcEntBase/KxAcEntity.h"
#include "KxAcEntBase/WriteOpen.h"

class CKxAcPc_Diff : public CKxAcEntity {
  ACRX_DECLARE_MEMBERS(CKxAcPc_Diff)
 public:
  CKxAcPc_Diff();
  ~CKxAcPc_Diff() override;

  bool AcceptsComType(int type) const override { return type >= 601 && type <= 607; }

  // Takes the vertices and bulges of an open centre line (a closing segment is not taken);
  // fewer than two vertices clear it.
  void SetCentPoly(const AcDbPolyline& centre);
  // The centre line as an open polyline (replacing what it held).
  void GetCentPoly(AcDbPolyline& centre) const;
  double GetWidth() const { return width_; }
  void SetWidth(double width) { KxAssertWriteOpen(this, "CKxAcPc_Diff::SetWidth"); width_ = width; }

  // One band per segment of the centre line.
  std::vector<std::vector<AcGePoint3d>> GetOutlines() const override;
  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& m) override;
  std::string DrawStyle() const override { return "opening"; }

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  void copyFieldsFrom(const AcDbObject& other) override;

 private:
  std::vector<AcGePoint3d> pts_;
  std::vector<double> bulges_;  // one per segment
  double width_ = 0;
};
