// The side-haunch generator's corner lines: a chamfer across an inner corner (90 degrees), a
// widening along the side of a through beam (180 degrees) and a line around the outer side of
// an L corner (270 degrees). Each line runs from one beam's side face around the column to the
// other beam's side face.
#include <algorithm>
#include <cmath>

#include "KxAcEntData/KxOdPLine.h"
#include "KxCadBase/GeosShape.h"
#include "KxCadBase/KxPoly.h"
#include "KxLogicKernel/YvPubFun.h"
#include "arx/db/Polyline.h"
#include "generation/SideJiaYeLogic.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
const AcGeVector3d kZ(0, 0, 1);
// A cutting line is long enough to meet any face of the beams at a column.
constexpr double kCutReach = 50000.0;
// A corner point closer than this to a beam's outline counts as inside it.
constexpr double kInsideTol = 1.0;
// Crossings of a cutting line with a face.
constexpr double kMeetTol = 1.0;

AcGeVector3d LeftNormal(const AcGeVector3d& d) { return AcGeVector3d(-d.y, d.x, 0); }
AcGeVector3d RightNormal(const AcGeVector3d& d) { return AcGeVector3d(d.y, -d.x, 0); }
AcGeVector3d Rotated(AcGeVector3d v, double angle, const AcGeVector3d& axis) { return v.rotateBy(angle, axis).normal(); }
AcGePoint3d Plan(const AcGePoint3d& p) { return AcGePoint3d(p.x, p.y, 0); }

// The side face of a beam: its side border moved sideways by half the beam width. The width is
// a whole number; half of an odd width keeps its half unit, so the face lies on the beam's edge.
CGeBorder Face(const CGeBorder& side, double direction) {
  CGeBorder face = side;
  face.MoveByZoom(side.GetLeftVector() * direction, side.GetTag1() / 2.0);
  return face;
}

CGeBorder CutLine(const AcGePoint3d& p, const AcGeVector3d& r) {
  CGeBorder cut(Plan(p), Plan(p) + r * 10.0);
  cut.ExtendDist(kCutReach, 0);
  cut.ExtendDist(kCutReach, 1);
  return cut;
}

bool Meet(const CGeBorder& face, const CGeBorder& cut, AcGePoint3d& x) {
  AcArray<AcGePoint3d> pts;
  if (face.IntersectWith(cut, pts, kMeetTol) == 0) return false;
  x = Plan(pts[0]);
  return true;
}

// The outlines of the two beams the borders belong to, with their areas made once for the
// point tests.
struct BeamOutlines {
  AcDbPolyline a, b;
  CGeosShape areaA, areaB;
  bool haveA = false, haveB = false;
  BeamOutlines(const CGeBorder& ba, const CGeBorder& bb) {
    haveA = YvPubFun::GetBound(ba.GetAttachObj(), a) != 0;
    haveB = YvPubFun::GetBound(bb.GetAttachObj(), b) != 0;
    if (haveA) areaA = KxPoly::AreaShape(a);
    if (haveB) areaB = KxPoly::AreaShape(b);
  }
  // Inside either outline, the boundary counting as inside.
  bool Holds(const AcGePoint3d& p) const { return (haveA && areaA.Covers(p)) || (haveB && areaB.Covers(p)); }
  // Within kInsideTol of either outline or inside it.
  bool Near(const AcGePoint3d& p) const {
    return (haveA && KxPoly::IsPtOut(a, areaA, p, kInsideTol) == 0) || (haveB && KxPoly::IsPtOut(b, areaB, p, kInsideTol) == 0);
  }
};

// Whether the vertex lies in the sector of angle s that runs from da to db about +Z.
bool InSector(const AcGePoint3d& c, const AcGePoint3d& v, const AcGeVector3d& da, const AcGeVector3d& db, double s) {
  const AcGeVector3d dv = (Plan(v) - Plan(c)).normal();
  if (dv.isZeroLength()) return false;
  const double alpha = da.angleTo(dv, kZ), beta = dv.angleTo(db, kZ);
  return std::fabs(std::fabs(alpha) + std::fabs(beta) - s) < 2 * CSideJiaYeLogic::kAngleTol;
}

void AppendLine(std::initializer_list<AcGePoint3d> pts, const CGeBorder& a, const CGeBorder& b, CArray<KxOdPLine*>& lines,
                AcArray<int>& widths) {
  KxOdPLine* line = new KxOdPLine();
  for (const AcGePoint3d& p : pts) line->AppendVertex(AcGePoint2d(p.x, p.y));
  lines.Add(line);
  widths.append(a.GetTag1());
  widths.append(b.GetTag1());
}

AcGePoint3d Vertex(const AcDbPolyline& outline, unsigned i) {
  AcGePoint3d v;
  outline.getPointAt(i, v);
  return Plan(v);
}

}  // namespace

