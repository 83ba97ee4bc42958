// One line of a floor's axis grid: a straight line from begin to end with its label (such as
// "1" or "A") drawn in a bubble beyond the chosen ends.
#pragma once
#include <string>

#include "arx/db/Entity.h"
#include "KxAcEntBase/WriteOpen.h"

class CKxAxisLine : public AcDbEntity {
  ACRX_DECLARE_MEMBERS(CKxAxisLine)
 public:
  // Bits of LabelEnds: where the label bubbles are drawn.
  enum { kLabelAtStart = 1, kLabelAtEnd = 2 };

  CKxAxisLine();
  CKxAxisLine(const AcGePoint3d& begin, const AcGePoint3d& end, const std::wstring& label);
  ~CKxAxisLine() override;

  AcGePoint3d GetBeginPoint() const { return begin_; }
  AcGePoint3d GetEndPoint() const { return end_; }
  void SetPoints(const AcGePoint3d& begin, const AcGePoint3d& end) { KxAssertWriteOpen(this, "CKxAxisLine::SetPoints"); begin_ = begin; end_ = end; }
  const std::wstring& GetLabel() const { return label_; }
  void SetLabel(const std::wstring& label) { KxAssertWriteOpen(this, "CKxAxisLine::SetLabel"); label_ = label; }
  int GetLabelEnds() const { return labelEnds_; }
  void SetLabelEnds(int ends) { KxAssertWriteOpen(this, "CKxAxisLine::SetLabelEnds"); labelEnds_ = ends & (kLabelAtStart | kLabelAtEnd); }
  double GetBubbleRadius() const { return bubbleRadius_; }
  void SetBubbleRadius(double r) { KxAssertWriteOpen(this, "CKxAxisLine::SetBubbleRadius"); bubbleRadius_ = r; }
  // Centre of the bubble beyond the start (atEnd false) or the end: one radius past the line.
  AcGePoint3d BubbleCentre(bool atEnd) const;

  // The line and its bubbles.
  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& m) override;
  // A pick hits within the aperture of the line or inside a bubble.
  bool hitTest(const AcGePoint3d& point, double aperture) const override;
  bool crossesBox(const AcDbExtents& box) const override;
  // Style "axis" for the line, "axis-bubble" for the bubbles, "axis-label" for the labels.
  bool worldDraw(AcGiWorldDraw* wd) const override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  void copyFieldsFrom(const AcDbObject& other) override;

 private:
  AcGePoint3d begin_, end_;
  std::wstring label_;
  int labelEnds_ = kLabelAtStart;
  double bubbleRadius_ = 400;
};
