// The beam entity: a one-line entity with a section (width, left width, height), type bits,
// a sloped flag of its own, arch rise, cantilever data, display flags and the haunch records of
// the columns it meets. Plain beams take the component types 101, 102, 104, 107, 108 and 113;
// the kinds (ring beam, lintel, concealed and coupling beam) are subclasses, told by run-time
// class, and every kind opens as a CKxAcLiang.
//
// Run-time classes: each beam class has the DXF name "KXAC" + its pinyin ("KXACLIANG",
// "KXACQUANLIANG", ...). Between CKxAcOneLineEnt and CKxAcLiang the class tree holds one more,
// abstract class record, "CKxDbLiang" with the DXF name "KXDBLIANG", so that a type-name filter
// on "KXDBLIANG", like one on "KXACLIANG", matches every beam class.
#pragma once
#include <vector>

#include "KxAcEntBase/KxAcOneLineEnt.h"
#include "KxAcEntData/JD_HighTQD.h"
#include "KxCadBase/GeBorder.h"
#include "KxAcEntData/JiaYeCommByZhu.h"
#include "arx/AcArray.h"
#include "KxAcEntBase/WriteOpen.h"

struct resbuf;

class CKxAcLiang : public CKxAcOneLineEnt {
  ACRX_DECLARE_MEMBERS(CKxAcLiang)
 public:
  // The type bits of GetLiangType; callers set or clear single bits. Bit 1 is never set here.
  enum LIANGTYPE {
    LT_XLIANG = 0x02,   // sloped
    LT_GLIANG = 0x04,   // arched (a rise over the span)
    LT_XTLIANG = 0x08,  // cantilever
    LT_LZ = 0x20,       // fold point at the start
    LT_RZ = 0x40,       // fold point at the end
  };

  CKxAcLiang();
  CKxAcLiang(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge = 0);
  ~CKxAcLiang() override;

  bool AcceptsComType(int type) const override { return IsPlainLiangType(type); }
  static bool IsPlainLiangType(int type);

  // Centre line. IsArcLiang: the centre line is an arc in plan (as IsArc). GetArcCenter: the
  // middle point of the centre line, on the curve (the circle centre is GetPointCenter).
  int IsArcLiang() const { return IsArc(); }
  AcGePoint3d GetArcCenter() const { return GetCenterPt(); }

  // Section. IsBJM: the section differs from the component's (set by the callers).
  double GetHeight() const { return height_; }
  void SetHeight(double height) { KxAssertWriteOpen(this, "CKxAcLiang::SetHeight"); height_ = height; }
  int IsBJM() const { return bjm_ ? 1 : 0; }
  void SetBJM(int bjm) { KxAssertWriteOpen(this, "CKxAcLiang::SetBJM"); bjm_ = bjm != 0; }

  int GetLiangType() const { return liangType_; }
  void SetLiangType(int bits) { KxAssertWriteOpen(this, "CKxAcLiang::SetLiangType"); liangType_ = bits; }
  // The arched bit (LT_GLIANG).
  int IsGLiang() const { return (liangType_ & LT_GLIANG) ? 1 : 0; }
  // The entity's own sloped flag, apart from the type bit LT_XLIANG.
  int IsXLiang() const { return xLiang_ ? 1 : 0; }
  void SetXLiang(int sloped) { KxAssertWriteOpen(this, "CKxAcLiang::SetXLiang"); xLiang_ = sloped != 0; }
  // Fold points: the type bits LT_LZ and LT_RZ.
  int IsLZLiang() const { return (liangType_ & LT_LZ) ? 1 : 0; }
  void SetLZLiang(int fold) { KxAssertWriteOpen(this, "CKxAcLiang::SetLZLiang"); setBit(LT_LZ, fold); }
  int IsRZLiang() const { return (liangType_ & LT_RZ) ? 1 : 0; }
  void SetRZLiang(int fold) { KxAssertWriteOpen(this, "CKxAcLiang::SetRZLiang"); setBit(LT_RZ, fold); }
  // Swaps the fold points at start and end (for a reversed beam).
  void ReverseZliang();
  // Only kept and copied.
  int IsRecognise() const { return recognise_; }
  void SetRecognise(int recognise) { KxAssertWriteOpen(this, "CKxAcLiang::SetRecognise"); recognise_ = recognise; }
  // The slab-flush mark.
  int IsLiangBanZS() const { return banZS_ ? 1 : 0; }
  void SetLiangBanZS(int flush) { KxAssertWriteOpen(this, "CKxAcLiang::SetLiangBanZS"); banZS_ = flush != 0; }
  // Nonzero when the beam is no host of its own (a piece that another component owns); no beam
  // of this platform is one, so every beam answers 0.
  int IsNotHost() const { return 0; }
  // Whether erasing the beam also erases its hanging rebars (1 for a new beam).
  int GetbNeedDelDJ() const { return needDelDJ_ ? 1 : 0; }
  void SetbNeedDelDJ(int need) { KxAssertWriteOpen(this, "CKxAcLiang::SetbNeedDelDJ"); needDelDJ_ = need != 0; }

  // Arch rise.
  double GetGongGao() const { return gongGao_; }
  void SetGongGao(double rise) { KxAssertWriteOpen(this, "CKxAcLiang::SetGongGao"); gongGao_ = rise; }

