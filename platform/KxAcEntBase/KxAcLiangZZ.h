// The span entity of a multi-span beam group: the spans of the whole beam in order along it
// (CKxAcLiangKua records), one span width, and the cantilever kind of the group (bit 1 at the
// start, bit 2 at the end). It lies on the layer "LIANGZZ"; its outline is the band of the span
// width (centred) along each span, and it draws the span lines.
//
// Order of spans: span 0 begins at the first support and span i + 1 begins where span i ends, up
// to the last support; the first support is the end of the beam where the spans were begun, so
// a beam drawn right to left has its first span at the right. Nothing reorders them: a split
// keeps the order in both parts (first from the first support up to the point), the span data
// set has one row per span in that order, and the "start" of the cantilever kind is the first
// support. Whoever walks the beams of the group in another order (a border chain along a fixed
// direction) takes the direction of the spans from the first support.
#pragma once
#include <vector>

#include "KxAcEntBase/KxAcEntity.h"
#include "KxAcEntBase/KxAcLiangKua.h"
#include "arx/AcArray.h"
#include "KxAcEntBase/WriteOpen.h"

class NDataModelDataSet;

class CKxAcLiangZZ : public CKxAcEntity {
  ACRX_DECLARE_MEMBERS(CKxAcLiangZZ)
 public:
  static constexpr const ACHAR* kLayerName = L"LIANGZZ";
  // How far from the spans a point of BreakKuaInfo may lie, and how near a span end it counts
  // as that end (drawing units): below any beam width, above rounding of stored coordinates.
  static constexpr double kOnSpanTol = 1.0;

  // A new span entity has no spans and is on the layer "LIANGZZ".
  CKxAcLiangZZ();
  ~CKxAcLiangZZ() override;

  // The component types of beams (those with a beam class).
  bool AcceptsComType(int type) const override;

  int GetKuaCount() const { return static_cast<int>(spans_.size()); }
  // Span i (0 ... count - 1 along the beam), owned by the entity; null outside that range.
  CKxAcLiangKua* GetKua(int i);
  const CKxAcLiangKua* GetKua(int i) const;
  void AddKua(const CKxAcLiangKua& kua) { KxAssertWriteOpen(this, "CKxAcLiangZZ::AddKua"); spans_.push_back(kua); }
  void RemoveAllKua() { KxAssertWriteOpen(this, "CKxAcLiangZZ::RemoveAllKua"); spans_.clear(); }

  double GetKuaWidth() const { return width_; }
  void SetKuaWidth(double width) { KxAssertWriteOpen(this, "CKxAcLiangZZ::SetKuaWidth"); width_ = width; }
  int GetXTLX() const { return xtlx_; }
  void SetXTLX(int kind) { KxAssertWriteOpen(this, "CKxAcLiangZZ::SetXTLX"); xtlx_ = kind; }

  // The supports: the begin of the first span, then the end of every span (count + 1 points;
  // none without spans). out is replaced.
  void GetZZPoint(AcArray<AcGePoint3d>& out) const;

  // Splits at a point of the spans into two new span entities outside any database, which the
  // caller owns: first up to the point, rest after it, each a copy of this one (component,
  // texts, layer, width) with its share of the spans; first keeps the start cantilever bit and
  // rest the end bit. At a support the spans are shared out whole (shared = 0); inside a span
  // that span is cut at the point and both halves keep its texts (shared = 1: the last span of
  // first and the first of rest are one row). 0, with nothing made, when the point is farther
  // than kOnSpanTol from every span or at the first or last support.
  int BreakKuaInfo(const AcGePoint3d& pt, CKxAcLiangZZ*& first, CKxAcLiangZZ*& rest, int& shared) const;

  // The span data set: one row per span in span order, its fields the span's keyed texts; the
  // caller owns it. Null without spans.
  NDataModelDataSet* CreateDataSetFromExData() const;
  // A new set (caller owns) with copies of the rows at positions firstRow ... lastRow, counted
  // from 0; null for a null set, an empty or reversed range, or one outside the set.
  static NDataModelDataSet* GetSubExData(const NDataModelDataSet* set, int firstRow, int lastRow);
  // The field under which a data set row keeps its cantilever side: 1 start, 2 end, 0 none.
  static constexpr const wchar_t* kXTField = L"xt";
  // Gives the first row the start bit of xtType and the last row the end bit (one row: both),
  // every other row 0. Nothing for a null or empty set.
  static void RefreshXTSide(NDataModelDataSet* set, int xtType);

  std::vector<std::vector<AcGePoint3d>> GetOutlines() const override;
  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
  std::string DrawStyle() const override { return "beam-span"; }
  // The span lines (arcs followed within kxplan::kChordError) and the texts.
  bool worldDraw(AcGiWorldDraw* wd) const override;
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& m) override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  void copyFieldsFrom(const AcDbObject& other) override;

 private:
  std::vector<CKxAcLiangKua> spans_;
  double width_ = 0;
  int xtlx_ = 0;
};
