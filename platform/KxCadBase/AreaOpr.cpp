// Projection of one border onto another.
#include "KxCadBase/AreaOpr.h"

#include <algorithm>
#include <utility>

void AreaOpr::ProjectBorder(const CGeBorder& onto, const CGeBorder& b, CGeBorder& out, int) {
  out = CGeBorder();
  if (onto.IsNull() || b.IsNull()) return;
  double t1 = 0, t2 = 0;
  onto.GetParamAtPoint(b.GetPointBegin(), t1);
  onto.GetParamAtPoint(b.GetPointEnd(), t2);
  if (t1 > t2) std::swap(t1, t2);
  t1 = std::clamp(t1, 0.0, 1.0);
  t2 = std::clamp(t2, 0.0, 1.0);
  CGeBorder piece = onto;
  piece.ResignInTrack(onto.GetPointAtParam(t1), onto.GetPointAtParam(t2));
  if (piece.IsNull()) return;
  out = piece;
}
