// The plan of a curve as an ordered list of pieces, each a segment or a circular arc: what the
// selection tests, crossings and plan boxes of curve entities work on. Boundaries: a point on
// a piece counts as within any aperture, touching a box counts as crossing it, and pieces that
// touch cross (see Intersect2d.h).
#pragma once
#include <vector>

#include "arx/ge/CircArc2d.h"
#include "arx/ge/LineSeg2d.h"

class AcGePlanPath {
 public:
  struct Piece {
    bool isArc = false;
    AcGeLineSeg2d line;
    AcGeCircArc2d arc;
    const AcGeCurve2d& curve() const { return isArc ? static_cast<const AcGeCurve2d&>(arc) : line; }
  };

  void addLine(const AcGePoint2d& start, const AcGePoint2d& end);
  void addArc(const AcGeCircArc2d& arc);
  // A segment when the bulge is 0 (or the points coincide), else the arc of the bulge.
  void addBulged(const AcGePoint2d& start, const AcGePoint2d& end, double bulge);
  void clear() { pieces_.clear(); }

  bool isEmpty() const { return pieces_.empty(); }
  int size() const { return static_cast<int>(pieces_.size()); }
  const Piece& piece(int i) const { return pieces_.at(static_cast<size_t>(i)); }
  const std::vector<Piece>& pieces() const { return pieces_; }

  // The nearest distance to the path; infinity for an empty path.
  double distanceTo(const AcGePoint2d& p) const;
  // The nearest point of the path and the index of its piece (the first of equal ones).
  AcGePoint2d closestPointTo(const AcGePoint2d& p, int* pieceIndex = nullptr) const;
  // True when the path meets the box [min, max].
  bool crossesBox(const AcGePoint2d& min, const AcGePoint2d& max) const;
  // The exact box; false for an empty path.
  bool boundingBox(AcGePoint2d& min, AcGePoint2d& max) const;
  // Crossing points with another path, appended without repeats. An extended path of a single
  // piece is taken as its whole line or circle; paths of several pieces are never extended.
  void intersectWith(const AcGePlanPath& other, bool extendThis, bool extendOther, std::vector<AcGePoint2d>& out,
                     const AcGeTol& tol = AcGeContext::gTol) const;

 private:
  std::vector<Piece> pieces_;
};
