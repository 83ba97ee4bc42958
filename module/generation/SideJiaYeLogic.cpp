// The side-haunch generator's analysis at a column: touching beams, elevations, hidden parallel
// beams, side borders, the layout tests, the form choice and the sizes of the form.
#include "generation/SideJiaYeLogic.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcPole.h"
#include "KxAcEntData/KxOdPLine.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxFunBG.h"
#include "KxBaseClass/KxCommon.h"
#include "KxBaseClass/Parms.h"
#include "KxCadBase/KxCommonGe.h"
#include "KxCadBase/KxPoly.h"
#include "KxLogicKernel/CreateEntityPubFun.h"
#include "KxLogicKernel/GeLineOpr.h"
#include "KxLogicKernel/YvPubFun.h"
#include "KxProjectDb/ComponentsContainer.h"
#include "KxProjectDb/YvComponentManager.h"
#include "arx/db/Database.h"
#include "arx/db/Extents.h"
#include "arx/db/Polyline.h"
#include "logic/CompLogicLiang.h"
#include "shell/LiangQuery.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// How near a beam's outline must come to the column's to touch it: a beam drawn to the column's
// face by eye stops a few millimetres short.
constexpr double kTouchTol = 10.0;
// Axes are lengthened by this much before the perpendicular test, and column sides by 1000, so
// that a short beam or side still gives a direction to compare.
constexpr double kAxisReach = 50.0, kSideReach = 1000.0;
// Half the length of the cut through the insertion point across a beam: wider than any column.
constexpr double kCutLength = 2000.0;
// A side border must reach this far beyond the reference length to carry a haunch line.
constexpr double kBorderMargin = 100.0;
// Plan tolerance of crossings and of the collinear subtraction.
constexpr double kMeetTol = 1.0;

// The sides of a closed outline as straight borders (arcs by their chords).
void OutlineSides(const AcDbPolyline& outline, CArray<CGeBorder>& sides) {
  const unsigned n = outline.numVerts();
  for (unsigned i = 0; i < n && n > 1; ++i) {
    AcGePoint3d b, e;
    outline.getPointAt(i, b);
    // The modulo closes the outline: with 4 vertices the last side runs from vertex 3 to vertex 0.
    // A single vertex gives no side.
    outline.getPointAt((i + 1) % n, e);
    sides.Add(CGeBorder(AcGePoint3d(b.x, b.y, 0), AcGePoint3d(e.x, e.y, 0)));
  }
}

void ExtendBoth(CGeBorder& b, double dist) {
  b.ExtendDist(dist, 0);
  b.ExtendDist(dist, 1);
}

AcDbExtents OutlineBox(const AcDbPolyline& outline) {
  AcArray<AcGePoint3d> pts;
  KxPoly::GetPolygon(outline, pts);
  // Stays empty when the outline has no points; CandidatesNear tests for that.
  AcDbExtents box;
  for (int i = 0; i < pts.length(); ++i) box.addPoint(pts[i]);
  return box;
}

// What is left of straight piece a less the straight piece b when b lies on a's line (within
// tol), in order along a; a itself when b lies off a's line or misses it. The pieces keep a's
// attached object and tags.
void SubtractCollinear(const CGeBorder& a, const CGeBorder& b, CArray<CGeBorder>& pieces) {
  pieces.RemoveAll();
  if (a.IsNull()) return;
  if (b.IsNull() || a.GetClosestDist(b.GetPointBegin(), 1) > kMeetTol || a.GetClosestDist(b.GetPointEnd(), 1) > kMeetTol) {
    pieces.Add(a);
    return;
  }
  // Parameters run from 0 at a's start to 1 at its end. For a of length 1000 and b covering 300 to
  // 500, t0 is 0.3 and t1 0.5, leaving the pieces 0 to 300 and 500 to 1000. The swap makes b's
  // direction irrelevant.
  double t0 = 0, t1 = 0;
  a.GetParamAtPoint(b.GetPointBegin(), t0);
  a.GetParamAtPoint(b.GetPointEnd(), t1);
  if (t0 > t1) std::swap(t0, t1);
  // The plan tolerance as a share of a's length: at length 1000 it is 0.001, so leftovers of 1.0
  // or shorter are dropped.
  const double tol = kMeetTol / a.GetLength();
  auto piece = [&](double from, double to) {
    if (to - from <= tol) return;
    CGeBorder p = a;
    p.Resign(a.GetPointAtParam(from), a.GetPointAtParam(to), 0);
    pieces.Add(p);
  };
  // b lies wholly before or beyond a, so nothing is taken away.
  if (t1 <= 0 || t0 >= 1) {
    pieces.Add(a);
    return;
  }
  piece(0, std::max(0.0, t0));
  piece(std::min(1.0, t1), 1);
}

