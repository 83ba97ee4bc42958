// A side haunch at a column (component type 114): a dot entity with its own outline that names
// its column and the beams it was built from by handle, with its height and the widths of those
// beams. The handles are kept as they are: a handle whose object is gone stays until replaced.
#pragma once
#include "KxAcEntBase/KxAcDotPolyEnt.h"
#include "arx/AcArray.h"
#include "arx/db/Handle.h"

class CKxAcJieYe : public CKxAcDotPolyEnt {
  ACRX_DECLARE_MEMBERS(CKxAcJieYe)
 public:
  CKxAcJieYe();
  ~CKxAcJieYe() override;

  bool AcceptsComType(int type) const override { return type == 114; }

  AcDbHandle GetZhuHdl() const { return zhu_; }
  void SetZhuHdl(AcDbHandle column) { zhu_ = column; }
  // The beams' handles, in the order given (out is replaced).
  void GetLiangsHdl(AcArray<AcDbHandle>& out) const { out = liangs_; }
  void SetLiangsHdl(const AcArray<AcDbHandle>& beams) { liangs_ = beams; }
  void GetLiangWidths(AcArray<int>& out) const { out = widths_; }
  void SetLiangWidths(const AcArray<int>& widths) { widths_ = widths; }
  double GetHigth() const { return height_; }
  void SetHigth(double height) { height_ = height; }

  std::string DrawStyle() const override { return "haunch"; }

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
};
