// A slab (component types 4xx): a closed plan outline with a level top and a thickness, both
// measured from the floor like every elevation of a floor entity. Beams follow slabs (their top
// or bottom takes the slab's), and a beam under several slabs is cut at the slab borders.
// The outline is a polygon of straight edges, its last vertex joined back to its first; a slab
// with fewer than three vertices has no outline.
#pragma once
#include "KxAcEntBase/KxAcEntity.h"
#include "arx/AcArray.h"

class CKxAcBan : public CKxAcEntity {
  ACRX_DECLARE_MEMBERS(CKxAcBan)
 public:
  CKxAcBan();
  CKxAcBan(const AcArray<AcGePoint3d>& outline, double top, double thickness);
  ~CKxAcBan() override;

  bool AcceptsComType(int type) const override { return type / 100 == 4; }

  // The vertices in plan (z 0), in order.
  const AcArray<AcGePoint3d>& GetVertices() const { return vertices_; }
  void SetVertices(const AcArray<AcGePoint3d>& pts);
  double GetDingBG() const { return dingBG_; }
  void SetDingBG(double top) { dingBG_ = top; }
  double GetThickness() const { return thickness_; }
  void SetThickness(double t) { thickness_ = t; }
  // The bottom: top less thickness.
  double GetDiBG() const { return dingBG_ - thickness_; }

  std::vector<std::vector<AcGePoint3d>> GetOutlines() const override;
  std::string DrawStyle() const override { return "slab"; }
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& m) override;

  // Keys "outline" (x, y pairs), "dingBG", "thickness".
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  void copyFieldsFrom(const AcDbObject& other) override;

 private:
  AcArray<AcGePoint3d> vertices_;
  double dingBG_ = 0;
  double thickness_ = 120;
};