// A piece lies inside the outline when its ends and its middle do.
bool BorderInside(const AcDbPolyline& outline, const CGeBorder& piece, double tol) {
  return KxPoly::IsPtOut(outline, piece.GetPointBegin(), tol) == 0 && KxPoly::IsPtOut(outline, piece.GetPointLCent(), tol) == 0 &&
         KxPoly::IsPtOut(outline, piece.GetPointEnd(), tol) == 0;
}

double AngleAboutZ(const AcGeVector3d& from, const AcGeVector3d& to) {
  return from.normal().angleTo(to.normal(), AcGeVector3d(0, 0, 1));
}

}  // namespace

// Bubble sort, ascending, with the ids carried along. Only a strictly greater value is swapped, so
// equal values keep their order, on which SortByTopHeight relies for a repeatable result. Values
// whose index lies past the end of ids move without an id.
void SortWithIds(AcArray<double>& values, AcArray<AcDbObjectId>& ids) {
  const int n = values.length();
  for (int pass = 0; pass < n; ++pass)
    for (int i = 0; i + 1 < n - pass; ++i)
      if (values[i] > values[i + 1]) {
        std::swap(values[i], values[i + 1]);
        if (i + 1 < ids.length()) std::swap(ids[i], ids[i + 1]);
      }
}

// The first of equal maxima wins; -1 means the array is empty, so test that before indexing with
// the result.
int IndexOfMax(const AcArray<double>& values) {
  int best = -1;
  for (int i = 0; i < values.length(); ++i)
    if (best < 0 || values[i] > values[best]) best = i;
  return best;
}

int IndexOfMin(const AcArray<double>& values) {
  int best = -1;
  for (int i = 0; i < values.length(); ++i)
    if (best < 0 || values[i] < values[best]) best = i;
  return best;
}

CSideJiaYeLogic::CSideJiaYeLogic() = default;

CSideJiaYeLogic::~CSideJiaYeLogic() {
  m_arrBorders.RemoveAll();
  m_arrAllowed.setLogicalLength(0);
}

// Prepares the column's data for the later steps: BuildSideBorders needs the insertion point and
// reference length, IsT2Layout the column id and angle tolerance. Call it before them and again
// for each new column.
int CSideJiaYeLogic::InitFromColumn(AcDbObjectId column) {
  m_idColumn = column;
  m_dAngleTol = kAngleTol;
  AcDbPolyline outline;
  YvPubFun::GetBound(column, outline);
  CArray<CGeBorder> sides;
  OutlineSides(outline, sides);
  // The longest side, but at least 300: a 400 by 600 column gives 600, a 200 by 250 one gives 300.
  m_dRefLength = 300;
  for (int i = 0; i < static_cast<int>(sides.GetSize()); ++i) m_dRefLength = std::max(m_dRefLength, sides[i].GetLength());
  TKxAcDbOpenAcTion<CKxAcPole> pole(column, AcDb::kForRead, __FILE__, __LINE__);
  if (pole) m_ptInsert = pole->GetInsertPt();
  return 1;
}

int CSideJiaYeLogic::SetAllowedComIds(const AcArray<int>& ids) {
  m_arrAllowed = ids;
  return 1;
}

