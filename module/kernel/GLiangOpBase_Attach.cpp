// Attached objects of lintels: the opening over which a lintel lies and the wall holding it.
#include "KxAcEntBase/KxAcDwhEnt.h"
#include "KxAcEntBase/KxAcKcEntContainer.h"
#include "KxAcEntBase/KxAcPc_Diff.h"
#include "KxAcEntBase/KxAcWall.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxFunEnt.h"
#include "KxArxBase/KxFunHandle.h"
#include "KxLogicKernel/ComAct.h"
#include "KxLogicKernel/GeLineOpr.h"
#include "KxLogicKernel/KcPubFun.h"
#include "arx/db/Polyline.h"
#include "kernel/GLiangOpBase.h"
#include "logic/CompLogicLiang.h"
#include "shell/KXLiangEnt.h"

namespace {
// About five degrees: an opening turned further than that is not the one under the lintel.
constexpr double kParallelTol = 0.087;
// Crossings closer than this are one point.
constexpr double kCrossTol = 1.0;

// The first opening of the drawing's openings container that runs along the lintel's centre
// line and whose outline that line crosses in exactly two points; the null id when none does.
AcDbObjectId OpeningUnderLintel(const AcDbObjectId& lintel) {
  const AcDbObjectId containerId = KcPubFun::GetCurDWGKcContainer();
  if (containerId.isNull()) return AcDbObjectId::kNull;
  AcArray<AcDbObjectId> entities;
  {
    TKxAcDbOpenAcTion<CKxAcKcEntContainer> container(containerId, AcDb::kForRead, __FILE__, __LINE__);
    if (!container) return AcDbObjectId::kNull;
    container->GetAll(entities);
  }
  const CGeBorder centre = CGeLineOpr::CreateBorder(lintel);
  if (centre.IsNull()) return AcDbObjectId::kNull;
  for (const AcDbObjectId& e : entities) {
    TKxAcDbOpenAcTion<CKxAcDwhEnt> opening(e, AcDb::kForRead, __FILE__, __LINE__);
    if (!opening) continue;
    const CGeBorder border(opening->GetBeginPoint(), opening->GetEndPoint(), opening->GetBulge());
    AcDbPolyline bound;
    if (!CGeLineOpr::IsParallelByPts(border, centre, kParallelTol) || !opening->GetBound(bound)) continue;
    AcArray<AcGePoint3d> points;
    if (centre.IntersectWith(bound, points, kCrossTol) == 2) return e;
  }
  return AcDbObjectId::kNull;
}
}  // namespace

void CGLiangOpBase::UpdateAttachImp(const AcArray<AcDbObjectId>& own, const AcArray<AcDbObjectId>& changed) {
  AcArray<AcDbObjectId> openings, walls;
  for (int i = 0; i < changed.length(); ++i) {
    if (KxFun::ent::IsKindOf(changed[i], CKxAcDwhEnt::desc()) || KxFun::ent::IsKindOf(changed[i], CKxAcPc_Diff::desc()))
      openings.append(changed[i]);
    else if (KxFun::ent::IsKindOf(changed[i], CKxAcWall::desc()))
      walls.append(changed[i]);
  }
  CCompLogicLiang::Instance()->UpdateAttachObjArr_GL(own, openings, walls);
}

int CGLiangOpBase::GetAttachObjsImp(const AcDbObjectId& id, AcArray<AcDbObjectId>& out) {
  AcDbDatabase* db = KxFun::ent::GetDbFromId(id);
  CKXLiangEnt record;
  record.ReadXData(id);
  AcDbObjectId wall, opening;
  if (KxFun::cad::Handle2Id(db, record.m_hQiang, wall) && ComAct::IsQiang(db, record.m_hQiang)) out.append(wall);
  if (KxFun::cad::Handle2Id(db, record.m_hDWH, opening) && ComAct::IsDWH(db, record.m_hDWH, AcArray<int>())) {
    out.append(opening);
    return 1;
  }
  // The stored opening is gone: the opening the lintel lies over counts, and is reported too.
  const AcDbObjectId found = OpeningUnderLintel(id);
  if (found.isNull()) return 0;
  out.append(found);
  return 1;
}