  // Cantilever data: ends (bit 1 start, bit 2 end), the end height and length at each end.
  void GetXTinfo(short& ends, double& startH, double& startL, double& endH, double& endL) const;
  void SetXTinfo(short ends, double startH, double startL, double endH, double endL);
  // Drop the cantilever at one end (its bit and its values); when neither end is left the
  // cantilever type bit goes too.
  void DisStartXT();
  void DisEndXT();

  // Display flags from the component type's layer entry (bit 4 implies bit 1). Kept for the
  // views that show or hide a type; the plan drawing does not depend on them.
  int GetShowInfo() const { return showInfo_; }
  void SetShowInfo(int flags) { KxAssertWriteOpen(this, "CKxAcLiang::SetShowInfo"); showInfo_ = (flags & 4) ? (flags | 1) : flags; }

  // The text goes dist beyond the left face of the beam, at the middle of the centre line; the
  // distance is kept, so that InitOtherValue places a set text anew after the geometry moved.
  void InitTextPosition(double dist) override;
  void InitOtherValue() override;
  // Texts run along the beam at its middle, turned so that they read from below or the right.
  double TextRotation() const override;
  std::string DrawStyle() const override { return "beam"; }
  // The set text position moves with the beam.
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& m) override;

  // Haunch records, one per column, in the order they were added (out is replaced). The
  // pointers are the beam's own records: valid until the records change or the beam goes.
  void GetJYRecord(AcArray<CJiaYeCommByZhu*>& out);
  int GetJYRecordCount() const { return static_cast<int>(jyRecords_.size()); }
  void AddJYRecord(const CJiaYeCommByZhu& record) { KxAssertWriteOpen(this, "CKxAcLiang::AddJYRecord"); jyRecords_.push_back(record); }
  // Re-attaches the records of column oldColumn to newColumn; nonzero when any was found.
  int SetJiaYeCommZhu(AcDbHandle oldColumn, AcDbHandle newColumn);
  // Removes the records of the column: all of them with all != 0, else the first; nonzero when
  // any was removed.
  int DelJiaYeComm(AcDbHandle column, int all);

  // Joint zones of high-strength concrete, in the order they were set. The beam keeps its own
  // copies: SetJD_HighTQD copies the records given (an empty list clears them); the getters
  // append new copies that the caller deletes. GetJD_HighTQDReplaceH is the form the calculation
  // reads: the same records, their length texts as they were set (the reader evaluates "h").
  // A beam in a drawing that is not open for write answers eNotOpenForWrite and keeps its zones.
  Acad::ErrorStatus SetJD_HighTQD(const AcArray<CJD_HighTQD*>& zones);
  void GetJD_HighTQD(AcArray<CJD_HighTQD*>& out) const;
  void GetJD_HighTQDReplaceH(AcArray<CJD_HighTQD*>& out) const { GetJD_HighTQD(out); }
  int GetJD_HighTQDCount() const { return static_cast<int>(jdZones_.size()); }
  // The plan stretch of the zone's bottom along the centre line: from the zone's mark point
  // (at its projection) the top and bottom lengths (expressions in this beam's height, "0.5h"
  // as "0.5*h") in the zone's direction, cut at the beam's ends.
  CGeBorder GetBottomBorder(const CJD_HighTQD& zone) const;
  // Marks of the interactive removal, by zone index: they live with the beam while it is in
  // memory and are never filed. Append (open for write) marks the zones of the indices that
  // exist; Clear drops every mark; Remove erases the marked zones and answers how many.
  Acad::ErrorStatus AppendJD_HighTQDSelected(const AcArray<int>& indices);
  Acad::ErrorStatus ClearJD_HighTQDSelected();
  int RemoveJD_HighTQDSelected();
  int GetJD_HighTQDSelectedCount() const { return static_cast<int>(jdSelected_.size()); }
  // The beam, then each joint zone as the stretch of the beam over its bottom border, in the
  // style "beam-jdzone" (KxAcLiang_JD.cpp).
  bool worldDraw(AcGiWorldDraw* wd) const override;

  // Type-name filters for selections; the caller frees the list with acutRelRb. All beam kinds.
  static int GetFilterForLiang(resbuf*& filter);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  void copyFieldsFrom(const AcDbObject& other) override;

 protected:
  // A one-item filter on a DXF type name.
  static int TypeFilter(const ACHAR* dxfName, resbuf*& filter);

 private:
  void setBit(int bit, int on) { KxAssertWriteOpen(this, "CKxAcLiang::setBit"); liangType_ = on ? (liangType_ | bit) : (liangType_ & ~bit); }
  double height_ = 0;
  bool bjm_ = false;
  int liangType_ = 0;
  bool xLiang_ = false;
  int recognise_ = 0;
  bool banZS_ = false;
  bool needDelDJ_ = true;
  double gongGao_ = 0;
  short xtEnds_ = 0;
  double xtStartH_ = 0, xtStartL_ = 0, xtEndH_ = 0, xtEndL_ = 0;
  int showInfo_ = 0;
  double textDist_ = 0;
  std::vector<CJiaYeCommByZhu> jyRecords_;
  std::vector<CJD_HighTQD> jdZones_;
  std::vector<int> jdSelected_;  // sorted zone indices
};