// Asks the database for the objects near the area and keeps those in the candidate list, in that
// list's order. A map from id to list position is kept between calls, so that going through many
// columns with one list does not rebuild it each time.
AcArray<AcDbObjectId> CSideJiaYeLogic::CandidatesNear(AcDbDatabase* db, const AcArray<AcDbObjectId>& candidates, const AcDbPolyline& area,
                                                      double reach) {
  const bool same = m_pIndexed == &candidates && m_nIndexedLength == candidates.length() &&
                    (candidates.isEmpty() || (m_mapCandidate.count(candidates.first()) && m_mapCandidate.count(candidates.last())));
  if (!same) {
    m_mapCandidate.clear();
    // Filled from the end, so an id listed twice ends up with its first position.
    for (int i = candidates.length() - 1; i >= 0; --i) m_mapCandidate[candidates[i]] = i;
    m_pIndexed = &candidates;
    m_nIndexedLength = candidates.length();
  }
  AcArray<AcDbObjectId> out;
  AcDbExtents box = OutlineBox(area);
  if (box.isEmpty() || !db) return out;
  box.expandBy(reach);
  AcArray<AcDbObjectId> hits;
  YvPubFun::GetObjInPerhaps(db, box, hits);
  std::vector<int> found;
  for (int i = 0; i < hits.length(); ++i) {
    auto it = m_mapCandidate.find(hits[i]);
    if (it == m_mapCandidate.end()) continue;
    // Another list in the same place: the positions are those of the old one.
    if (it->second >= candidates.length() || candidates[it->second] != hits[i]) {
      // Clearing the pointer makes the repeated call rebuild the map. After that each stored
      // position matches its id, so the call does not repeat a second time.
      m_pIndexed = nullptr;
      return CandidatesNear(db, candidates, area, reach);
    }
    found.push_back(it->second);
  }
  // Sorting the positions restores the candidate order, which the database query need not follow,
  // and brings repeated hits together for removal.
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  for (int i : found) out.append(candidates[i]);
  return out;
}

// Keeps beams that touch the column and run square to at least one of its sides, then drops those
// whose start and end elevations differ or cannot be read. Found ids are appended to out, and the
// last filter and the result cover whatever out already held, so pass it empty.
int CSideJiaYeLogic::FindTouchingBeams(AcDbObjectId column, const AcArray<AcDbObjectId>& candidates, AcArray<AcDbObjectId>& out) {
  AcDbPolyline outline;
  YvPubFun::GetBound(column, outline);
  CArray<CGeBorder> sides;
  OutlineSides(outline, sides);
  const AcArray<AcDbObjectId> near = CandidatesNear(column.database(), candidates, outline, kTouchTol);
  for (int i = 0; i < near.length(); ++i) {
    CGeBorder axis = CGeLineOpr::CreateBorder(near[i]);
    if (axis.IsNull()) continue;
    // Only this local axis is lengthened; the touch test below uses the beam's real outline.
    ExtendBoth(axis, kAxisReach);
    AcDbPolyline beamOutline;
    if (!YvPubFun::GetBound(near[i], beamOutline) || !KxPoly::IsIntersectOrCover(beamOutline, outline, kTouchTol)) continue;
    for (int s = 0; s < static_cast<int>(sides.GetSize()); ++s) {
      CGeBorder side = sides[s];
      ExtendBoth(side, kSideReach);
      if (axis.IsPerpTo(side, m_dAngleTol)) {
        out.append(near[i]);
        // One matching side is enough; going on could append the same beam twice.
        break;
      }
    }
  }
  for (int i = out.length() - 1; i >= 0; --i) {
    double start = 0, end = 0;
    if (!CCompLogicLiang::Instance()->GetBG(out[i], start, end) || kxcommon::CompareDbl(start, end) != 0) out.removeAt(i);
  }
  return out.length() > 0 ? 1 : 0;
}

// Type 104 takes precedence: if a single beam has it, the type 107 beams are left out. Beams of
// other types, or without a readable component, are dropped in either case.
void CSideJiaYeLogic::PickBeamsByComType(const AcArray<AcDbObjectId>& beams, AcArray<AcDbObjectId>& out) {
  AcArray<AcDbObjectId> foundation, tie;
  for (int i = 0; i < beams.length(); ++i) {
    int comId = -1;
    if (!GetLiangComId(beams[i], comId)) continue;
    const int type = CYvComponentManager::Instance()->GetComType(comId);
    if (type == 104) foundation.append(beams[i]);
    else if (type == 107) tie.append(beams[i]);
  }
  out = foundation.isEmpty() ? tie : foundation;
}

