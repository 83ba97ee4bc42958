// The kernel's border service: centre lines of line-type components.
#include "KxLogicKernel/GeLineOpr.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "KxBaseClass/KxCommon.h"
#include "KxAcEntBase/KxAcOneLineEnt.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "arx/db/Polyline.h"

CGeLineOpr* CGeLineOpr::Instance() {
  static CGeLineOpr service;
  return &service;
}

CGeBorder CGeLineOpr::CreateBorder(AcDbObjectId id) {
  TKxAcDbOpenAcTion<CKxAcOneLineEnt> ent(id, AcDb::kForRead, __FILE__, __LINE__);
  if (!ent) return CGeBorder();
  CGeBorder border = ent->GetBorder();
  border.SetAttachObj(id);
  return border;
}

int CGeLineOpr::IsParallel(const CGeBorder& a, const CGeBorder& b, double angTol, double distTol) {
  return a.IsParallelTo(b, angTol, distTol);
}

int CGeLineOpr::IsParallelByPts(const AcGePoint3d& b1, const AcGePoint3d& e1, const AcGePoint3d& b2, const AcGePoint3d& e2,
                                double angTol) {
  const double ux = e1.x - b1.x, uy = e1.y - b1.y, vx = e2.x - b2.x, vy = e2.y - b2.y;
  const double eps = AcGeContext::gTol.equalPoint();
  if (std::hypot(ux, uy) <= eps || std::hypot(vx, vy) <= eps) return 0;
  // atan2 of |cross| and |dot| keeps precision for nearly parallel chords, where acos does not.
  return std::atan2(std::fabs(ux * vy - uy * vx), std::fabs(ux * vx + uy * vy)) <= angTol ? 1 : 0;
}

int CGeLineOpr::IsParallelByPts(const CGeBorder& a, const CGeBorder& b, double angTol) {
  if (a.IsNull() || b.IsNull()) return 0;
  return IsParallelByPts(a.GetPointBegin(), a.GetPointEnd(), b.GetPointBegin(), b.GetPointEnd(), angTol);
}

int CGeLineOpr::IsRangeInsect(double lo1, double hi1, double lo2, double hi2, int mode, double tol) {
  return kxcommon::IsRangeInsect(lo1, hi1, lo2, hi2, mode, tol);
}

