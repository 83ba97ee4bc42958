// Borders and points against a closed outline.
#include "KxCadBase/GeArea.h"

#include "KxCadBase/GeBorder.h"
#include "KxCadBase/GeosShape.h"
#include "KxCadBase/KxPoly.h"

// Keeps a closed copy of an outline together with a shape built from it: border crossings are
// found on the curve, inside tests also use the shape. ResignFrom replaces both, which keeps them
// in step, and sets the flag that the tests check first.
int CGeArea::ResignFrom(const AcDbPolyline& outline) {
  AcArray<AcGePoint3d> pts;
  AcArray<double> bulges;
  KxPoly::GetPlPtAndBugle(outline, pts, bulges);
  bool arcs = false;
  for (int i = 0; i < bulges.length(); ++i) arcs = arcs || bulges[i] != 0;
  outline_.reset(false, 0);
  for (int i = 0; i < pts.length(); ++i)
    outline_.addVertexAt(static_cast<unsigned>(i), AcGePoint2d(pts[i].x, pts[i].y), i < bulges.length() ? bulges[i] : 0);
  outline_.setClosed(true);
  empty_ = pts.length() < 2 || (pts.length() < 3 && !arcs);
  shape_ = std::make_shared<const CGeosShape>(KxPoly::AreaShape(outline_));
  return empty_ ? 0 : 1;
}

void CGeArea::GetPoly(AcDbPolyline& out) const {
  AcArray<AcGePoint3d> pts;
  AcArray<double> bulges;
  KxPoly::GetPlPtAndBugle(outline_, pts, bulges);
  out.reset(false, 0);
  KxPoly::ResetPlPtAndBugle(out, pts, bulges);
  out.setClosed(true);
}

int CGeArea::IntersectWith(const CGeBorder& border, int& count, AcArray<AcGePoint3d>& pts, double tol) const {
  count = 0;
  if (empty_) return 0;
  // Collected apart from pts, which may already hold points: the border's own call would drop
  // crossings near those and count them all together.
  AcArray<AcGePoint3d> found;
  border.IntersectWith(outline_, found, tol);
  for (int i = 0; i < found.length(); ++i) pts.append(found[i]);
  count = found.length();
  return count;
}

int CGeArea::IsBorderIn(const CGeBorder& border, double tol) const {
  if (empty_) return 0;
  for (int i = 0; i <= 10; ++i)
    if (KxPoly::IsPtOut(outline_, *shape_, border.GetPointAtParam(i / 10.0), tol)) return 0;
  return 1;
}

int CGeArea::IsPtOn(const AcGePoint3d& pt, int& index, double tol) const {
  if (empty_) return 0;
  // A miss still overwrites index, with a negative value; an empty area leaves it alone.
  index = KxPoly::GetPtIndex(outline_, pt, tol);
  return index >= 0 ? 1 : 0;
}