int CSideJiaYeLogic::GetColumnBG(AcDbObjectId column, double& bottom, double& top) {
  TKxAcDbOpenAcTion<CKxAcPole> pole(column, AcDb::kForRead, __FILE__, __LINE__);
  if (!pole) return 0;
  // A mode other than 0 means the column carries its own elevations; otherwise those of its
  // component apply.
  if (pole->GetBGMode() != 0) {
    bottom = pole->GetDiBG();
    top = pole->GetDingBG();
    return 1;
  }
  int mode = 0;
  return KxFun::GetBGDefault(pole->GetComId(), mode, bottom, top) ? 1 : 0;
}

int CSideJiaYeLogic::GetBeamBG(AcDbObjectId beam, double& bottom, double& top) {
  TKxAcDbOpenAcTion<CKxAcLiang> liang(beam, AcDb::kForRead, __FILE__, __LINE__);
  if (!liang) return 0;
  const double height = liang->GetHeight();
  if (liang->GetBGMode() != 0) {
    // The start elevation stands for the whole beam, which holds for beams that passed
    // FindTouchingBeams, where both ends must agree.
    bottom = liang->GetStartDibg();
    top = bottom + height;
    return 1;
  }
  // A beam whose component has no default elevation has no elevation at all: taking 0 for it
  // would place it at the floor's base and let it meet columns it does not meet.
  int mode = 0;
  double b = 0, t = 0;
  if (!KxFun::GetBGDefault(liang->GetComId(), mode, b, t)) return 0;
  // In mode 1 the default top is replaced by one worked out from the beam's own height: bottom
  // -500 and height 600 give top 100.
  if (mode == 1) t = b + height;
  bottom = b;
  top = t;
  return 1;
}

// The lowest bottom and the highest top may come from different beams: -800 to -200 and -500 to 0
// give -800 to 0. Beams without an elevation are skipped, and if none has one the outputs stay
// untouched.
int CSideJiaYeLogic::GetBeamsBGRange(const AcArray<AcDbObjectId>& beams, double& bottom, double& top) {
  AcArray<double> bottoms, tops;
  for (int i = 0; i < beams.length(); ++i) {
    double b = 0, t = 0;
    if (!GetBeamBG(beams[i], b, t)) continue;
    bottoms.append(b);
    tops.append(t);
  }
  if (bottoms.isEmpty()) return 0;
  bottom = bottoms[IndexOfMin(bottoms)];
  top = tops[IndexOfMax(tops)];
  return 1;
}

void CSideJiaYeLogic::FilterByHeight(AcArray<AcDbObjectId>& beams, double columnBottom, double columnTop) {
  for (int i = beams.length() - 1; i >= 0; --i) {
    double b = 0, t = 0;
    // A beam without an elevation is removed as well, since it cannot be shown to meet the column.
    if (!GetBeamBG(beams[i], b, t) || !CGeLineOpr::IsRangeInsect(b, t, columnBottom, columnTop, 1, 1.0)) beams.removeAt(i);
  }
}

// Orders by top, then by height among equal tops, both ascending. Tops 0, 0 and -300 with heights
// 600, 400 and 500 come out as -300/500, 0/400, 0/600. A beam without an elevation counts as top 0
// and height 0.
void CSideJiaYeLogic::SortByTopHeight(AcArray<AcDbObjectId>& beams) {
  AcArray<AcDbObjectId> ids = beams;
  AcArray<double> tops, heights;
  for (int i = 0; i < ids.length(); ++i) {
    double b = 0, t = 0;
    GetBeamBG(ids[i], b, t);
    tops.append(t);
  }
  SortWithIds(tops, ids);
  AcArray<AcDbObjectId> result;
  while (!ids.isEmpty()) {
    AcArray<AcDbObjectId> group;
    AcArray<double> groupHeights;
    const double top = tops[0];
    group.append(ids[0]);
    // Going backwards and inserting at index 1 keeps the group in its earlier order while ids and
    // tops shrink together.
    for (int k = ids.length() - 1; k >= 1; --k)
      if (kxcommon::CompareDbl(tops[k], top) == 0) {
        group.insertAt(1, ids[k]);
        ids.removeAt(k);
        tops.removeAt(k);
      }
    ids.removeAt(0);
    tops.removeAt(0);
    for (int g = 0; g < group.length(); ++g) {
      double b = 0, t = 0;
      GetBeamBG(group[g], b, t);
      groupHeights.append(t - b);
    }
    SortWithIds(groupHeights, group);
    result.append(group);
  }
  beams = result;
}