int CSideJiaYeLogic::MakeLinesAt90(CGeBorder a, CGeBorder b, const AcDbPolyline& outline, CArray<KxOdPLine*>& lines, AcArray<int>& widths) {
  const AcGeVector3d da = a.GetVectorBegin().normal(), db = b.GetVectorBegin().normal();
  const BeamOutlines beams(a, b);
  for (unsigned i = 0; i < outline.numVerts(); ++i) {
    const AcGePoint3d v = Vertex(outline, i);
    if (!InSector(m_ptInsert, v, da, db, kPi / 2)) continue;
    const AcGeVector3d m = (da + db).normal();
    const AcGePoint3d p = v + m * m_dCorner;
    if (beams.Holds(p)) continue;
    const CGeBorder cut = CutLine(p, LeftNormal(m));
    AcGePoint3d x1, x2;
    if (Meet(Face(a, 1), cut, x1) && Meet(Face(b, -1), cut, x2)) AppendLine({x1, x2}, a, b, lines, widths);
    break;
  }
  return 1;
}

int CSideJiaYeLogic::MakeLinesAt180(CGeBorder a, CGeBorder b, const AcDbPolyline& outline, CArray<KxOdPLine*>& lines, AcArray<int>& widths) {
  if (m_nForm == kFormT2) return 0;
  const AcGeVector3d da = a.GetVectorBegin().normal(), db = b.GetVectorBegin().normal();
  int j1 = -1, j2 = -1;
  for (unsigned i = 0; i < outline.numVerts(); ++i)
    if (InSector(m_ptInsert, Vertex(outline, i), da, db, kPi)) {
      if (j1 < 0) j1 = static_cast<int>(i);
      j2 = static_cast<int>(i);
    }
  // The column side along the beam needs a vertex at each end.
  if (j1 < 0 || j1 == j2) return 0;
  AcGePoint3d v1 = Vertex(outline, static_cast<unsigned>(j1)), v2 = Vertex(outline, static_cast<unsigned>(j2));
  if (j2 - j1 != 1) std::swap(v1, v2);
  const BeamOutlines beams(a, b);
  const double along = m_nForm == kFormT1 ? m_dSize[0] : m_dSize[2];
  const AcGePoint3d p1 = v1 + da * along + LeftNormal(da) * m_dSize[1];
  if (beams.Near(p1)) return 0;
  const CGeBorder l1 = CutLine(p1, Rotated(da, kPi / 4, AcGeVector3d(0, 0, -1)));
  const AcGePoint3d p2 = v2 + db * m_dSize[0] + RightNormal(db) * m_dSize[1];
  if (beams.Near(p2)) return 0;
  const CGeBorder l2 = CutLine(p2, Rotated(db, kPi / 4, kZ));
  AcGePoint3d x1, x2;
  if (Meet(Face(a, 1), l1, x1) && Meet(Face(b, -1), l2, x2)) AppendLine({x1, p1, p2, x2}, a, b, lines, widths);
  return 1;
}

int CSideJiaYeLogic::MakeLinesAt270(CGeBorder a, CGeBorder b, const AcDbPolyline& outline, CArray<KxOdPLine*>& lines, AcArray<int>& widths) {
  const AcGeVector3d da = a.GetVectorBegin().normal(), db = b.GetVectorBegin().normal();
  const int n = static_cast<int>(outline.numVerts());
  if (n < 3) return 0;
  int k = -1;
  for (int i = 0; i < n && k < 0; ++i)
    if (!InSector(m_ptInsert, Vertex(outline, static_cast<unsigned>(i)), da, db, 3 * kPi / 2)) k = i;
  // The three vertices after the inner corner, taken round the outline's own vertex count.
  auto q = [&](int step) { return Vertex(outline, static_cast<unsigned>(((k + step) % n + n) % n)); };
  const BeamOutlines beams(a, b);
  const AcGePoint3d p1 = q(1) + da * m_dSize[3] + LeftNormal(da) * m_dSize[0];
  if (beams.Holds(p1)) return 0;
  const CGeBorder l1 = CutLine(p1, Rotated(da, kPi / 4, AcGeVector3d(0, 0, -1)));
  const AcGePoint3d p2 = q(2) - da * m_dSize[4] - db * m_dSize[0];
  if (beams.Holds(p2)) return 0;
  const AcGePoint3d p3 = q(3) + db * m_dSize[1] + RightNormal(db) * m_dSize[4];
  if (beams.Holds(p3)) return 0;
  const CGeBorder l3 = CutLine(p3, Rotated(db, kPi / 4, kZ));
  AcGePoint3d x1, x2;
  if (Meet(Face(a, 1), l1, x1) && Meet(Face(b, -1), l3, x2)) AppendLine({x1, p1, p2, p3, x2}, a, b, lines, widths);
  return 1;
}

void CSideJiaYeLogic::MakeCornerLines(const AcDbPolyline& outline, CArray<KxOdPLine*>& lines, AcArray<int>& widths) {
  const int n = static_cast<int>(m_arrBorders.GetSize());
  for (int i = 0; i < n; ++i) {
    const CGeBorder a = m_arrBorders[i], b = m_arrBorders[(i + 1) % n];
    const double angle = a.GetVectorBegin().normal().angleTo(b.GetVectorBegin().normal(), kZ);
    if (std::fabs(angle - kPi / 2) <= m_dAngleTol) MakeLinesAt90(a, b, outline, lines, widths);
    else if (std::fabs(angle - kPi) <= m_dAngleTol) MakeLinesAt180(a, b, outline, lines, widths);
    else if (std::fabs(angle - 3 * kPi / 2) <= m_dAngleTol) MakeLinesAt270(a, b, outline, lines, widths);
  }
}
