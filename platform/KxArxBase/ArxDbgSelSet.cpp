// Selection sets without user input.
#include "KxArxBase/ArxDbgSelSet.h"

#include "arx/ed/Selection.h"

namespace KxFun {
namespace cad {

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::take(const wchar_t* mode, const void* p1, const void* p2, const resbuf* filter) {
  ids_.removeAll();
  ads_name ss;
  const int rc = acedSSGet(mode, p1, p2, filter, ss);
  if (rc != RTNORM) return rc == RTCAN ? kCanceled : kNone;
  AcDbObjectIdArray ids;
  aced::selectionSetIds(ss, ids);
  acedSSFree(ss);
  for (const AcDbObjectId& id : ids) ids_.append(id);
  return ids_.isEmpty() ? kNone : kSelected;
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::crossingSelect(const AcGePoint3d& pt1, const AcGePoint3d& pt2, const resbuf* filter) {
  ads_point a = {pt1.x, pt1.y, pt1.z}, b = {pt2.x, pt2.y, pt2.z};
  return take(L"C", a, b, filter);
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::allSelect(const resbuf* filter) { return take(L"X", nullptr, nullptr, filter); }

}  // namespace cad
}  // namespace KxFun
