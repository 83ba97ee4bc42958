// Geometric routines of the beam record: the span-cantilever flags, the vertical arc of an
// arched beam, the rectangular section, the bottom ends of a section, and small sorts.
#include <cmath>
#include <memory>

#include "KxAcEntBase/KxAcLiangZZ.h"
#include "KxAcEntBase/KxAcPole.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxFunEnt.h"
#include "KxBaseClass/KxCommon.h"
#include "KxCadBase/Kx3DOpr.h"
#include "KxCadBase/KxCommonGe.h"
#include "KxCadBase/KxPoly.h"
#include "KxCadBase/KxGeFun.h"
#include "KxLogicKernel/GeLineOpr.h"
#include "KxProjectDb/ComponentsContainer.h"
#include "KxLogicKernel/YvPubFun.h"
#include "KxWuboProjectArx/GroupFun.h"
#include "arx/db/Polyline.h"
#include "arx/ge/Curve3d.h"
#include "kernel/TransportLiangProp.h"

// Works out the shapes and flags that go into a beam's record: cantilever ends within a span
// group, the arc of an arched beam, a rectangular section outline, and the bottom ends and height
// of a section. The routines keep no state in the object; results come back through reference
// parameters or return values. The free helpers at the end serve them: the cantilever test strips
// span entities with one, and the search for bottom ends relies on another to sort vertices by
// height.
void CTransportLiangProp::GetXTEnds(AcDbObjectId id, int& start, int& end) {
  start = end = 0;
  AcDbObjectId group;
  AcArray<AcDbObjectId> members;
  if (!GroupFun::GetGroup(id, group, members)) return;
  AcArray<AcDbObjectId> spans;
  YvPubFun::GetObjsOfClass(members, CKxAcLiangZZ::desc(), spans);
  if (spans.length() != 1) return;
  // This must come before the borders are built: borders, closest points and members share one
  // index, which is later compared with the beam's own.
  RemoveIdsOf(members, spans);
  AcArray<CGeBorder> borders;
  for (const AcDbObjectId& m : members) borders.append(CGeLineOpr::CreateBorder(m));
  AcGePoint3d first(0, 0, 0), last(0, 0, 0);
  int kind = 0;
  {
    TKxAcDbOpenAcTion<CKxAcLiangZZ> zz(spans[0], AcDb::kForRead, __FILE__, __LINE__);
    if (!zz) return;
    if (zz->GetKuaCount() > 0) {
      first = zz->GetKua(0)->GetBeginPoint();
      last = zz->GetKua(zz->GetKuaCount() - 1)->GetEndPoint();
    }
    kind = zz->GetXTLX();
  }
  const int self = members.find(id);
  if (self < 0) return;
  auto nearestIs = [&](const AcGePoint3d& p) {
    AcArray<AcGePoint3d> closest;
    for (const CGeBorder& b : borders) closest.append(b.GetClosestPoint(p));
    return KxGeFun::GetClosestPoint(closest, p) == self;
  };
  // Bit 1 of the kind stands for a start cantilever and bit 2 for an end one, so 3 tests both. The
  // flag is set only if this beam's border is the nearest of all members to that end of the spans.
  if ((kind & 1) && nearestIs(first)) start = 1;
  if ((kind & 2) && nearestIs(last)) end = 1;
}

