// A beam decoration: a one-line entity laid along a stretch of a beam. It names its beam by
// handle and keeps the centre line of the beam it was laid on; the handle is kept as given even
// when its object is gone.
#pragma once
#include "KxAcEntBase/KxAcOneLineEnt.h"
#include "arx/db/Handle.h"
#include "KxAcEntBase/WriteOpen.h"

class CKxAcLiangDerocate : public CKxAcOneLineEnt {
  ACRX_DECLARE_MEMBERS(CKxAcLiangDerocate)
 public:
  CKxAcLiangDerocate();
  ~CKxAcLiangDerocate() override;

  AcDbHandle GetLianghd() const { return liang_; }
  void SetLianghd(AcDbHandle beam) { KxAssertWriteOpen(this, "CKxAcLiangDerocate::SetLianghd"); liang_ = beam; }
  CGeBorder GetLiangbrd() const { return liangBrd_; }
  void SetLiangbrd(const CGeBorder& border) { KxAssertWriteOpen(this, "CKxAcLiangDerocate::SetLiangbrd"); liangBrd_ = border; }

  std::string DrawStyle() const override { return "beam-decoration"; }

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  void copyFieldsFrom(const AcDbObject& other) override;

 private:
  AcDbHandle liang_;
  CGeBorder liangBrd_;
};
