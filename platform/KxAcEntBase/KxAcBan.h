// A slab (component types 4xx; it also stands for a raft, which is modelled the same way): a
// closed plan outline, a top that is a plane (level unless given a normal) and a thickness, the
// bottom lying that far below the top. Elevations are measured from the floor like every
// elevation of a floor entity. Beams follow slabs (their top or bottom takes the slab's), and a
// beam under several slabs is cut at the slab borders. The outline is a polygon of straight
// edges, its last vertex joined back to its first; a slab with fewer than three vertices has no
// outline.
#pragma once
#include <vector>

#include "KxAcEntBase/KxAcEntity.h"
#include "KxAcEntBase/WriteOpen.h"
#include "arx/AcArray.h"
#include "arx/ge/Plane.h"

class CKxAcBan : public CKxAcEntity {
  ACRX_DECLARE_MEMBERS(CKxAcBan)
 public:
  CKxAcBan();
  // A level slab over the closed plan outline, its top at top.
  CKxAcBan(const AcArray<AcGePoint3d>& outline, double top, double thickness);
  CKxAcBan(const std::vector<AcGePoint3d>& outline, double top, double thickness);
  ~CKxAcBan() override;

  bool AcceptsComType(int type) const override { return type / 100 == 4; }

  // The vertices in plan (z 0), in order.
  const AcArray<AcGePoint3d>& GetVertices() const { return vertices_; }
  void SetVertices(const AcArray<AcGePoint3d>& pts);
  // The top over the outline's first vertex (the whole top of a level slab).
  double GetDingBG() const { return dingBG_; }
  void SetDingBG(double top) { KxAssertWriteOpen(this, "CKxAcBan::SetDingBG"); dingBG_ = top; }
  double GetThickness() const { return thickness_; }
  void SetThickness(double t) { KxAssertWriteOpen(this, "CKxAcBan::SetThickness"); thickness_ = t; }
  // The bottom over the first vertex: top less thickness.
  double GetDiBG() const { return dingBG_ - thickness_; }

  // The top plane through (x, y, top) of the outline's first point with the given upward normal;
  // a normal that is zero or lies in plan is refused (the plane stays).
  void SetTopPlane(double top, const AcGeVector3d& normal);
  AcGePlane GetTopPlane() const;
  // The top and the bottom over a plan point (the planes' heights there; z is not read).
  double GetTopAt(const AcGePoint3d& p) const;
  double GetBottomAt(const AcGePoint3d& p) const { return GetTopAt(p) - thickness_; }

  std::vector<std::vector<AcGePoint3d>> GetOutlines() const override;
  std::string DrawStyle() const override { return "slab"; }
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& m) override;

  // Keys "outline" (x, y pairs), "dingBG", "thickness" and, for a slab that is not level,
  // "normal".
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  void copyFieldsFrom(const AcDbObject& other) override;

 private:
  AcArray<AcGePoint3d> vertices_;
  double dingBG_ = 0;
  AcGeVector3d normal_{0, 0, 1};
  double thickness_ = 120;
};
