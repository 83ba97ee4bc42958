// The beam logic's property functions: copying a beam's section onto another, width and height,
// a component's default height, and the bands and outlines built around a beam's centre line.
#include <cmath>
#include <string>

#include "KxAcEntBase/KxAcLiang.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxLogicDataOpr/ComParmsSetParmName.h"
#include "KxCadBase/KxCommonGe.h"
#include "KxCadBase/KxPoly.h"
#include "KxLogicKernel/GeLineOpr.h"
#include "arx/db/Extents.h"
#include "arx/db/Polyline.h"
#include "KxProjectDb/ComponentsContainer.h"
#include "logic/BatchAnswers.h"
#include "logic/CompLogicLiang.h"
#include "mfc/Crt.h"

namespace {

using BeamOpen = TKxAcDbOpenAcTion<CKxAcLiang>;

// Half the width of a search band: wide enough to catch a wall or beam whose centre line runs
// within a usual wall thickness of the beam's.
constexpr double kSearchHalfWidth = 200;

// The section height of a component that has none.
constexpr double kDefaultComHeight = 100;

// Appends the band between the offsets `left` and `right` of the border (left > right: left is
// the side of positive distances), running begin -> end on the left and back on the right.
void appendBand(const CGeBorder& border, double left, double right, AcArray<AcGePoint3d>& points,
                AcArray<double>& bulges) {
  const AcGePoint3d b = border.GetPointBegin(), e = border.GetPointEnd();
  const double bulge = border.GetBulge();
  points.append(border.GetPtAtPerpDist(b, left));
  points.append(border.GetPtAtPerpDist(e, left));
  points.append(border.GetPtAtPerpDist(e, right));
  points.append(border.GetPtAtPerpDist(b, right));
  bulges.append(bulge);
  bulges.append(0);
  bulges.append(-bulge);
  bulges.append(0);
}

}  // namespace

int CCompLogicLiang::CopyLiangProp(AcDbObjectId dst, AcDbObjectId src) {
  int comId = -1, recognise = 0, sloped = 0, bjm = 0;
  double width = 0, height = 0, leftWidth = 0;
  std::wstring layer;
  {
    BeamOpen from(src, AcDb::kForRead, __FILE__, __LINE__);
    if (!from) return 0;
    comId = from->GetComId();
    width = from->GetWidth();
    height = from->GetHeight();
    leftWidth = from->GetLeftWidth();
    sloped = from->IsXLiang();
    bjm = from->IsBJM();
    layer = from->layer();
    recognise = from->IsRecognise();
  }  // closed here, so that a beam copied onto itself can be opened for write below

  {
    BeamOpen to(dst, AcDb::kForWrite, __FILE__, __LINE__);
    if (!to) return 0;
    // A class that refuses the component keeps its own section and layer: copying them onto a
    // beam that keeps its old component would leave it with another kind's size and layer and
    // no update to put them right.
    if (!to->SetComId(comId)) return 0;
    to->setWidth(width);
    to->SetHeight(height);
    to->SetLeftWidth(leftWidth);
    to->SetXLiang(sloped);
    to->SetBJM(bjm);
    to->setLayer(layer.c_str());
    to->SetRecognise(recognise);
  }

  // dst now names another component: its attached objects, size, name and text position follow
  // it (flags 15); what the update answers does not change the copy's result.
  UpdateFromDb(dst, 15, 0);
  return 1;
}

double CCompLogicLiang::GetWidth(AcDbObjectId id) {
  BeamOpen beam(id, AcDb::kForRead, __FILE__, __LINE__);
  return beam ? beam->GetWidth() : 0;
}

double CCompLogicLiang::GetHeight(AcDbObjectId id) {
  BeamOpen beam(id, AcDb::kForRead, __FILE__, __LINE__);
  return beam ? beam->GetHeight() : 0;
}

double CCompLogicLiang::GetComHeight(int comId) {
  CString text;
  if (!BatchAnswers::GetComAttribute(comId, CComParmsSet_ParmName::Vector_ParmType,
                                             CComParmsSet_ParmName::Length, text))
    return kDefaultComHeight;
  return _wtof(text.GetString());
}