// Drops a beam that a higher one on the same line hides at the column. The lower axis is reduced
// by the higher one, and the beam stays only if some leftover piece crosses the column's outline
// without lying wholly inside it. Two equal axes leave no piece, so the lower beam goes.
void CSideJiaYeLogic::RemoveHiddenParallel(AcDbObjectId column, AcArray<AcDbObjectId>& beams) {
  AcDbPolyline outline;
  YvPubFun::GetBound(column, outline);
  SortByTopHeight(beams);
  // Highest top first, and the deepest first among equal tops, so beam i is the one that may hide
  // each later beam k.
  beams.reverse();
  for (int i = 0; i < beams.length(); ++i) {
    const CGeBorder axisI = CGeLineOpr::CreateBorder(beams[i]);
    for (int k = beams.length() - 1; k > i; --k) {
      const CGeBorder axisK = CGeLineOpr::CreateBorder(beams[k]);
      // Beams that are not parallel, and arcs, are kept, as the subtraction works on straight
      // pieces only.
      if (!axisK.IsParallelTo(axisI, 0.001, 1.0) || axisK.IsArc()) continue;
      CArray<CGeBorder> pieces;
      SubtractCollinear(axisK, axisI, pieces);
      bool reachesOut = false;
      for (int p = 0; p < static_cast<int>(pieces.GetSize()) && !reachesOut; ++p) {
        AcArray<AcGePoint3d> crossings;
        reachesOut = !BorderInside(outline, pieces[p], kAngleTol) && pieces[p].IntersectWith(outline, crossings, 1e-6) > 0;
      }
      if (!reachesOut) beams.removeAt(k);
    }
  }
}

// Turns each beam into one or two straight borders that start beside the column's insertion point
// and run to the beam's ends. Each carries its beam's id and rounded width, which IsT2Layout and
// ChooseType read later. The finished list replaces m_arrBorders, sorted by plan angle.
int CSideJiaYeLogic::BuildSideBorders(AcDbObjectId, const AcArray<AcDbObjectId>& beams) {
  CArray<CGeBorder> kept;
  for (int i = 0; i < beams.length(); ++i) {
    double width = 0;
    {
      TKxAcDbOpenAcTion<CKxAcLiang> liang(beams[i], AcDb::kForRead, __FILE__, __LINE__);
      if (liang) width = liang->GetWidth();
    }
    const CGeBorder axis = CGeLineOpr::CreateBorder(beams[i]);
    if (axis.IsNull()) continue;
    CGeBorder extended = axis;
    // A beam may end at the column's face, short of the insertion point; the added length lets the
    // cut still meet its axis.
    ExtendBoth(extended, m_dRefLength);
    const AcGeVector3d d = axis.GetVectorBegin();
    const AcGeVector3d p = AcGeVector3d(-d.y, d.x, 0) * kCutLength;
    // The cut runs square to the axis, p / 2 to either side of the insertion point, so a beam set
    // off from that point is met too. A beam it misses gives no border.
    const CGeBorder cut(m_ptInsert + p / 2, m_ptInsert - p / 2);
    AcArray<AcGePoint3d> pts;
    if (cut.IntersectWith(extended, pts, kMeetTol) == 0) continue;
    const AcGePoint3d x(pts[0].x, pts[0].y, 0);
    const AcGePoint3d b = axis.GetPointBegin(), e = axis.GetPointEnd();
    CGeBorder u(x, AcGePoint3d(b.x, b.y, 0), 0, beams[i]), w(x, AcGePoint3d(e.x, e.y, 0), 0, beams[i]);
    u.SetTag1(kxcommon::GetNear(width));
    w.SetTag1(kxcommon::GetNear(width));
    // Equal directions mean both beam ends lie on the same side of the crossing, so the beam
    // leaves the column one way. The longer border is kept because it reaches the far end: of 300
    // and 5000, the 5000 one.
    if (!u.IsNull() && !w.IsNull() && u.GetVectorBegin().isEqualTo(w.GetVectorBegin())) {
      kept.Add(u.GetLength() > w.GetLength() ? u : w);
    } else {
      // Otherwise the beam passes through, and each part counts only if longer than half the
      // reference length. At 600, a stub of 250 is dropped while the 4000 on the other side stays.
      if (u.GetLength() > m_dRefLength / 2) kept.Add(u);
      if (w.GetLength() > m_dRefLength / 2) kept.Add(w);
    }
  }
  m_arrBorders.RemoveAll();
  const int n = static_cast<int>(kept.GetSize());
  // Sorted by plan angle, neighbours in the array are neighbours around the column. With four
  // borders, 0 and 2 as well as 1 and 3 are then the opposite pairs ChooseType compares.
  for (int pass = 0; pass < n; ++pass)
    for (int i = 0; i + 1 < n - pass; ++i)
      if (kxcommon::GetAngleOnXY(kept[i].GetVectorBegin()) > kxcommon::GetAngleOnXY(kept[i + 1].GetVectorBegin())) {
        CGeBorder t = kept[i];
        kept[i] = kept[i + 1];
        kept[i + 1] = t;
      }
  // Checked last and for borders of both kinds: with a reference length of 600 a border needs at
  // least 700.
  for (int i = 0; i < n; ++i)
    if (kept[i].GetLength() >= m_dRefLength + kBorderMargin) m_arrBorders.Add(kept[i]);
  return 1;
}

