// A line or arc piece of any object (a wall, an opening, a beam): begin point, end point and
// bulge, the id of the object it belongs to and two integer tags. A plain value type; chains of
// borders are held in CArray<CGeBorder>. Plan convention: the bulge is tan(included angle / 4),
// positive counter-clockwise seen from +Z; "left" is left of begin->end. z is carried, not used.
#pragma once
#include "arx/db/ObjectId.h"
#include "arx/ge/Point3d.h"

template <class T>
class AcArray;
template <class TYPE, class ARG_TYPE>
class CArray;

class AcDbPolyline;

class CGeBorder {
 public:
  // The null border: both ends at the origin, nothing attached.
  CGeBorder() = default;
  CGeBorder(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge = 0,
            AcDbObjectId attach = AcDbObjectId::kNull);

  // Null when the ends coincide (within the global point tolerance): such a piece has no
  // direction, and every derived query below answers its degenerate value for it.
  bool IsNull() const;

  AcGePoint3d GetPointBegin() const { return begin_; }
  AcGePoint3d GetPointEnd() const { return end_; }
  double GetBulge() const { return bulge_; }
  void SetPointBegin(const AcGePoint3d& p) { begin_ = p; }
  void SetPointEnd(const AcGePoint3d& p) { end_ = p; }
  void SetBulge(double bulge) { bulge_ = bulge; }
  // Sets begin, end and bulge at once; the attached object and the tags stay.
  void Resign(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge);

  AcDbObjectId GetAttachObj() const { return attach_; }
  void SetAttachObj(AcDbObjectId id) { attach_ = id; }
  int GetTag1() const { return tag1_; }
  void SetTag1(int tag) { tag1_ = tag; }
  int GetTag2() const { return tag2_; }
  void SetTag2(int tag) { tag2_ = tag; }

  // An arc when |bulge| reaches kStraightBulge.
  bool IsArc() const;
  static constexpr double kStraightBulge = 1e-9;
  // Plan length (the arc length of an arc).
  double GetLength() const;
  // The middle point of the piece (on the curve for an arc); z halfway between the ends.
  AcGePoint3d GetPointLCent() const;
  // The circle centre of an arc; the chord's middle for a straight piece.
  AcGePoint3d GetPointCenter() const;
  // 0 for a straight piece.
  double GetRadius() const;
  // Unit direction of travel at the begin, at the middle and at the end (zero for a null border).
  AcGeVector3d GetVectorBegin() const;
  AcGeVector3d GetVectorLCent() const;
  AcGeVector3d GetVectorEnd() const;
  // Unit normal to the left of the direction of travel at the middle.
  AcGeVector3d GetLeftVector() const;
  // Swaps the ends and negates the bulge: the same curve run the other way.
  void Reverse();
  // 1 when both run the same way: their directions of travel at the middle make an angle below
  // 90 degrees (exactly 90 is not the same way). 0 when either is null.
  int IsSameDirc(const CGeBorder& other) const;
  // Lengthens the piece along its own line or circle by dist (negative shortens) at the end
  // (end = 1) or at the begin (end = 0). 0, leaving the border as it was, for a null border, for
  // a shortening that would use up the piece, or for an arc that would close into a circle.
  int ExtendDist(double dist, int end);
  // Moves one end to p's projection onto the piece's own line or circle: side 0 the end, side 1
  // the begin; the other end stays and an arc keeps its centre, radius and sense, sweeping to the
  // new end the way it already turns. 0, border unchanged, for a null border or when the new
  // ends would coincide.
  int Extend(int side, const AcGePoint3d& p);
  // 1 when the other piece is the same curve within tol (plan distances), either way round: the
  // ends pair up and the middles lie within tol.
  int IsEqual(const CGeBorder& other, double tol) const;
  // 1 when the two pieces are parallel: two straight pieces whose chords differ in direction by
  // at most angTol radians, either sense (distTol is not used for them); two arcs whose circle
  // centres lie at most distTol apart (concentric). A straight piece and an arc, or a null
  // piece, are never parallel.
  int IsParallelTo(const CGeBorder& other, double angTol, double distTol) const;

