// A side haunch at a column (component type 114): a dot entity with its own outline that names
// its column and the beams it was built from by handle, with its height and the widths of those
// beams, and its haunch lines (plan polylines from one beam's face around the column to the
// other's). The handles are kept as they are: a handle whose object is gone stays until replaced.
#pragma once
#include <vector>

#include "KxAcEntBase/KxAcDotPolyEnt.h"
#include "arx/AcArray.h"
#include "arx/db/Handle.h"
#include "KxAcEntBase/WriteOpen.h"
#include "arx/ge/Point2d.h"
#include "mfc/CArray.h"

class KxOdPLine;

class CKxAcJieYe : public CKxAcDotPolyEnt {
  ACRX_DECLARE_MEMBERS(CKxAcJieYe)
 public:
  CKxAcJieYe();
  ~CKxAcJieYe() override;

  bool AcceptsComType(int type) const override { return type == 114; }

  AcDbHandle GetZhuHdl() const { return zhu_; }
  void SetZhuHdl(AcDbHandle column) { KxAssertWriteOpen(this, "CKxAcJieYe::SetZhuHdl"); zhu_ = column; }
  // The beams' handles, in the order given (out is replaced).
  void GetLiangsHdl(AcArray<AcDbHandle>& out) const { out = liangs_; }
  void SetLiangsHdl(const AcArray<AcDbHandle>& beams) { KxAssertWriteOpen(this, "CKxAcJieYe::SetLiangsHdl"); liangs_ = beams; }
  void GetLiangWidths(AcArray<int>& out) const { out = widths_; }
  void SetLiangWidths(const AcArray<int>& widths) { KxAssertWriteOpen(this, "CKxAcJieYe::SetLiangWidths"); widths_ = widths; }
  double GetHigth() const { return height_; }
  void SetHigth(double height) { KxAssertWriteOpen(this, "CKxAcJieYe::SetHigth"); height_ = height; }

  // The haunch lines: copies of the given lines replace the old ones (the caller keeps its own);
  // null entries are passed over. GetJiayeLines appends new copies, which the caller deletes.
  void SetJiayeLines(const CArray<KxOdPLine*>& lines);
  void GetJiayeLines(CArray<KxOdPLine*>& out) const;
  int GetJiayeLineCount() const { return static_cast<int>(lines_.size()); }

  std::string DrawStyle() const override { return "haunch"; }
  // The outline, then each haunch line as an open polyline.
  bool worldDraw(AcGiWorldDraw* wd) const override;

  // Type-name filter for selections; the caller frees the list with acutRelRb.
  static int GetFilterForJiaye(resbuf*& filter);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  void copyFieldsFrom(const AcDbObject& other) override;

 private:
  AcDbHandle zhu_;
  AcArray<AcDbHandle> liangs_;
  AcArray<int> widths_;
  double height_ = 0;
  std::vector<std::vector<AcGePoint2d>> lines_;
};
