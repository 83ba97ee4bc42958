// A column (component types 201-203): a dot entity with a rectangular outline.
#pragma once
#include "KxAcEntBase/KxAcDotEnt.h"

class CKxAcPole : public CKxAcDotEnt {
  ACRX_DECLARE_MEMBERS(CKxAcPole)
 public:
  CKxAcPole();
  // A column of b along dir and h across it, centred on the insertion point.
  CKxAcPole(const AcGePoint3d& insertPt, double b, double h, const AcGeVector3d& dir = AcGeVector3d(1, 0, 0));
  ~CKxAcPole() override;

  bool AcceptsComType(int type) const override { return type >= 201 && type <= 203; }
  // Nonzero for a column turned out of the drawing's axes (its own direction is not the x axis).
  int IsXZhu() const;
  AcGeVector3d GetVctDir() const { return GetDirection(); }
  std::string DrawStyle() const override { return "column"; }
};