int CCompLogicLiang::GetSearchBand(AcDbObjectId id, AcArray<AcGePoint3d>& points, AcArray<double>& bulges) {
  CGeBorder border = CGeLineOpr::CreateBorder(id);
  if (border.IsNull()) return 0;
  appendBand(border, kSearchHalfWidth, -kSearchHalfWidth, points, bulges);
  return 1;
}

int CCompLogicLiang::GetSearchBandBox(const CGeBorder& border, AcDbExtents& box) {
  if (border.IsNull()) return 0;
  const AcGePoint3d b = border.GetPointBegin(), e = border.GetPointEnd();
  const double dx = e.x - b.x, dy = e.y - b.y, dd = dx * dx + dy * dy;
  if (border.GetBulge() == 0 && std::isfinite(b.x) && std::isfinite(b.y) && std::isfinite(dd) && dd > 0) {
    // A straight band is the box of its four corners. Each corner is the point of the chord at
    // parameter 0 or 1 (begin + (end - begin) * t, so the end's is begin + (end - begin)) moved
    // by the distance along the chord's left normal, the arithmetic of GetPtAtPerpDist: the
    // values agree with the polyline's to the last bit, only a zero may differ in sign.
    const double len = AcGeVector3d(dx, dy, 0).length(), ux = dx / len, uy = dy / len;
    const double ex = b.x + dx, ey = b.y + dy;
    AcDbExtents out;
    out.addPoint(AcGePoint3d(b.x - uy * kSearchHalfWidth, b.y + ux * kSearchHalfWidth, 0));
    out.addPoint(AcGePoint3d(ex - uy * kSearchHalfWidth, ey + ux * kSearchHalfWidth, 0));
    out.addPoint(AcGePoint3d(ex - uy * -kSearchHalfWidth, ey + ux * -kSearchHalfWidth, 0));
    out.addPoint(AcGePoint3d(b.x - uy * -kSearchHalfWidth, b.y + ux * -kSearchHalfWidth, 0));
    box = out;
    return 1;
  }
  // An arc (or a bulge too small to make one): the band's polyline itself, whose arcs reach out
  // past their ends.
  AcArray<AcGePoint3d> points;
  AcArray<double> bulges;
  appendBand(border, kSearchHalfWidth, -kSearchHalfWidth, points, bulges);
  AcArray<AcGePoint2d> flat;
  kxcommon::Change3DptsTo2D(points, flat);
  AcDbPolyline band;
  AcDbExtents out;
  if (!KxPoly::AssignPoly(flat, bulges, band) || band.getGeomExtents(out) != Acad::eOk) return 0;
  box = out;
  return 1;
}

int CCompLogicLiang::GetMidSearchBand(AcDbObjectId id, AcArray<AcGePoint3d>& points, AcArray<double>& bulges) {
  CGeBorder border = CGeLineOpr::CreateBorder(id);
  if (border.IsNull()) return 0;
  return GetMidSearchBand(border, points, bulges);
}

int CCompLogicLiang::GetMidSearchBand(const CGeBorder& border, AcArray<AcGePoint3d>& points, AcArray<double>& bulges) {
  CGeBorder middle = border;
  middle.ResignInTrack(border.GetPointAtParam(0.25), border.GetPointAtParam(0.75));
  appendBand(middle, kSearchHalfWidth, -kSearchHalfWidth, points, bulges);
  return 1;
}

int CCompLogicLiang::GetLiangOutline(AcDbObjectId id, AcArray<AcGePoint3d>& points, AcArray<double>& bulges) {
  double left = 0, width = 0;
  {
    BeamOpen beam(id, AcDb::kForRead, __FILE__, __LINE__);
    if (!beam) return 0;
    left = beam->GetLeftWidth();
    width = beam->GetWidth();
  }
  CGeBorder border = CGeLineOpr::CreateBorder(id);
  if (border.IsNull()) return 0;
  points.setLogicalLength(0);
  bulges.setLogicalLength(0);
  appendBand(border, left, left - width, points, bulges);
  return 1;
}
