// The kernel's border service: centre lines of line-type components.
#include "KxLogicKernel/GeLineOpr.h"

#include <algorithm>
#include <cmath>

#include "KxAcEntBase/KxAcOneLineEnt.h"
#include "KxArxBase/KxAcDbOpenAcTion.h"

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