int CTransportLiangProp::GetGLiangArc(AcGePoint3d s, AcGePoint3d e, double rise, double& bulge, AcGeVector3d& normal,
                                      AcGeVector3d& startDir) {
  const AcGeVector3d d = e - s;
  const double a = std::hypot(d.x, d.y), h = d.z;
  // No rise, or ends on one plumb line, give no vertical arc (and would divide by zero below).
  if (kxcommon::CompareDbl(rise, 0) <= 0 || kxcommon::CompareDbl(a, 0) == 0) return 0;
  double c = 0, y = 0;
  // The arc is solved in a vertical plane with the start at (0, 0) and the end at (a, h); (c, y)
  // is the circle's centre. For a = 8, h = 0 and rise = 2, c = 4 and y = 1 - 64 / 16 = -3, so the
  // radius is 5 and the top lies at 2.
  if (h == 0) {
    c = a / 2;
    y = rise / 2 - a * a / (8 * rise);
  } else {
    // The end lies h above the start; the slope k keeps its sign so that the end of a falling
    // beam lies on the circle too.
    const double k = h / a;
    // The quadratic joins two conditions: the centre is equally far from both ends, and the
    // circle's top is at rise. With a = 7, h = 1 and rise = 2 it reduces to c * c - 28c + 96 = 0,
    // with roots 4 and 24.
    CArray<double> roots;
    if (!kxcommon::GetEquationResult(k, -2 * rise, k * (rise * h - rise * rise) + a * rise, roots)) return 0;
    bool found = false;
    // The highest point lies straight above the centre, so a root counts only if it falls between
    // the ends. Of 4 and 24 with a = 7, 4 is taken, and y becomes 0.5 - 0.5 * 7 = -3.
    for (INT_PTR i = 0; i < roots.GetSize() && !found; ++i)
      if (roots[i] > 0 && roots[i] <= a) {
        c = roots[i];
        found = true;
      }
    if (!found) return 0;
    y = h / 2 + (a / 2 - c) / k;
  }
  const AcGeVector3d sv(-c, -y, 0), ev(a - c, h - y, 0);
  // Radii on one line, as in a half circle, have no usable cross product, so another reference
  // vector stands in for it.
  const AcGeVector3d ref = KxFun::ent::IsVectorSameLine(sv, ev, 0.0015) ? ev.crossProduct(AcGeVector3d::kZAxis) : ev.crossProduct(sv);
  const double theta = ev.angleTo(sv, ref);
  normal = AcGeVector3d(d.x, d.y, 0);
  normal.rotateBy(M_PI / 2, AcGeVector3d::kZAxis);
  // A bulge is the tangent of a quarter of the arc's angle. In the level example the radii (-4, 3)
  // and (4, 3) enclose about 106.26 degrees, which gives 0.5, the same as rise over half the
  // chord.
  bulge = std::tan(theta / 4);
  // The start runs square to its radius sv; with the start on the circle for either sense of h
  // (above), that holds for a falling beam too.
  const double phi = sv.angleTo(AcGeVector3d::kXAxis, -AcGeVector3d::kZAxis) - M_PI / 2;
  startDir = AcGeVector3d(d.x, d.y, 0);
  // In the level example phi is about 143.13 - 90 = 53.13 degrees, and turning about the reversed
  // normal tilts the direction upwards.
  startDir.rotateBy(phi, -normal);
  return 1;
}

AcDbPolyline* CTransportLiangProp::GetRectSection(int comType, AcGePoint3d s, AcGePoint3d, double height, double width,
                                                  AcGeVector3d left, AcGeVector3d startDir) {
  const AcGePoint3d p1 = s + left * (width / 2), p2 = s - left * (width / 2);
  const AcGeVector3d up = startDir.crossProduct(left).normal();
  AcArray<AcGePoint3d> pts;
  // For these types the path runs along the bottom face and the section stands on it; for the
  // others it runs along the top and the section hangs below. On a level path at 3000 with height
  // 500 that means 3000 to 3500 against 2500 to 3000. Both branches list the bottom edge first.
  if (comType == 104 || comType == 106 || comType == 107 || comType == 113) {
    pts.append(p1);
    pts.append(p2);
    pts.append(p2 + up * height);
    pts.append(p1 + up * height);
  } else {
    pts.append(p1 - up * height);
    pts.append(p2 - up * height);
    pts.append(p2);
    pts.append(p1);
  }
  AcArray<double> bulges;
  for (int i = 0; i < 4; ++i) bulges.append(0.0);
  return Kx3DOpr::CreatePolyline(pts, bulges, startDir, 1);
}

int CTransportLiangProp::GetProfileEnds(const AcDbPolyline* outline, AcGeVector3d dir, const AcGeCurve3d& line, AcGePoint3d& first,
                                        AcGePoint3d& last) {
  if (!outline || outline->numVerts() == 0) return 0;
  AcArray<AcGePoint3d> pts;
  AcArray<double> zs;
  for (unsigned int i = 0; i < outline->numVerts(); ++i) {
    AcGePoint3d p;
    outline->getPointAt(i, p);
    pts.append(p);
    zs.append(p.z);
  }
  SortValuesWithPoints(zs, pts);
  // After the sort zs[0] is the lowest level. Only pts shrinks, and going from the end keeps the
  // indexes still to be visited matched with zs.
  for (int i = pts.length() - 1; i >= 0; --i)
    if (kxcommon::CompareDbl(zs[i], zs[0]) != 0) pts.removeAt(i);
  if (pts.length() < 2) return 0;
  KxFun::ent::SortPoints(pts, -dir);
  first = line.closestPointTo(pts[0]);
  last = line.closestPointTo(pts[pts.length() - 1]);
  return 1;
}

int CTransportLiangProp::ShiftValues(int useHighest, double target, AcArray<CSectioninfo>& sections, double& shift) {
  if (sections.isEmpty()) return 0;
  // This is a reference, so the first section's own vertices are moved; later sections keep their
  // heights.
  AcArray<AcGePoint3d>& pts = sections[0].vertices;
  if (pts.isEmpty()) {
    shift = 0;
    return 1;
  }
  double extreme = pts[0].z;
  for (int i = 1; i < pts.length(); ++i) extreme = useHighest ? std::max(extreme, pts[i].z) : std::min(extreme, pts[i].z);
  // With the lowest vertex at 2500 and a target of 3000 the shift is 500, and a vertex at 3000
  // ends at 3500.
  shift = target - extreme;
  for (int i = 0; i < pts.length(); ++i) pts[i].z += shift;
  return 1;
}

