// The kernel's geometry service on plan borders: the centre line of a line-type component as a
// border. One service object, reached through Instance(); its members need no state and are
// static, so they are called on the class as well.
#pragma once
#include "KxCadBase/GeBorder.h"
#include "arx/db/ObjectId.h"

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

 private:
  CGeLineOpr() = default;
};
