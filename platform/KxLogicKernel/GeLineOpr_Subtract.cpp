// The 1-D subtraction of pieces on one line or circle: interval arithmetic on the parameters
// of the piece that is cut.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "KxLogicKernel/GeLineOpr.h"

namespace {

// Whether the cutter lies on a's line or circle.
bool onTrack(const CGeBorder& a, const CGeBorder& c, double tol) {
  if (c.IsNull()) return false;
  if (a.IsArc() != c.IsArc()) return false;
  if (a.IsArc()) {
    const AcGePoint3d ca = a.GetPointCenter(), cc = c.GetPointCenter();
    if (std::hypot(ca.x - cc.x, ca.y - cc.y) > tol || std::fabs(a.GetRadius() - c.GetRadius()) > tol) return false;
  }
  return a.GetClosestDist(c.GetPointBegin(), 1) <= tol && a.GetClosestDist(c.GetPointEnd(), 1) <= tol;
}

CGeBorder piece(const CGeBorder& a, double t1, double t2) {
  CGeBorder p = a;
  p.ResignInTrack(a.GetPointAtParam(t1), a.GetPointAtParam(t2));
  return p;
}

}  // namespace

int CGeLineOpr::Subtract(const CGeBorder& a, const CArray<CGeBorder, const CGeBorder&>& cutters,
                         CArray<CGeBorder, const CGeBorder&>& out, double tol) {
  out.RemoveAll();
  if (a.IsNull()) return 0;
  std::vector<std::pair<double, double>> covered;
  for (INT_PTR i = 0; i < cutters.GetSize(); ++i) {
    const CGeBorder& c = cutters[i];
    if (!onTrack(a, c, tol)) continue;
    double t1 = 0, t2 = 0;
    a.GetParamAtPoint(c.GetPointBegin(), t1);
    a.GetParamAtPoint(c.GetPointEnd(), t2);
    if (t1 > t2) std::swap(t1, t2);
    covered.emplace_back(t1, t2);
  }
  std::sort(covered.begin(), covered.end());
  const double length = a.GetLength();
  double from = 0;  // the start of what is not covered yet
  bool cut = false;
  auto keep = [&](double t1, double t2) {
    if ((t2 - t1) * length > tol) out.Add(piece(a, t1, t2));
  };
  for (const auto& [c1, c2] : covered) {
    if (c2 <= from || c1 >= 1) continue;
    cut = true;
    if (c1 > from) keep(from, c1);
    from = std::max(from, c2);
    if (from >= 1) break;
  }
  if (from < 1) {
    if (!cut) out.Add(a);
    else keep(from, 1);
  }
  return 1;
}
