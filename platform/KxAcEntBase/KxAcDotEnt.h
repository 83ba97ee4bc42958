// A component entity placed at a point (columns, haunches, hanging rebars): insertion point,
// direction of its first side, its size along and across that direction, and its elevations
// (mode 0 follows the component, 1 bottom given, 2 top given). Its outline is the rectangle of
// that size centred on the insertion point.
#pragma once
#include "KxAcEntBase/KxAcEntity.h"
#include "KxAcEntBase/WriteOpen.h"

class CKxAcDotEnt : public CKxAcEntity {
  ACRX_DECLARE_MEMBERS(CKxAcDotEnt)
 public:
  CKxAcDotEnt();
  ~CKxAcDotEnt() override;

  AcGePoint3d GetInsertPt() const { return insertPt_; }
  void SetInsertPt(const AcGePoint3d& p) { KxAssertWriteOpen(this, "CKxAcDotEnt::SetInsertPt"); insertPt_ = p; }
  // The position; the insertion point for every dot entity.
  AcGePoint3d GetPos() const { return insertPt_; }
  // Unit direction of the first side in plan; a zero vector leaves it as it was.
  AcGeVector3d GetDirection() const { return dir_; }
  void SetDirection(const AcGeVector3d& dir);
  double GetSizeAlong() const { return sizeAlong_; }
  double GetSizeAcross() const { return sizeAcross_; }
  void SetSize(double along, double across) { KxAssertWriteOpen(this, "CKxAcDotEnt::SetSize"); sizeAlong_ = along; sizeAcross_ = across; }

  int GetBGMode() const { return bgMode_; }
  void SetBGMode(int mode) { KxAssertWriteOpen(this, "CKxAcDotEnt::SetBGMode"); bgMode_ = mode; }
  double GetDingBG() const { return dingBG_; }
  void SetDingBG(double top) { KxAssertWriteOpen(this, "CKxAcDotEnt::SetDingBG"); dingBG_ = top; }
  double GetDiBG() const { return diBG_; }
  void SetDiBG(double bottom) { KxAssertWriteOpen(this, "CKxAcDotEnt::SetDiBG"); diBG_ = bottom; }

  std::vector<std::vector<AcGePoint3d>> GetOutlines() const override;
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& m) override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  void copyFieldsFrom(const AcDbObject& other) override;

 private:
  AcGePoint3d insertPt_;
  AcGeVector3d dir_{1, 0, 0};
  double sizeAlong_ = 0, sizeAcross_ = 0;
  int bgMode_ = 0;
  double dingBG_ = 0, diBG_ = 0;
};
