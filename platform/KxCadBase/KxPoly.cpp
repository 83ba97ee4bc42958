// Plan outline operations on polylines.
#include "KxCadBase/KxPoly.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "KxCadBase/CurvePieces.h"
#include "KxCadBase/GeosShape.h"
#include "arx/db/Arc.h"
#include "arx/db/Line.h"
#include "arx/db/Polyline.h"
#include "arx/ge/CircArc3d.h"
#include "arx/ge/LineSeg3d.h"
#include "arx/ge/Bulge.h"

namespace {

using Polygon = std::vector<AcGePoint3d>;
constexpr double kTwoPi = 2 * M_PI;
// Chords follow an arc within half a drawing unit, well below any drawn width.
constexpr double kChordError = 0.5;
// Below this magnitude a segment counts as straight, since the radius of an arc grows without
// bound as its bulge nears 0.
constexpr double kStraightBulge = 1e-9;

struct Arc {
  AcGePoint3d centre;
  double radius = 0, startAngle = 0, sweep = 0;  // sweep signed, positive counter-clockwise
};

// Answers false, with arc untouched, for a straight segment or one without length, and callers
// then work with the chord or the ends alone. From (0, 0) to (2, 0) with bulge 1 the centre is (1,
// 0), the radius 1, the start angle pi and the sweep pi, so the arc runs below the chord through
// (1, -1).
bool arcOf(const AcGePoint3d& a, const AcGePoint3d& b, double bulge, Arc& arc) {
  if (std::fabs(bulge) < kStraightBulge || a.distanceTo(b) <= 0) return false;
  AcGePoint2d c = AcGeBulge::centre(AcGePoint2d(a.x, a.y), AcGePoint2d(b.x, b.y), bulge);
  arc.centre = AcGePoint3d(c.x, c.y, 0);
  arc.radius = AcGeBulge::radius(AcGePoint2d(a.x, a.y), AcGePoint2d(b.x, b.y), bulge);
  arc.startAngle = std::atan2(a.y - c.y, a.x - c.x);
  arc.sweep = AcGeBulge::toAngle(bulge);
  return true;
}

// The angle ang measured from the arc's start in the arc's sense; within the arc when its
// magnitude does not pass the sweep's.
double relAngle(const Arc& arc, double ang) {
  double rel = ang - arc.startAngle;
  // The double fmod folds either sign of difference into one turn. From a start at 3pi/2 to the
  // angle 0, a counter-clockwise arc gives pi/2 and a clockwise one -3pi/2.
  if (arc.sweep >= 0) return std::fmod(std::fmod(rel, kTwoPi) + kTwoPi, kTwoPi);
  return -std::fmod(std::fmod(-rel, kTwoPi) + kTwoPi, kTwoPi);
}

int chordCount(const Arc& arc) {
  // Small radii get a fixed count because the acos argument below drops under -1 once the radius
  // is less than a quarter unit.
  if (arc.radius <= kChordError) return 8;
  // A chord spanning the angle step leaves its arc by radius * (1 - cos(step / 2)), solved here
  // for the permitted error. Radius 100 gives a step of about 0.2, so a quarter turn takes 8
  // chords. The minimum of 2 keeps a point between the ends of even a shallow arc.
  double step = 2 * std::acos(1 - kChordError / arc.radius);
  return std::max(2, static_cast<int>(std::ceil(std::fabs(arc.sweep) / step)));
}

double distanceToSegment(const AcGePoint3d& p, const AcGePoint3d& a, const AcGePoint3d& b);
void boxOf(const Polygon& poly, double& x0, double& y0, double& x1, double& y1);

struct Seg {
  AcGePoint3d a, b;
  double bulge;
};

// The segments of pl in plane coordinates; closed forces the closing segment.
std::vector<Seg> segments(const AcDbPolyline& pl, bool closed) {
  std::vector<Seg> out;
  unsigned n = pl.numVerts();
  if (n < 2) return out;
  // With closed set, two vertices give two segments, there and back, which is how a circle made of
  // two arcs keeps both halves.
  unsigned count = closed ? n : n - 1;
  for (unsigned i = 0; i < count; ++i) {
    AcGePoint2d p, q;
    double b = 0;
    pl.getPointAt(i, p);
    pl.getPointAt((i + 1) % n, q);
    pl.getBulgeAt(i, b);
    out.push_back({AcGePoint3d(p.x, p.y, 0), AcGePoint3d(q.x, q.y, 0), b});
  }
  return out;
}

// The closed outline as a polygon, arcs followed by chords.
Polygon polygon(const AcDbPolyline& pl) {
  Polygon poly;
  unsigned n = pl.numVerts();
  // A single vertex has no segments, so its point is added here; otherwise the outline would look
  // empty to the callers.
  if (n == 1) {
    AcGePoint2d p;
    pl.getPointAt(0, p);
    poly.push_back(AcGePoint3d(p.x, p.y, 0));
  }
  for (const Seg& s : segments(pl, true)) {
    // Each segment adds its start and the points between, never its end, which the next segment
    // adds as its own start. The ring therefore does not repeat its first point.
    poly.push_back(s.a);
    Arc arc;
    if (!arcOf(s.a, s.b, s.bulge, arc)) continue;
    int k = chordCount(arc);
    for (int j = 1; j < k; ++j) {
      double t = arc.startAngle + arc.sweep * j / k;
      poly.push_back(AcGePoint3d(arc.centre.x + arc.radius * std::cos(t), arc.centre.y + arc.radius * std::sin(t), 0));
    }
  }
  return poly;
}

// Counts chord points, not vertices: two vertices joined by arcs pass, while two joined by
// straight segments do not.
bool properArea(const Polygon& poly) { return poly.size() >= 3; }

double distanceToSeg(const AcGePoint3d& p, const Seg& s) {
  Arc arc;
  if (!arcOf(s.a, s.b, s.bulge, arc)) return distanceToSegment(p, s.a, s.b);
  // On the arc when the point's angle lies within the sweep; else the nearer end.
  double rel = relAngle(arc, std::atan2(p.y - arc.centre.y, p.x - arc.centre.x));
  double dEnds = std::min(p.distanceTo(s.a), p.distanceTo(s.b));
  // Beside the sweep the gap is measured radially, elsewhere to the nearer end. An angle that
  // rounds to just before the start reads as almost a whole turn, and the end distance still
  // answers correctly there.
  if (std::fabs(rel) <= std::fabs(arc.sweep)) {
    double dc = std::hypot(p.x - arc.centre.x, p.y - arc.centre.y);
    return std::min(std::fabs(dc - arc.radius), dEnds);
  }
  return dEnds;
}

double distanceToSegment(const AcGePoint3d& p, const AcGePoint3d& a, const AcGePoint3d& b) {
  double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
  // The clamp holds the foot of the perpendicular on the segment: for (5, 3) against (0, 0) to (4,
  // 0), t is 1.25, cut to 1, and the distance is taken to the end. A segment without length is
  // measured as the point a.
  double t = l2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0.0;
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

void boxOf(const Polygon& poly, double& x0, double& y0, double& x1, double& y1) {
  // An empty polygon leaves this inverted infinite box, so callers rule that case out first.
  x0 = y0 = std::numeric_limits<double>::infinity();
  x1 = y1 = -x0;
  for (const AcGePoint3d& p : poly) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
}

}  // namespace

int KxPoly::AssignPoly(const AcArray<AcGePoint2d>& pts, const AcArray<double>& bulges, AcDbPolyline& out) {
  // Tested before the reset, so that a refused call leaves out as it was.
  if (pts.length() < 2) return 0;
  out.reset(false, 0);
  for (int i = 0; i < pts.length(); ++i)
    out.addVertexAt(static_cast<unsigned>(i), pts[i], i < bulges.length() ? bulges[i] : 0.0);
  out.setClosed(true);
  return 1;
}

CGeosShape KxPoly::AreaShape(const AcDbPolyline& outline) {
  Polygon poly = polygon(outline);
  // Without this test one or two points would become a point or path shape, which still has
  // distances, instead of the empty shape.
  if (!properArea(poly)) return CGeosShape();
  return CGeosShape(poly);
}

bool KxPoly::IsPtIn(const AcDbPolyline& outline, const AcGePoint3d& pt) {
  Polygon poly = polygon(outline);
  if (!properArea(poly)) return false;
  return CGeosShape(poly).Covers(pt);
}

int KxPoly::IsPtOut(const AcDbPolyline& outline, const AcGePoint3d& pt, double tol) {
  return IsPtOut(outline, AreaShape(outline), pt, tol);
}

int KxPoly::IsPtOut(const AcDbPolyline& outline, const CGeosShape& area, const AcGePoint3d& pt, double tol) {
  // The segments lie at z = 0 and the distances to their ends are taken in 3D, so a height left in
  // the point would count as distance from the boundary.
  AcGePoint3d p(pt.x, pt.y, 0);
  // The area settles points inside; the loop then adds the band of width tol along the true arcs.
  // An outline without area covers nothing, so only that band can give 0 for it.
  if (area.Covers(p)) return 0;
  for (const Seg& s : segments(outline, true))
    if (distanceToSeg(p, s) <= tol) return 0;
  return 1;
}

int KxPoly::IsIntersectOrCover(const AcDbPolyline& a, const AcDbPolyline& b, double tol) {
  Polygon pa = polygon(a), pb = polygon(b);
  if (pa.empty() || pb.empty()) return 0;
  double ax0, ay0, ax1, ay1, bx0, by0, bx1, by1;
  boxOf(pa, ax0, ay0, ax1, ay1);
  boxOf(pb, bx0, by0, bx1, by1);
  // A cheap rejection before any shape is built: with tol 1, boxes ending at x = 10 and starting
  // at x = 11.5 cannot come within reach.
  if (ax0 > bx1 + tol || bx0 > ax1 + tol || ay0 > by1 + tol || by0 > ay1 + tol) return 0;
  // The distance of two areas is 0 when they cross, touch or one holds the other.
  return CGeosShape(pa).Distance(CGeosShape(pb)) <= tol ? 1 : 0;
}

int KxPoly::GetPtIndex(const AcDbPolyline& pl, const AcGePoint3d& pt, double tol) {
  AcGePoint3d p(pt.x, pt.y, 0);
  // Here the closed flag decides whether the closing segment exists, unlike in the area tests,
  // which force it.
  std::vector<Seg> segs = segments(pl, pl.isClosed());
  int best = -1;
  double bestDist = std::numeric_limits<double>::infinity();
  for (size_t i = 0; i < segs.size(); ++i) {
    double d = distanceToSeg(p, segs[i]);
    // The strict comparison keeps the lower index on a tie, as at a vertex shared by two segments.
    if (d <= tol && d < bestDist) {
      bestDist = d;
      best = static_cast<int>(i);
    }
  }
  return best;
}

int KxPoly::GetFarPoint(const AcDbPolyline& pl, const AcGeVector2d& dir, AcGePoint3d& far) {
  double len = dir.length();
  // Written as a negation so that a NaN length is refused along with zero.
  if (pl.numVerts() == 0 || !(len > 0)) return 0;
  AcGeVector2d u(dir.x / len, dir.y / len);
  bool found = false;
  double bestProj = 0;
  AcGePoint3d best;
  auto consider = [&](const AcGePoint3d& p) {
    double proj = p.x * u.x + p.y * u.y;
    // 1e-9: points equally far within rounding keep the first along the outline.
    if (!found || proj > bestProj + 1e-9) {
      found = true;
      bestProj = proj;
      best = p;
    }
  };
  double z = pl.elevation();
  std::vector<Seg> segs = segments(pl, pl.isClosed());
  // A single vertex has no segments and is offered directly, so that best is set for every
  // polyline that gets this far.
  if (segs.empty()) {
    AcGePoint2d p;
    pl.getPointAt(0, p);
    consider(AcGePoint3d(p.x, p.y, 0));
  }
  for (const Seg& s : segs) {
    consider(s.a);
    Arc arc;
    if (arcOf(s.a, s.b, s.bulge, arc)) {
      // The arc's extreme point in u, when the sweep passes its angle.
      double rel = relAngle(arc, std::atan2(u.y, u.x));
      // On a circle the farthest point in u is the centre plus radius * u, and it counts only if
      // the arc reaches it. For the arc from (0, 0) to (2, 0) with bulge 1 and u = (0, -1), rel is
      // pi/2 within a sweep of pi, so (1, -1) beats both ends.
      if (std::fabs(rel) <= std::fabs(arc.sweep))
        consider(AcGePoint3d(arc.centre.x + arc.radius * u.x, arc.centre.y + arc.radius * u.y, 0));
    }
    // Needed for the last vertex of an open polyline; elsewhere it repeats the next start, which
    // the tie rule ignores.
    consider(s.b);
  }
  far = AcGePoint3d(best.x, best.y, z);
  return 1;
}

void KxPoly::GetPolygon(const AcDbPolyline& pl, AcArray<AcGePoint3d>& pts) {
  pts.setLogicalLength(0);
  for (const AcGePoint3d& p : polygon(pl)) pts.append(p);
}

void KxPoly::GetPlPtAndBugle(const AcDbPolyline& pl, AcArray<AcGePoint3d>& pts, AcArray<double>& bulges) {
  pts.setLogicalLength(0);
  bulges.setLogicalLength(0);
  for (unsigned i = 0; i < pl.numVerts(); ++i) {
    AcGePoint2d p;
    double b = 0;
    pl.getPointAt(i, p);
    pl.getBulgeAt(i, b);
    pts.append(AcGePoint3d(p.x, p.y, pl.elevation()));
    bulges.append(b);
  }
}

void KxPoly::ResetPlPtAndBugle(AcDbPolyline& pl, const AcArray<AcGePoint3d>& pts, const AcArray<double>& bulges) {
  // Read before the reset and put back once the new vertices are in.
  bool closed = pl.isClosed();
  pl.reset(false, 0);
  for (int i = 0; i < pts.length(); ++i)
    pl.addVertexAt(static_cast<unsigned>(i), AcGePoint2d(pts[i].x, pts[i].y), i < bulges.length() ? bulges[i] : 0.0);
  pl.setClosed(closed);
}

int KxPoly::BreakPlToLineAndArc(AcDbObjectId id, AcArray<AcDbObjectId>& out, int) {
  AcDbPolyline* pl = nullptr;
  if (acdbOpenObject(pl, id, AcDb::kForRead) != Acad::eOk || !pl) return 0;
  // Taken while the polyline is open, because the pieces are appended after it is closed.
  AcDbDatabase* db = pl->database();
  // The pieces are made first and appended after the polyline is closed again.
  std::vector<AcDbEntity*> pieces;
  for (unsigned int i = 0; i < pl->numSegments(); ++i) {
    // Segments of any other type match neither branch and give no piece.
    if (pl->segType(i) == AcDbPolyline::kLine) {
      AcGeLineSeg3d seg;
      if (pl->getLineSegAt(i, seg) == Acad::eOk) pieces.push_back(new AcDbLine(seg.startPoint(), seg.endPoint()));
    } else if (pl->segType(i) == AcDbPolyline::kArc) {
      AcGeCircArc3d arc;
      if (pl->getArcSegAt(i, arc) != Acad::eOk) continue;
      auto* piece = new AcDbArc;
      if (piece->setFromGeArc(arc) == Acad::eOk) pieces.push_back(piece);
      else delete piece;
    }
  }
  pl->close();
  for (AcDbEntity* piece : pieces) kxpieces::Append(db, piece, out);
  return 1;
}
int KxPoly::RemoveVertexNotNeed(AcDbPolyline& pl, int mode) {
  AcArray<AcGePoint3d> pts;
  AcArray<double> bulges;
  GetPlPtAndBugle(pl, pts, bulges);
  std::vector<AcGePoint3d> p;
  std::vector<double> b;
  for (int i = 0; i < pts.length(); ++i) {
    p.push_back(pts[i]);
    b.push_back(i < bulges.length() ? bulges[i] : 0.0);
  }
  constexpr double kTol = 1e-6;
  bool changed = true;
  while (changed && p.size() >= 2) {
    changed = false;
    for (size_t i = 0; i < p.size() && p.size() >= 2; ++i) {
      // Indices wrap round, so the first vertex is also checked against the last one.
      const size_t prev = (i + p.size() - 1) % p.size(), next = (i + 1) % p.size();
      const bool repeat = (mode & 1) && p[i].distanceTo(p[prev]) <= kTol && b[prev] == 0;
      bool inLine = false;
      // Both segments at the vertex must be straight, as a vertex that bounds an arc shapes the
      // outline even when it lies on the chord.
      if ((mode & 2) && p.size() >= 3 && !repeat && b[prev] == 0 && b[i] == 0) {
        const double len = p[prev].distanceTo(p[next]);
        // For (0, 0), (5, 0), (10, 0) the middle vertex is at distance 0 and goes. For (0, 0),
        // (10, 0), (5, 0) the middle one lies 5 beyond the chord's end and stays, as does the tip
        // of a spike whose neighbours coincide.
        inLine = len > kTol && distanceToSegment(p[i], p[prev], p[next]) <= kTol;
      }
      if (repeat || inLine) {
        p.erase(p.begin() + static_cast<long>(i));
        b.erase(b.begin() + static_cast<long>(i));
        changed = true;
        // A removal gives the remaining vertices new neighbours, so the scan starts again from the
        // first vertex until a full pass removes nothing.
        break;
      }
    }
  }
  // All removals so far were made on copies, so returning here leaves pl unchanged.
  if (p.size() < 2) return 0;
  AcArray<AcGePoint3d> keptPts;
  AcArray<double> keptBulges;
  for (size_t i = 0; i < p.size(); ++i) {
    keptPts.append(p[i]);
    keptBulges.append(b[i]);
  }
  ResetPlPtAndBugle(pl, keptPts, keptBulges);
  return 1;
}

bool KxPoly::IsSame(const AcDbPolyline& a, const AcDbPolyline& b, double tol) {
  std::vector<Seg> sa = segments(a, true), sb = segments(b, true);
  if (a.numVerts() == 0 || b.numVerts() == 0) return false;
  auto within = [tol](const AcDbPolyline& from, const std::vector<Seg>& to) {
    for (unsigned i = 0; i < from.numVerts(); ++i) {
      AcGePoint3d v;
      from.getPointAt(i, v);
      // Heights are dropped because the segments compared against lie at z = 0.
      v.z = 0;
      double best = std::numeric_limits<double>::infinity();
      for (const Seg& s : to) best = std::min(best, distanceToSeg(v, s));
      if (to.empty()) {
        AcGePoint3d only;
        from.getPointAt(0, only);
        best = v.distanceTo(AcGePoint3d(only.x, only.y, 0));
      }
      if (!(best <= tol)) return false;
    }
    return true;
  };
  // Both directions are needed: a triangle cut from a square along its diagonal has all its
  // vertices on the square's boundary, but the square's fourth corner lies off the triangle.
  return within(a, sb) && within(b, sa);
}