// Looks for two neighbouring borders that point in opposite directions and counts the column's
// corners under their beams. Exactly two covered corners make the T2 layout. Borders at 0, 90 and
// 180 degrees match on the last pair, 180 back to 0, which is why the index wraps.
int CSideJiaYeLogic::IsT2Layout(const CArray<CGeBorder>& borders) {
  const int n = static_cast<int>(borders.GetSize());
  if (n == 0) return 0;
  int ia = 0, ib = 0;
  for (int i = 0; i < n; ++i) {
    ia = i;
    ib = (i + 1) % n;
    const double angle = AngleAboutZ(borders[ia].GetVectorBegin(), borders[ib].GetVectorBegin());
    if (std::fabs(std::fabs(angle) - kPi) < m_dAngleTol) break;
  }
  AcDbPolyline outlineA, outlineB, column;
  // A beam whose outline cannot be read covers no corner.
  const bool haveA = YvPubFun::GetBound(borders[ia].GetAttachObj(), outlineA) != 0;
  const bool haveB = YvPubFun::GetBound(borders[ib].GetAttachObj(), outlineB) != 0;
  YvPubFun::GetBound(m_idColumn, column);
  int covered = 0;
  for (unsigned v = 0; v < column.numVerts(); ++v) {
    AcGePoint3d pt;
    column.getPointAt(v, pt);
    // A corner under both beams is counted once.
    if ((haveA && KxPoly::IsPtOut(outlineA, pt, 0.5) == 0) || (haveB && KxPoly::IsPtOut(outlineB, pt, 0.5) == 0)) ++covered;
  }
  return covered == 2 ? 1 : 0;
}

namespace {
// Whether a form other than T1/T2 suits the borders; T1 and T2 suit three borders.
bool FormFits(int form, const CArray<CGeBorder>& borders) {
  const int n = static_cast<int>(borders.GetSize());
  switch (form) {
    case CSideJiaYeLogic::kFormT1:
    case CSideJiaYeLogic::kFormT2: return n == 3;
    case CSideJiaYeLogic::kFormStraight: return n == 1 || (n == 2 && borders[0].IsParallelTo(borders[1], 0.001, 1.0));
    case CSideJiaYeLogic::kFormCross: return n == 4;
    case CSideJiaYeLogic::kFormL: return n == 2 && borders[0].IsPerpTo(borders[1], 0.001);
    default: return false;
  }
}
}  // namespace

// Does not tell T1 from T2, as either fits any three borders here; ChooseType separates them
// through IsT2Layout.
int CSideJiaYeLogic::IsTypeFit(const CArray<CGeBorder>& borders, int comId) {
  return FormFits(CComponentsContainer::GetComParms_VectorID(comId), borders) ? 1 : 0;
}

