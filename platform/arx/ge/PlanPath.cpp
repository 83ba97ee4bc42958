// Plans of curves as chains of segments and arcs.
#include "arx/ge/PlanPath.h"

#include <algorithm>
#include <limits>

#include "arx/ge/Intersect2d.h"

// Builds the plan of a curve piece by piece and answers each query by going through the pieces,
// leaving the line or arc geometry to each piece's own curve. Distances keep the smallest value so
// far, boxes grow by union, and crossings are sought for every pair of pieces. Nothing checks that
// neighbouring pieces join up.
void AcGePlanPath::addLine(const AcGePoint2d& start, const AcGePoint2d& end) {
  Piece p;
  p.line.set(start, end);
  pieces_.push_back(p);
}

void AcGePlanPath::addArc(const AcGeCircArc2d& arc) {
  Piece p;
  p.isArc = true;
  p.arc = arc;
  pieces_.push_back(p);
}

void AcGePlanPath::addBulged(const AcGePoint2d& start, const AcGePoint2d& end, double bulge) {
  AcGeCircArc2d a;
  // When the arc refuses the points, a segment goes in instead, so every call adds exactly one
  // piece and indices keep step with the input.
  if (bulge != 0 && a.set(start, end, bulge, false))
    addArc(a);
  else
    addLine(start, end);
}

double AcGePlanPath::distanceTo(const AcGePoint2d& p) const {
  double best = std::numeric_limits<double>::infinity();
  for (const Piece& q : pieces_) best = std::min(best, q.curve().distanceTo(p));
  return best;
}

AcGePoint2d AcGePlanPath::closestPointTo(const AcGePoint2d& p, int* pieceIndex) const {
  double best = std::numeric_limits<double>::infinity();
  // For an empty path p itself comes back and pieceIndex stays unwritten, so the caller must set
  // it beforehand or test isEmpty.
  AcGePoint2d r = p;
  for (size_t i = 0; i < pieces_.size(); ++i) {
    AcGePoint2d c = pieces_[i].curve().closestPointTo(p);
    double d = c.distanceTo(p);
    if (d < best) {
      best = d;
      r = c;
      if (pieceIndex) *pieceIndex = static_cast<int>(i);
    }
  }
  return r;
}

bool AcGePlanPath::crossesBox(const AcGePoint2d& min, const AcGePoint2d& max) const {
  for (const Piece& q : pieces_)
    if (q.curve().crossesBox(min, max)) return true;
  return false;
}

bool AcGePlanPath::boundingBox(AcGePoint2d& min, AcGePoint2d& max) const {
  if (pieces_.empty()) return false;
  // The first piece seeds the box, because min and max may hold anything on entry.
  pieces_[0].curve().boundingBox(min, max);
  for (size_t i = 1; i < pieces_.size(); ++i) {
    AcGePoint2d a, b;
    pieces_[i].curve().boundingBox(a, b);
    min = {std::min(min.x, a.x), std::min(min.y, a.y)};
    max = {std::max(max.x, b.x), std::max(max.y, b.y)};
  }
  return true;
}

void AcGePlanPath::intersectWith(const AcGePlanPath& other, bool extendThis, bool extendOther,
                                 std::vector<AcGePoint2d>& out, const AcGeTol& tol) const {
  bool extA = extendThis && pieces_.size() == 1, extB = extendOther && other.pieces_.size() == 1;
  std::vector<AcGePoint2d> pts;
  for (const Piece& a : pieces_) {
    for (const Piece& b : other.pieces_) {
      pts.clear();
      // lineArc takes the line first, so the arc-with-line case swaps the operands together with
      // their extension flags.
      if (!a.isArc && !b.isArc)
        AcGeIntersect2d::lineLine(a.line, extA, b.line, extB, pts, tol);
      else if (!a.isArc)
        AcGeIntersect2d::lineArc(a.line, extA, b.arc, extB, pts, tol);
      else if (!b.isArc)
        AcGeIntersect2d::lineArc(b.line, extB, a.arc, extA, pts, tol);
      else
        AcGeIntersect2d::arcArc(a.arc, extA, b.arc, extB, pts, tol);
      // A crossing at a joint is found once for each piece meeting there; addUnique keeps one of
      // them.
      for (const AcGePoint2d& p : pts) AcGeIntersect2d::addUnique(out, p, tol);
    }
  }
}
