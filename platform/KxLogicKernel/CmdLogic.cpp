// Cutting a beam's centre line at area borders.
#include "KxLogicKernel/CmdLogic.h"

#include <memory>
#include <vector>

#include "KxCadBase/KxPoly.h"
#include "KxLogicKernel/GeLineOpr.h"
#include "KxLogicKernel/YvPubFun.h"
#include "arx/db/Polyline.h"

namespace {

// The plan outline of an area: a closed polyline as it is, else the entity's outline.
std::unique_ptr<AcDbPolyline> outlineOf(AcDbObjectId id) {
  auto pl = std::make_unique<AcDbPolyline>();
  AcDbPolyline* own = nullptr;
  if (acdbOpenObject(own, id, AcDb::kForRead) == Acad::eOk) {
    pl->copyFieldsFrom(*own);
    own->close();
    pl->setClosed(true);
    return pl;
  }
  if (!YvPubFun::GetBound(id, *pl)) return nullptr;
  return pl;
}

}  // namespace

int CCmdLogic::SplitLine(const AcArray<AcDbObjectId>& areas, const AcDbObjectId& beam, CArray<CGeBorder>& pieces) {
  const CGeBorder line = CGeLineOpr::CreateBorder(beam);
  if (line.IsNull()) return 0;
  std::vector<std::pair<AcDbObjectId, std::unique_ptr<AcDbPolyline>>> outlines;
  AcArray<AcGePoint3d> cuts;
  for (const AcDbObjectId& a : areas) {
    auto pl = outlineOf(a);
    if (!pl) continue;
    line.IntersectWith(*pl, cuts, CGeBorder::kOnTol);
    outlines.emplace_back(a, std::move(pl));
  }
  CArray<CGeBorder> split;
  line.Split(cuts, split);
  int added = 0;
  for (INT_PTR i = 0; i < split.GetSize(); ++i) {
    CGeBorder piece = split[i];
    if (piece.GetPointBegin().distanceTo(piece.GetPointEnd()) < CGeBorder::kOnTol) continue;
    const AcGePoint3d mid = piece.GetPointAtParam(0.5);
    AcDbObjectId under;
    for (const auto& [id, pl] : outlines)
      if (KxPoly::IsPtIn(*pl, AcGePoint3d(mid.x, mid.y, 0))) {
        under = id;
        break;
      }
    piece.SetAttachObj(under);
    const INT_PTR n = pieces.GetSize();
    if (added > 0 && pieces[n - 1].GetAttachObj() == under) {
      // The same area on both sides of a cut (an outline touched, or two areas' shared edge
      // crossed into the same first area): one piece.
      CGeBorder joined = line;
      joined.ResignInTrack(pieces[n - 1].GetPointBegin(), piece.GetPointEnd());
      joined.SetAttachObj(under);
      pieces[n - 1] = joined;
      continue;
    }
    pieces.Add(piece);
    ++added;
  }
  return added;
}
