// A single-line text entity: insertion point (the left end of the baseline), height, rotation
// of the baseline counter-clockwise from the x axis, width factor and the string. Its box is an
// estimate: each character 0.6 of the height wide (1.0 for CJK ideographs and full-width forms)
// times the width factor, from the baseline up one height. Picks and crossing boxes test that box.
#pragma once
#include <string>

#include "arx/db/Entity.h"

class AcDbText : public AcDbEntity {
  ACRX_DECLARE_MEMBERS(AcDbText)
 public:
  AcDbText();
  AcDbText(const AcGePoint3d& position, const ACHAR* text, double height = 2.5, double rotation = 0);
  ~AcDbText() override;

  AcGePoint3d position() const { return position_; }
  Acad::ErrorStatus setPosition(const AcGePoint3d& p);
  double height() const { return height_; }
  // eInvalidInput for a height that is not above 0.
  Acad::ErrorStatus setHeight(double h);
  double rotation() const { return rotation_; }
  Acad::ErrorStatus setRotation(double r);
  double widthFactor() const { return widthFactor_; }
  Acad::ErrorStatus setWidthFactor(double w);
  const ACHAR* textString() const { return text_.c_str(); }
  Acad::ErrorStatus setTextString(const ACHAR* text);
  // The four corners of the box, counter-clockwise from the insertion point.
  void getBoxCorners(AcGePoint3d corners[4]) const;

  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
  // Rotations, mirrors, uniform scales and moves; a mirror keeps the text readable (it only
  // turns the baseline).
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& m) override;
  bool hitTest(const AcGePoint3d& point, double aperture) const override;
  bool crossesBox(const AcDbExtents& box) const override;
  bool worldDraw(AcGiWorldDraw* wd) const override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  void copyFieldsFrom(const AcDbObject& other) override;

 private:
  AcGePoint3d position_;
  double height_ = 2.5, rotation_ = 0, widthFactor_ = 1;
  std::wstring text_;
};