CGeBorder CTransportLiangProp::CreatePositiveBorder(AcDbObjectId id) {
  CGeBorder border = CGeLineOpr::CreateBorder(id);
  const AcGeVector3d centre = border.GetVectorLCent();
  if (!centre.isEqualTo(PositiveVector(centre, M_PI / 6))) border.Reverse();
  return border;
}

AcGeVector3d CTransportLiangProp::PositiveVector(const AcGeVector3d& v, double tol) { return kxcommon::GetPositiveVector(v, tol); }

int CTransportLiangProp::GetSideOfBorder(const CGeBorder& border, const AcGePoint3d& pt, int& side) {
  const AcGePoint3d on = border.GetClosestPoint(pt);
  const AcGeVector3d offset = on - pt;
  // The angle is measured clockwise seen from above. For a border along +X, a point to its right
  // gives 90 degrees and side 1; one to its left gives 270 degrees and side 0.
  side = offset.angleTo(border.GetTanVct(on), -AcGeVector3d::kZAxis) <= M_PI ? 1 : 0;
  return 1;
}

int CTransportLiangProp::GetObjsAtPoint(const AcArray<AcDbObjectId>& ids, const AcGePoint3d& pt, AcArray<AcDbObjectId>& out) {
  // A point less than a drawing unit off an outline counts as on it.
  constexpr double kNearTol = 1.0;
  int any = 0;
  for (const AcDbObjectId& id : ids) {
    AcDbPolyline outline;
    if (!YvPubFun::GetBound(id, outline)) continue;
    if (KxPoly::IsPtOut(outline, pt, kNearTol) == 0) {  // inside, or near the outline
      out.append(id);
      any = 1;
    }
  }
  return any;
}

int CTransportLiangProp::GetVectorZhuInRegion(AcDbObjectId id, AcArray<AcDbObjectId>& out) {
  AcDbPolyline region;
  AcDbDatabase* db = KxFun::ent::GetDbFromId(id);
  if (!db || !YvPubFun::GetBound(id, region)) return 0;
  // Only the entities near the region come into question: the index answers them.
  AcArray<AcDbObjectId> near, columns, inside;
  YvPubFun::GetObjInPerhaps(db, region, near);
  for (const AcDbObjectId& c : near) {
    TKxAcDbOpenAcTion<CKxAcPole> pole(c, AcDb::kForRead, __FILE__, __LINE__);
    if (pole) columns.append(c);
  }
  // The index gave only candidates; this call does the actual test against the outline, on columns
  // alone.
  YvPubFun::GetObjIn(id, columns, inside);
  int any = 0;
  for (const AcDbObjectId& c : inside) {
    int comId = -1;
    {
      TKxAcDbOpenAcTion<CKxAcPole> pole(c, AcDb::kForRead, __FILE__, __LINE__);
      if (!pole) continue;
      comId = pole->GetComId();
    }
    if (CComponentsContainer::CheckVectorMode_Zhu(comId) == 1) {
      out.append(c);
      any = 1;
    }
  }
  return any;
}

void RemoveIdsOf(AcArray<AcDbObjectId>& ids, const AcArray<AcDbObjectId>& remove) {
  // Scanning from the end means a removal does not shift entries still to be checked, and repeated
  // ids all go.
  for (int i = ids.length() - 1; i >= 0; --i)
    if (remove.contains(ids[i])) ids.removeAt(i);
}

void SortDoubleArray(CArray<double>& values) {
  const INT_PTR n = values.GetSize();
  // Each pass carries the largest remaining value to the end, so the inner range shrinks by one.
  // Lists of none or one are left alone.
  for (INT_PTR i = 0; i + 1 < n; ++i)
    for (INT_PTR j = 0; j + 1 < n - i; ++j)
      if (values[j] > values[j + 1]) {
        const double t = values[j];
        values[j] = values[j + 1];
        values[j + 1] = t;
      }
}

void SortValuesWithPoints(AcArray<double>& values, AcArray<AcGePoint3d>& points) {
  const int n = values.length();
  for (int i = 0; i + 1 < n; ++i)
    for (int j = 0; j + 1 < n - i; ++j)
      if (values[j] > values[j + 1]) {
        std::swap(values[j], values[j + 1]);
        // Points beyond the shorter array are not touched, so the pairing holds only if both
        // arrays have the same length.
        if (j + 1 < points.length()) std::swap(points[j], points[j + 1]);
      }
}