namespace {

constexpr double kTwoPi = 6.28318530717958647692;

// Stretches of a border's parameter. A cutter gives at most two, so a few cutters stay off the heap.
using Stretches = boost::container::small_vector<std::pair<double, double>, 8>;

// Where a cutter lies on a, as stretches of a's parameter (0 at its begin, 1 at its end, in
// proportion to length), clipped to [0, 1]; none when the cutter is not on a's line or circle.
void coverOf(const CGeBorder& a, const CGeBorder& k, double tol, Stretches& out) {
  if (k.IsNull() || k.IsArc() != a.IsArc()) return;
  const AcGePoint3d b = a.GetPointBegin(), e = a.GetPointEnd();
  const AcGePoint3d kb = k.GetPointBegin(), ke = k.GetPointEnd();
  auto clip = [&out](double t0, double t1) {
    t0 = std::max(t0, 0.0);
    t1 = std::min(t1, 1.0);
    if (t1 > t0) out.emplace_back(t0, t1);
  };
  if (!a.IsArc()) {
    const double len = a.GetLength(), ux = (e.x - b.x) / len, uy = (e.y - b.y) / len;
    auto along = [&](const AcGePoint3d& p) { return (p.x - b.x) * ux + (p.y - b.y) * uy; };
    auto across = [&](const AcGePoint3d& p) { return std::fabs((p.y - b.y) * ux - (p.x - b.x) * uy); };
    if (across(kb) > tol || across(ke) > tol) return;
    const double s0 = along(kb) / len, s1 = along(ke) / len;
    clip(std::min(s0, s1), std::max(s0, s1));
    return;
  }
  const AcGePoint3d c = a.GetPointCenter(), kc = k.GetPointCenter();
  const double r = a.GetRadius();
  if (std::hypot(c.x - kc.x, c.y - kc.y) > tol || std::fabs(r - k.GetRadius()) > tol) return;
  const double sense = a.GetBulge() > 0 ? 1 : -1;
  const double start = std::atan2(b.y - c.y, b.x - c.x);
  const double sweep = 4 * std::atan(std::fabs(a.GetBulge()));
  // The angle of a point of the circle from a's begin, the way a turns, in [0, 2 pi).
  auto angle = [&](const AcGePoint3d& p) {
    double phi = std::fmod(sense * (std::atan2(p.y - c.y, p.x - c.x) - start), kTwoPi);
    return phi < 0 ? phi + kTwoPi : phi;
  };
  const double kSweep = 4 * std::atan(std::fabs(k.GetBulge()));
  // A cutter turning the other way covers the same stretch from its end.
  const double from = (k.GetBulge() > 0) == (sense > 0) ? angle(kb) : angle(ke);
  clip(from / sweep, (from + kSweep) / sweep);
  clip((from - kTwoPi) / sweep, (from - kTwoPi + kSweep) / sweep);
}

// What the cutters leave of a (see Subtract).
int subtract(const CGeBorder& a, const CGeBorder* cutters, INT_PTR count, CArray<CGeBorder>& out, double tol) {
  out.RemoveAll();
  if (a.IsNull()) return 0;
  const double len = a.GetLength();
  Stretches covers, kept;
  for (INT_PTR i = 0; i < count; ++i) coverOf(a, cutters[i], tol, covers);
  for (const auto& c : covers)
    if ((c.second - c.first) * len > tol) kept.push_back(c);
  std::sort(kept.begin(), kept.end());
  // The uncovered stretches between the merged covers.
  Stretches gaps;
  double at = 0;
  for (const auto& c : kept) {
    if (c.first > at) gaps.emplace_back(at, c.first);
    at = std::max(at, c.second);
  }
  if (at < 1) gaps.emplace_back(at, 1.0);
  for (const auto& [t0, t1] : gaps) {
    if ((t1 - t0) * len <= tol) continue;
    if (t0 == 0 && t1 == 1) {
      out.Add(a);
      continue;
    }
    CGeBorder piece = a;
    const double bulge = a.IsArc() ? std::tan(std::atan(a.GetBulge()) * (t1 - t0)) : 0;
    piece.Resign(a.GetPointAtParam(t0), a.GetPointAtParam(t1), bulge);
    out.Add(piece);
  }
  return 1;
}

}  // namespace

int CGeLineOpr::Subtract(const CGeBorder& a, const CGeBorder& cutter, CArray<CGeBorder>& out, double tol) {
  // A copy: the cutter may be one of out's own, which is emptied first.
  const CGeBorder k = cutter;
  return subtract(a, &k, 1, out, tol);
}

int CGeLineOpr::Subtract(const CGeBorder& a, const CArray<CGeBorder>& cutters, CArray<CGeBorder>& out, double tol) {
  // Cutters that are out itself are gone once out is emptied.
  if (&cutters == &out) return subtract(a, nullptr, 0, out, tol);
  return subtract(a, cutters.GetData(), cutters.GetSize(), out, tol);
}

int CGeLineOpr::CoversPart(const CGeBorder& a, const CGeBorder& cutter, double tol) {
  if (a.IsNull()) return 0;
  const double len = a.GetLength();
  Stretches covers;
  coverOf(a, cutter, tol, covers);
  for (const auto& c : covers)
    if ((c.second - c.first) * len > tol) return 1;
  return 0;
}

