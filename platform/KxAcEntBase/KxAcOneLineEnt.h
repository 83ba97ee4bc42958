// A line-type component entity of one segment (walls, beams, beam decorations): begin, end and
// bulge of its centre line, and its elevations. Elevation mode: 0 follows the component, 1 the
// bottom elevations are given, 2 the top elevations are given; both pairs are kept either way.
// The elevations live in the entity's elevation line (GetBGData), which also carries the
// inclined-plane state.
#pragma once
#include "KxAcEntBase/KxAcLineEnt.h"
#include "KxAcEntData/OdBGLine.h"
#include "KxCadBase/GeBorder.h"
#include "KxAcEntBase/WriteOpen.h"

class CKxAcOneLineEnt : public CKxAcLineEnt {
  ACRX_DECLARE_MEMBERS(CKxAcOneLineEnt)
 public:
  CKxAcOneLineEnt();
  CKxAcOneLineEnt(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge = 0);
  ~CKxAcOneLineEnt() override;

  AcGePoint3d GetBeginPoint() const { return getPointAt(0); }
  AcGePoint3d GetEndPoint() const { return getPointAt(1); }
  double GetBulge() const { return getBulgeAt(0); }
  void SetBulge(double bulge) { KxAssertWriteOpen(this, "CKxAcOneLineEnt::SetBulge"); setBulgeAt(0, bulge); }
  // Sets both ends anew and keeps the bulge.
  void Resign(const AcGePoint3d& begin, const AcGePoint3d& end);
  // The centre line as a border attached to this entity (null id outside a database), tags 0.
  CGeBorder GetBorder() const;
  bool GetPlanCentreLine(AcDbPolyline& out) const override;
  // Takes begin, end and bulge of the border; follow with InitOtherValue.
  void SetBorder(const CGeBorder& border);
  // Only vertices 0 and 1 exist.
  void setPointAt(int i, const AcGePoint3d& p) override;

  // Nonzero when the centre line is an arc (bulge not 0).
  int IsArc() const;
  // Nonzero when the given elevations differ between the ends (a sloped elevation line); 0 in
  // mode 0, where the component decides.
  int IsLean() const;
  // Arc data; on a straight centre line the centre is the middle, radius and angles 0.
  AcGePoint3d GetPointCenter() const;
  double GetRadius() const;
  // Angles of the arc from begin to end counter-clockwise (for a clockwise arc the end point's
  // angle comes first), in [0, 2pi).
  double GetStartAngle() const;
  double GetEndAngle() const;
  // The middle of the centre line (on the curve for an arc).
  AcGePoint3d GetCenterPt() const;
  double GetLength() const { return GetCenterLength(); }

  int GetBGMode() const { return bgLine_.GetMode(); }
  void SetBGMode(int mode) { KxAssertWriteOpen(this, "CKxAcOneLineEnt::SetBGMode"); bgLine_.SetMode(mode); }
  double GetStartDibg() const { return bgLine_.GetStartDibg(); }
  double GetEndDibg() const { return bgLine_.GetEndDibg(); }
  double GetStartDingbg() const { return bgLine_.GetStartDingbg(); }
  double GetEndDingbg() const { return bgLine_.GetEndDingbg(); }
  void SetDibg(double start, double end) { KxAssertWriteOpen(this, "CKxAcOneLineEnt::SetDibg"); bgLine_.SetDibg(start, end); }
  void SetDingbg(double start, double end) { KxAssertWriteOpen(this, "CKxAcOneLineEnt::SetDingbg"); bgLine_.SetDingbg(start, end); }
  // The elevation line, owned by the entity (never null); valid while the entity lives.
  OdBGLine* GetBGData() { return &bgLine_; }
  const OdBGLine* GetBGData() const { return &bgLine_; }

  // The text goes dist to the left of the centre line's middle.
  void InitTextPosition(double dist) override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  void copyFieldsFrom(const AcDbObject& other) override;

 private:
  OdBGLine bgLine_;
};
