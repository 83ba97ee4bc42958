// Whether a proposed beam would overlap existing beams.
#include <algorithm>
#include <cmath>

#include "KxLogicKernel/GeLineOpr.h"
#include "KxProjectDb/YvComponentManager.h"
#include "kernel/GenCommandLiang.h"
#include "logic/CompLogicLiang.h"

namespace {
// Plan tolerance of "on one line": well below a beam width, above drawing noise.
constexpr double kOnLineTol = 1.0;
// A shared stretch must be longer than the shortest beam the module makes.
constexpr double kMinShared = 1.0;
constexpr double kParallelTol = 0.001;
}  // namespace

int CCompLogicLiang::IsOverlapExisting(int comId, const CGeBorder& border, const AcArray<AcDbObjectId>& candidates) {
  double bottom = 0, top = 0;
  if (!GetDefaultBG(comId, bottom, top)) return 0;
  const int type = CYvComponentManager::Instance()->GetComType(comId);
  CGenCommandLiang* judge = CGenCommandLiang::Instance();
  const int kind = judge->IsJCLiang(type) ? 1 : judge->IsQuanLiang(type) ? 2 : judge->IsGuoLiang(type) ? 3 : judge->IsPTLiang(type) ? 0 : 4;
  for (const AcDbObjectId& id : candidates) {
    if (judge->GetKind(id) != kind) continue;
    const CGeBorder other = CGeLineOpr::CreateBorder(id);
    if (other.IsNull() || !CGeLineOpr::IsParallel(border, other, kParallelTol, kOnLineTol)) continue;
    if (border.GetClosestDist(other.GetPointBegin(), 1) > kOnLineTol || border.GetClosestDist(other.GetPointEnd(), 1) > kOnLineTol)
      continue;
    double t0 = 0, t1 = 0;
    border.GetParamAtPoint(other.GetPointBegin(), t0);
    border.GetParamAtPoint(other.GetPointEnd(), t1);
    const double shared = (std::min(1.0, std::max(t0, t1)) - std::max(0.0, std::min(t0, t1))) * border.GetLength();
    if (shared <= kMinShared) continue;
    double otherTop = 0, otherEnd = 0, otherBottom = 0;
    GetDingBG(id, otherTop, otherEnd);
    GetDiBG(id, otherBottom, otherEnd);
    if (CGeLineOpr::IsRangeInsect(bottom, top, otherBottom, otherTop, 0, 0.0)) return 1;
  }
  return 0;
}
