// A dot entity with an outline of its own (a haunch at a column): plan vertices with bulges
// around its insertion point. Until an outline is set it has the rectangle of a dot entity.
#pragma once
#include <vector>

#include "KxAcEntBase/KxAcDotEnt.h"

class CKxAcDotPolyEnt : public CKxAcDotEnt {
  ACRX_DECLARE_MEMBERS(CKxAcDotPolyEnt)
 public:
  CKxAcDotPolyEnt();
  ~CKxAcDotPolyEnt() override;

  // Takes the outline's plan vertices and bulges (in world plan coordinates, closed whether or
  // not the polyline says so) and the insertion point. An outline of fewer than three vertices
  // clears the own outline.
  void SetJmActual(const AcDbPolyline& outline, const AcGePoint3d& insertPt);
  bool HasOwnOutline() const { return pts_.size() >= 3; }

  std::vector<std::vector<AcGePoint3d>> GetOutlines() const override;
  // The own outline with its arcs, else the rectangle.
  int GetBound(AcDbPolyline& bound) const override;
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& m) override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  void copyFieldsFrom(const AcDbObject& other) override;

 private:
  std::vector<AcGePoint3d> pts_;  // plan, z = 0
  std::vector<double> bulges_;    // one per vertex (segment i runs to vertex i + 1)
};