// The first allowed component whose form fits wins, so the order of allowed is a ranking. m_nComId
// is reset first and stays -1 when nothing fits; comId is written only on success.
int CSideJiaYeLogic::ChooseType(const CArray<CGeBorder>& borders, const AcArray<int>& allowed, int& comId) {
  m_nComId = -1;
  const int n = static_cast<int>(borders.GetSize());
  int form = 0;
  for (int i = 0; i < allowed.length() && m_nComId == -1; ++i) {
    const int f = CComponentsContainer::GetComParms_VectorID(allowed[i]);
    bool fits = false;
    if (f == kFormT1) fits = n == 3 && !IsT2Layout(borders);
    else if (f == kFormT2) fits = n == 3 && IsT2Layout(borders);
    else fits = FormFits(f, borders);
    if (fits) {
      m_nComId = allowed[i];
      form = f;
    }
  }
  if (form == kFormCross) {
    const int w0 = borders[0].GetTag1(), w1 = borders[1].GetTag1(), w2 = borders[2].GetTag1(), w3 = borders[3].GetTag1();
    // Opposite beams must overlap in width to count as one line. Widths 300 and 400 allow an
    // offset below 350. The tags are integers, so an odd sum is halved downwards: 300 and 351 give
    // 325.
    const double d02 = borders[0].GetClosestDist(borders[2].GetPointBegin(), 0);
    const double d13 = borders[1].GetClosestDist(borders[3].GetPointBegin(), 0);
    if (!(d02 < (w0 + w2) / 2 && d13 < (w1 + w3) / 2)) {
      m_nComId = -1;
      // If either pair is out of line, a T2 component is taken instead, without another fit test.
      // The search runs from the end, so the last one allowed is chosen; without one the result is
      // 0.
      for (int i = allowed.length() - 1; i >= 0 && m_nComId == -1; --i)
        if (CComponentsContainer::GetComParms_VectorID(allowed[i]) == kFormT2) m_nComId = allowed[i];
    }
  }
  if (m_nComId == -1) return 0;
  comId = m_nComId;
  return 1;
}

// Needs m_nComId for the parameters and m_nForm for the row of keys. Sizes the form does not name
// stay -1.0. The first missing parameter ends the reading with 0, while sizes read before it keep
// their values.
int CSideJiaYeLogic::ReadJiaYeSizes() {
  m_dCorner = -1.0;
  for (double& s : m_dSize) s = -1.0;
  CParms parms;
  if (!CreateEntityPubFun::GetGraphInfo(m_nComId, parms)) return 0;
  // Keys per form: corner size, then sizes 1 to 5 (null: the form names none).
  struct Keys {
    int form;
    const wchar_t* keys[6];
  };
  static const Keys kKeys[] = {
      {kFormT1, {L"tzcyk3", L"tzcyk1", L"tzcyk2", L"tzcyk3", nullptr, nullptr}},
      {kFormT2, {L"tcyk", nullptr, nullptr, nullptr, nullptr, nullptr}},
      {kFormStraight, {nullptr, L"yzcyk1", L"yzcyk2", L"yzcyk3", L"yzcyk4", nullptr}},
      {kFormCross, {L"szcyk", nullptr, nullptr, nullptr, nullptr, nullptr}},
      {kFormL, {L"lzcyk3", L"lzcyk1", L"lzcyk2", L"lzcyk3", L"lzcyk4", L"lzcyk5"}},
  };
  for (const Keys& k : kKeys) {
    if (k.form != m_nForm) continue;
    // In the same order as the keys: entry 0 is the corner size, entries 1 to 5 are m_dSize[0] to
    // m_dSize[4]. For kFormT1 the key tzcyk3 fills both the corner size and m_dSize[2].
    double* target[6] = {&m_dCorner, &m_dSize[0], &m_dSize[1], &m_dSize[2], &m_dSize[3], &m_dSize[4]};
    for (int i = 0; i < 6; ++i)
      if (k.keys[i] && !parms.GetValueAsDouble(k.keys[i], *target[i])) return 0;
    return 1;
  }
  // Reached when no row of the table has this form.
  return 0;
}

int CSideJiaYeLogic::ContainsAll(const AcArray<AcDbObjectId>& a, const AcArray<AcDbObjectId>& b) {
  // An empty b counts as not contained, so two empty lists give 0 as well.
  if (b.isEmpty()) return 0;
  for (int i = 0; i < b.length(); ++i)
    if (!a.contains(b[i])) return 0;
  return 1;
}
