// A door, window or wall opening (component types 601-607) in its host walls: a band of the
// opening's width along the wall centre line from its begin to its end point, and the ids of
// the walls it sits in.
#pragma once
#include "KxAcEntBase/KxAcEntity.h"
#include "KxCadBase/GeBorder.h"
#include "arx/AcArray.h"
#include "KxAcEntBase/WriteOpen.h"

class CKxAcDwhEnt : public CKxAcEntity {
  ACRX_DECLARE_MEMBERS(CKxAcDwhEnt)
 public:
  CKxAcDwhEnt();
  // An opening from begin to end along the wall (bulge of an arc wall), width across it, centred.
  CKxAcDwhEnt(const AcGePoint3d& begin, const AcGePoint3d& end, double width, double bulge = 0);
  ~CKxAcDwhEnt() override;

  bool AcceptsComType(int type) const override { return type >= 601 && type <= 607; }

  AcGePoint3d GetBeginPoint() const { return begin_; }
  AcGePoint3d GetEndPoint() const { return end_; }
  double GetBulge() const { return bulge_; }
  void SetBorder(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge);
  double GetWidth() const { return width_; }
  void SetWidth(double width) { KxAssertWriteOpen(this, "CKxAcDwhEnt::SetWidth"); width_ = width; }
  // The opening's length along its wall (the arc length on an arc wall).
  double GetLength() const;

  // The host walls, in the order they were given.
  void GetQiang(AcArray<AcDbObjectId>& out) const { out = walls_; }
  void SetQiang(const AcArray<AcDbObjectId>& walls) { KxAssertWriteOpen(this, "CKxAcDwhEnt::SetQiang"); walls_ = walls; }
  void AddQiang(AcDbObjectId wall);

  // The centre line from begin to end with the bulge, attached to nothing.
  CGeBorder GetBorder() const { return CGeBorder(begin_, end_, bulge_); }
  // The centre line along the wall as an open polyline of one segment.
  void GetCentPoly(AcDbPolyline& centre) const;
  std::vector<std::vector<AcGePoint3d>> GetOutlines() const override;
  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& m) override;
  std::string DrawStyle() const override { return "opening"; }

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  void copyFieldsFrom(const AcDbObject& other) override;
  // A cloned opening names the clones of its walls where they were cloned with it.
  void translateIds(const AcDbIdMapping& map) override;

 private:
  AcGePoint3d begin_, end_;
  double bulge_ = 0;
  double width_ = 0;
  AcDbObjectIdArray walls_;
};
