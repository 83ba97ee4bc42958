// A ring beam (component type 105), drawn along walls; a piece over an opening may serve as
// that opening's lintel (IsAsGL).
#pragma once
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/WriteOpen.h"

class CKxAcQuanLiang : public CKxAcLiang {
  ACRX_DECLARE_MEMBERS(CKxAcQuanLiang)
 public:
  CKxAcQuanLiang();
  CKxAcQuanLiang(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge = 0);
  ~CKxAcQuanLiang() override;

  bool AcceptsComType(int type) const override { return type == 105; }
  int IsAsGL() const { return asGL_ ? 1 : 0; }
  void SetAsGL(int asGL) { KxAssertWriteOpen(this, "CKxAcQuanLiang::SetAsGL"); asGL_ = asGL != 0; }
  std::string DrawStyle() const override { return "beam-ring"; }

  static int GetFilterForQuanLiang(resbuf*& filter);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  void copyFieldsFrom(const AcDbObject& other) override;

 private:
  bool asGL_ = false;
};