int CGeLineOpr::GetBorderInsectPt(const CArray<CGeBorder>& borders, AcArray<AcGePoint3d>& points, AcArray<AcGeVector3d>& vectors,
                                  int withEnds, int extend) {
  if (extend != 0) return 0;
  const INT_PTR n = borders.GetSize();
  // Each border as a one-piece open polyline, the form the border crossing takes.
  std::vector<AcDbPolyline> pieces(static_cast<size_t>(n));
  for (INT_PTR j = 0; j < n; ++j) {
    const CGeBorder& b = borders[j];
    if (b.IsNull()) continue;
    pieces[j].addVertexAt(0, AcGePoint2d(b.GetPointBegin().x, b.GetPointBegin().y), b.GetBulge());
    pieces[j].addVertexAt(1, AcGePoint2d(b.GetPointEnd().x, b.GetPointEnd().y));
  }
  int added = 0;
  for (INT_PTR i = 0; i < n; ++i) {
    const CGeBorder& a = borders[i];
    if (a.IsNull()) continue;
    for (INT_PTR j = 0; j < n; ++j) {
      if (j == i || borders[j].IsNull()) continue;
      AcArray<AcGePoint3d> hits;
      a.IntersectWith(pieces[j], hits, CGeBorder::kOnTol);
      for (const AcGePoint3d& p : hits) {
        if (!withEnds && (p.distanceTo(AcGePoint3d(a.GetPointBegin().x, a.GetPointBegin().y, 0)) <= CGeBorder::kOnTol ||
                          p.distanceTo(AcGePoint3d(a.GetPointEnd().x, a.GetPointEnd().y, 0)) <= CGeBorder::kOnTol))
          continue;
        points.append(p);
        vectors.append(a.GetTanVct(p));
        ++added;
      }
    }
  }
  return added;
}

int CGeLineOpr::CanJoin(const CGeBorder& a, const CGeBorder& b, CGeBorder& joined, double tol) {
  if (a.IsNull() || b.IsNull() || a.IsArc() != b.IsArc()) return 0;
  auto plan = [](const AcGePoint3d& p, const AcGePoint3d& q) { return std::hypot(p.x - q.x, p.y - q.y); };
  // A runs into the shared end, B runs out of it.
  CGeBorder A = a, B = b;
  bool aTurned = false;
  if (plan(a.GetPointEnd(), b.GetPointBegin()) <= tol) {
  } else if (plan(a.GetPointEnd(), b.GetPointEnd()) <= tol) {
    B.Reverse();
  } else if (plan(a.GetPointBegin(), b.GetPointEnd()) <= tol) {
    A.Reverse();
    B.Reverse();
    aTurned = true;
  } else if (plan(a.GetPointBegin(), b.GetPointBegin()) <= tol) {
    A.Reverse();
    aTurned = true;
  } else {
    return 0;
  }
  const AcGePoint3d from = A.GetPointBegin(), shared = A.GetPointEnd(), to = B.GetPointEnd();
  double bulge = 0;
  if (A.IsArc()) {
    if (plan(A.GetPointCenter(), B.GetPointCenter()) > tol || std::fabs(A.GetRadius() - B.GetRadius()) > tol) return 0;
    if ((A.GetBulge() > 0) != (B.GetBulge() > 0)) return 0;
    const double sweep = 4 * std::atan(std::fabs(A.GetBulge())) + 4 * std::atan(std::fabs(B.GetBulge()));
    if (sweep >= 2 * M_PI - 1e-9) return 0;
    bulge = std::copysign(std::tan(sweep / 4), A.GetBulge());
  } else {
    const double ux = shared.x - from.x, uy = shared.y - from.y, len = std::hypot(ux, uy);
    if (len == 0) return 0;
    const double vx = to.x - shared.x, vy = to.y - shared.y;
    if (std::fabs(ux * vy - uy * vx) / len > tol || ux * vx + uy * vy <= 0) return 0;
  }
  CGeBorder out = a;
  out.Resign(from, to, bulge);
  if (aTurned) out.Reverse();
  joined = out;
  return 1;
}
