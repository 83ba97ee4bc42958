// One haunch line: a plan polyline of points, every segment straight. Owned by whoever holds the
// pointer (the generator's line list, or the caller of CKxAcJieYe::GetJiayeLines).
#pragma once
#include "arx/AcArray.h"
#include "arx/ge/Point2d.h"

class KxOdPLine {
 public:
  KxOdPLine() = default;
  explicit KxOdPLine(const AcArray<AcGePoint2d>& pts) : pts_(pts) {}

  void AppendVertex(const AcGePoint2d& p) { pts_.append(p); }
  int GetVertexCount() const { return pts_.length(); }
  // An index outside the line throws std::out_of_range, as AcArray does.
  AcGePoint2d GetVertexAt(int i) const { return pts_[i]; }
  const AcArray<AcGePoint2d>& Vertices() const { return pts_; }

 private:
  AcArray<AcGePoint2d> pts_;
};