  // Parameters run from 0 at the begin to 1 at the end, in proportion to length (to the swept
  // angle of an arc); beyond [0, 1] they name points of the extended line or circle. z follows
  // the parameter linearly from the begin's z to the end's. A null border answers its begin.
  AcGePoint3d GetPointAtParam(double t) const;
  // 1 when p lies on the piece within tol (plan distance; both end points count), else 0. param
  // is set either way, to the parameter of p's projection onto the extended line or circle; for
  // an arc a point off the swept part gets the parameter of the nearer way round (< 0 before the
  // begin, > 1 past the end).
  int GetParamAtPoint(const AcGePoint3d& p, double& param, double tol = kOnTol) const;
  int IsPtOn(const AcGePoint3d& p, double tol = kOnTol) const;
  // The point of the piece nearest to p in plan; with extend = 1 the nearest point of its extended
  // line or circle (a point at an arc's centre answers the begin).
  AcGePoint3d GetClosestPoint(const AcGePoint3d& p, int extend = 0) const;
  double GetClosestDist(const AcGePoint3d& p, int extend = 0) const;
  // The plan distance between the two pieces: 0 when straight pieces cross or touch, else the
  // least distance of an end of one to the other, which is exact for straight pieces and for
  // concentric arcs (the only pairs the callers measure: parallel ones).
  double GetClosestDist(const CGeBorder& other) const;
  // The point at perpendicular distance d from the centre line, measured from onBorder's
  // projection onto the extended line or circle: positive d lies on the left of the direction of
  // travel (towards the centre of a counter-clockwise arc). z is onBorder's.
  AcGePoint3d GetPtAtPerpDist(const AcGePoint3d& onBorder, double d) const;
  // Unit direction of travel at the projection of p (zero for a null border).
  AcGeVector3d GetTanVct(const AcGePoint3d& p) const;
  // The point at distance dist along the piece from from's projection (towards the end for a
  // positive dist), with its parameter. 1 when it lies on the piece (parameter within [0, 1],
  // ends included), 0 when it lies on the extended line or circle beyond an end (pt and param
  // are set either way). A null border answers 0 with its begin.
  int GetPtAtDist(const AcGePoint3d& from, double dist, AcGePoint3d& pt, double& param) const;
  // The parallel copy dist away on the side dir points to (left of the direction of travel when
  // dir has a left part at the middle, else right); an arc stays concentric with its sweep.
  void MoveByZoom(const AcGeVector3d& dir, double dist);
  // Cuts the piece down to the stretch from `from` to `to`, keeping its line or circle: both are
  // projected onto it first, and when `to` comes before `from` the stretch runs against the old
  // direction (the bulge changes sign). Attached object and tags stay; a null border stays as is.
  void ResignInTrack(const AcGePoint3d& from, const AcGePoint3d& to);
  // Cuts the piece at the points into points + 1 pieces, replacing pieces, in order from begin
  // to end; each point counts at its projection, clamped to the piece, so a point at an end gives
  // a piece of length 0 there. No points give one piece, the whole border. Pieces keep the
  // attached object and tags.
  void Split(const AcArray<AcGePoint3d>& points, CArray<CGeBorder, const CGeBorder&>& pieces) const;
  // 1 when both ends and the middle of other lie on this piece within tol.
  int IsBorderOn(const CGeBorder& other, double tol = kOnTol) const;
  // 1 when an end of this piece and an end of other lie within tol of each other in plan (the
  // boundary counts). 0 when either is null.
  int IsJoinWith(const CGeBorder& other, double tol) const;
  // The points where this border meets the segments of the polyline (its closing segment only
  // when it is closed), appended to out; points within tol of one another count once, touching
  // counts. Answers how many points out holds then.
  int IntersectWith(const AcDbPolyline& outline, AcArray<AcGePoint3d>& out, double tol) const;
  // The points where this border meets the other piece, both taken as they are (not extended),
  // appended to out; points within tol of one another count once, touching counts and an overlap
  // gives its two ends. Answers how many points out holds then.
  int IntersectWith(const CGeBorder& other, AcArray<AcGePoint3d>& out, double tol) const;
  // 1 when both are straight and their chords stand at 90 degrees within angTol radians; arcs and
  // null pieces are never perpendicular.
  int IsPerpTo(const CGeBorder& other, double angTol) const;

  // Plan distance within which a point counts as lying on a piece: the fuzzy tolerance of numbers
  // (KxBaseClass), far below any size a drawing distinguishes.
  static constexpr double kOnTol = 1e-6;

 private:
  AcGePoint3d begin_, end_;
  double bulge_ = 0;
  AcDbObjectId attach_;
  int tag1_ = 0, tag2_ = 0;
};
