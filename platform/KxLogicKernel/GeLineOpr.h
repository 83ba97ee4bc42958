// The kernel's geometry service on plan borders: the centre line of a line-type component as a
// border. One service object, reached through Instance(); its members need no state and are
// static, so they are called on the class as well.
#pragma once
#include "KxCadBase/GeBorder.h"
#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"
#include "arx/ge/Vector3d.h"
#include "mfc/CArray.h"

class CGeLineOpr {
 public:
  static CGeLineOpr* Instance();

  // The plan centre line of a one-line entity (a beam of any kind, a wall), begin to end with its
  // bulge, attached to id, tags 0. The null border when id cannot be opened for read (erased,
  // null, or held open for write by someone) or is no one-line entity.
  static CGeBorder CreateBorder(AcDbObjectId id);
  // 1 when the two pieces are parallel: two straight pieces whose chords differ in direction by
  // at most angTol radians, either sense (distTol is not used for them); two arcs whose circle
  // centres lie at most distTol apart (concentric). A straight piece and an arc, or a null
  // piece, are never parallel.
  static int IsParallel(const CGeBorder& a, const CGeBorder& b, double angTol, double distTol);
  // 1 when the chords b1-e1 and b2-e2 differ in plan direction by at most angTol radians, either
  // sense. A chord shorter than the global point tolerance has no direction: 0.
  static int IsParallelByPts(const AcGePoint3d& b1, const AcGePoint3d& e1, const AcGePoint3d& b2, const AcGePoint3d& e2,
                             double angTol);
  // The same for the chords (begin to end) of two borders; a null border gives 0.
  static int IsParallelByPts(const CGeBorder& a, const CGeBorder& b, double angTol);
  // Whether two ranges meet. Reversed bounds are put right first. Mode non-zero: a gap of at most
  // tol counts as meeting (touching counts); mode 0: they must overlap by more than tol.
  static int IsRangeInsect(double lo1, double hi1, double lo2, double hi2, int mode, double tol);
  // The parts of a that the cutters leave uncovered, in order from a's begin, each running the way
  // a runs and keeping a's attached object and tags (out is replaced). A cutter covers the stretch
  // of a between its ends when it lies on a's own line (straight, both ends within tol of it) or
  // circle (an arc whose centre and radius agree within tol), whatever its direction; any other
  // cutter covers nothing. Lengths are plan lengths: a cover not longer than tol is ignored, and
  // an uncovered part not longer than tol is dropped. So an empty out means a is covered, and out
  // holding a alone means nothing overlaps it. 0, out empty, for a null a; an empty cutter list
  // leaves a whole.
  static int Subtract(const CGeBorder& a, const CGeBorder& cutter, CArray<CGeBorder>& out, double tol);
  static int Subtract(const CGeBorder& a, const CArray<CGeBorder>& cutters, CArray<CGeBorder>& out, double tol);
  // Whether the cutter covers a stretch of a longer than tol, as Subtract counts covers: 0 means
  // that Subtract(a, cutter) leaves a whole (or, a not longer than tol, drops it). 0 for a null a.
  static int CoversPart(const CGeBorder& a, const CGeBorder& cutter, double tol);
  // The crossings among the borders: for each border in order, the points where it meets each
  // other border (touching counts; withEnds 0 leaves out points at its own two ends), each with
  // that border's unit direction of travel there. A crossing of two borders thus comes twice,
  // once with each direction. extend 0 (the pieces themselves) is the only form the callers use
  // and the only one known: any other value appends nothing. Null borders meet nothing. Answers
  // the number of points appended.
  static int GetBorderInsectPt(const CArray<CGeBorder>& borders, AcArray<AcGePoint3d>& points, AcArray<AcGeVector3d>& vectors,
                               int withEnds, int extend);
  // Two pieces that continue each other into one: an end of a within tol (plan) of an end of b,
  // both straight with b's far end within tol of a's line and beyond the shared end, or both
  // arcs of one circle (centres and radii within tol) turning the same way through the shared
  // end, together less than a full circle. joined runs from a's far end to b's far end in a's
  // direction, with a's attached object and tags. 0, joined untouched, otherwise.
  static int CanJoin(const CGeBorder& a, const CGeBorder& b, CGeBorder& joined, double tol);

 private:
  CGeLineOpr() = default;
};
