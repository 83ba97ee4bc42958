// The kernel's border service: centre lines of line-type components.
#include "KxLogicKernel/GeLineOpr.h"

#include <algorithm>
#include <cmath>

#include "KxAcEntBase/KxAcOneLineEnt.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"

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
  if (a.IsNull() || b.IsNull() || a.IsArc() != b.IsArc()) return 0;
  if (a.IsArc()) {
    const AcGePoint3d ca = a.GetPointCenter(), cb = b.GetPointCenter();
    return std::hypot(ca.x - cb.x, ca.y - cb.y) <= distTol ? 1 : 0;
  }
  const AcGeVector3d da = a.GetPointEnd() - a.GetPointBegin(), db = b.GetPointEnd() - b.GetPointBegin();
  const double la = std::hypot(da.x, da.y), lb = std::hypot(db.x, db.y);
  if (la == 0 || lb == 0) return 0;
  const double c = std::fabs(da.x * db.x + da.y * db.y) / (la * lb);
  return std::acos(std::min(1.0, c)) <= angTol ? 1 : 0;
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
  if (lo1 > hi1) std::swap(lo1, hi1);
  if (lo2 > hi2) std::swap(lo2, hi2);
  const double gap = std::max(lo1, lo2) - std::min(hi1, hi2);
  return (mode ? gap <= tol : gap < -tol) ? 1 : 0;
}
