// The repeat check of line entities over the spatial index.
#include "KxLogicKernel/CheckRepeat.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_set>

#include "KxAcEntBase/KxAcOneLineEnt.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxFunEnt.h"
#include "KxLogicKernel/BGOpr.h"
#include "KxLogicKernel/GeLineOpr.h"
#include "KxLogicKernel/LineEntBG.h"
#include "arx/db/Database.h"
#include "arx/db/Extents.h"

namespace {

// Erases new line entities that lie on existing ones. Each new id is read into a record of line,
// width and box; the box fetches neighbours from the spatial index, and a neighbour from the
// existing list must then pass the plan test and the elevation test. The cheaper rejections come
// first, and the first match erases the new entity.
struct LineInfo {
  CGeBorder line;
  double width = 0;
  AcDbExtents box;
};

bool infoOf(AcDbObjectId id, LineInfo& out) {
  TKxAcDbOpenAcTion<CKxAcOneLineEnt> ent(id, AcDb::kForRead, __FILE__, __LINE__);
  if (!ent) return false;
  out.line = ent->GetBorder();
  out.width = ent->GetWidth();
  return !out.line.IsNull() && ent->getGeomExtents(out.box) == Acad::eOk;
}

// The elevation ranges overlap, or one of them cannot be read.
bool elevationsMeet(AcDbObjectId a, AcDbObjectId b) {
  std::unique_ptr<CLineEntBG> ea(BGOpr::GetLineEntBG(a)), eb(BGOpr::GetLineEntBG(b));
  if (!ea || !eb) return true;
  const double loA = std::min(ea->GetStartDiBG(), ea->GetEndDiBG()), hiA = std::max(ea->GetStartDingBG(), ea->GetEndDingBG());
  const double loB = std::min(eb->GetStartDiBG(), eb->GetEndDiBG()), hiB = std::max(eb->GetStartDingBG(), eb->GetEndDingBG());
  // Ranges that only touch do not meet here: a top at 3000 against a bottom at 3000 gives 0, which
  // is not above 0.
  return std::min(hiA, hiB) - std::max(loA, loB) > 0;
}

bool repeats(const LineInfo& a, const LineInfo& b) {
  if (!CGeLineOpr::IsParallel(a.line, b.line, 0.0174, 1.0)) return false;
  // Half the wider width is the limit for both ends of a: widths 200 and 300 give 150, and a
  // distance of exactly 150 is already too far.
  const double across = std::max(a.width, b.width) * 0.5;
  if (b.line.GetClosestDist(a.line.GetPointBegin(), 1) >= across || b.line.GetClosestDist(a.line.GetPointEnd(), 1) >= across)
    return false;
  // The stretch of b that a covers: a's ends brought onto b's line (straight); arcs must share
  // their circle.
  const CGeBorder cutter = b.line.IsArc()
                               ? a.line
                               : CGeBorder(b.line.GetClosestPoint(a.line.GetPointBegin(), 1), b.line.GetClosestPoint(a.line.GetPointEnd(), 1));
  CArray<CGeBorder> left;
  CGeLineOpr::Subtract(b.line, cutter, left, 1.0);
  double rest = 0;
  for (int i = 0; i < left.GetSize(); ++i) rest += left[i].GetLength();
  // What the cut removed from b is the shared length: b of 6000 with 2000 and 1000 left over
  // shares 3000. Lines that merely meet end to end share about 0 and are no repeat.
  return b.line.GetLength() - rest > 1.0;
}

}  // namespace

int CCheckRepeat::CheckLineRepeat(const AcArray<AcDbObjectId>& existing, const AcArray<AcDbObjectId>& news, int, int) {
  std::unordered_set<AcDbObjectId> pool(existing.begin(), existing.end());
  int erased = 0;
  for (int i = 0; i < news.length(); ++i) {
    const AcDbObjectId id = news[i];
    LineInfo mine;
    if (!KxFun::ent::IsObjectValid(id) || !infoOf(id, mine)) continue;
    AcDbDatabase* db = id.database();
    if (!db) continue;
    AcDbObjectIdArray near = db->queryBox(mine.box);
    std::sort(near.begin(), near.end(), [](AcDbObjectId a, AcDbObjectId b) { return a.handle().value() < b.handle().value(); });
    for (AcDbObjectId other : near) {
      // Validity is asked again for each neighbour because an earlier turn of the loop may have
      // erased it while its id is still in the pool.
      if (other == id || !pool.count(other) || !KxFun::ent::IsObjectValid(other)) continue;
      LineInfo theirs;
      if (!infoOf(other, theirs) || !repeats(mine, theirs) || !elevationsMeet(id, other)) continue;
      KxFun::ent::Erase(id, true);
      ++erased;
      // The new entity is gone now, so further neighbours must not be tested or counted against
      // it.
      break;
    }
  }
  return erased;
}
