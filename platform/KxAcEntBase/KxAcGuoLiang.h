// A lintel (component type 106) over a door, window or wall opening: the opening it belongs to,
// and how it bears on the walls at its ends. Bearing type bits: 2 the start bears, 1 the end
// bears, 4 the bearing ends use the default length instead of their own.
#pragma once
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/WriteOpen.h"

class CKxAcGuoLiang : public CKxAcLiang {
  ACRX_DECLARE_MEMBERS(CKxAcGuoLiang)
 public:
  enum { GZ_END = 1, GZ_START = 2, GZ_DEFAULT = 4 };

  CKxAcGuoLiang();
  CKxAcGuoLiang(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge = 0);
  ~CKxAcGuoLiang() override;

  bool AcceptsComType(int type) const override { return type == 106; }
  std::string DrawStyle() const override { return "beam-lintel"; }

  // The opening (null when none); a deep clone names the opening's clone when it came along.
  AcDbObjectId GetDWHHdlId() const { return dwh_; }
  void SetDWHHdlId(AcDbObjectId opening) { KxAssertWriteOpen(this, "CKxAcGuoLiang::SetDWHHdlId"); dwh_ = opening; }

  // A new lintel bears at both ends with the default length (type 7), which is 0 until set.
  int GetGZType() const { return gzType_; }
  void SetGZType(int type) { KxAssertWriteOpen(this, "CKxAcGuoLiang::SetGZType"); gzType_ = type; }
  double GetGZ_Default() const { return gzDefault_; }
  void SetGZ_Default(double length) { KxAssertWriteOpen(this, "CKxAcGuoLiang::SetGZ_Default"); gzDefault_ = length; }
  double GetGZ_Start() const { return gzStart_; }
  void SetGZ_Start(double length) { KxAssertWriteOpen(this, "CKxAcGuoLiang::SetGZ_Start"); gzStart_ = length; }
  double GetGZ_End() const { return gzEnd_; }
  void SetGZ_End(double length) { KxAssertWriteOpen(this, "CKxAcGuoLiang::SetGZ_End"); gzEnd_ = length; }
  // The bearing lengths that apply by the type: 0 at an end that does not bear.
  double GetActualGZ_Start() const;
  double GetActualGZ_End() const;
  // The centre line lengthened at each end by the bearing length that applies there (along
  // the arc for an arc lintel); the plain centre line when a lengthening cannot be made.
  CGeBorder GetBorderWithGZ() const;

  static int GetFilterForGuoLiang(resbuf*& filter);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  void copyFieldsFrom(const AcDbObject& other) override;
  void translateIds(const AcDbIdMapping& map) override;

 private:
  AcDbObjectId dwh_;
  int gzType_ = GZ_START | GZ_END | GZ_DEFAULT;
  double gzDefault_ = 0, gzStart_ = 0, gzEnd_ = 0;
};
