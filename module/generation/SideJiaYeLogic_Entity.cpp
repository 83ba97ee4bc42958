// The side-haunch generator's entity: a new haunch at a column (with its outline and the test
// against the haunches already there) and the regeneration of an existing one.
#include <cmath>
#include <memory>

#include "KxAcEntBase/KxAcJieYe.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntData/KxOdPLine.h"
#include "KxArxBase/GUtilDb.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxFunHandle.h"
#include "KxArxBase/KxLayer.h"
#include "KxCadBase/KxPoly.h"
#include "KxLogicKernel/ComAct.h"
#include "KxLogicKernel/GeLineOpr.h"
#include "KxLogicKernel/YvPubFun.h"
#include "KxProjectDb/ComponentsContainer.h"
#include "KxProjectDb/YvComponentManager.h"
#include "arx/db/Database.h"
#include "arx/db/Extents.h"
#include "arx/db/Polyline.h"
#include "arx/ed/Editor.h"
#include "generation/SideJiaYeLogic.h"

namespace {

// Outlines of two haunches this close everywhere are the same haunch.
constexpr double kSameTol = 10.0;
// The two beam axes of a single-line haunch are followed this far beyond their ends to find
// where they meet.
constexpr double kAxisReach = 100000.0;
constexpr double kMeetTol = 1.0;
constexpr double kTextDistance = 100.0;
const wchar_t* const kMismatch = L"该情况不适合生成所选择的构件!";

// Twice the signed area of the outline's chord polygon (positive counter-clockwise).
double SignedArea(const AcDbPolyline& outline) {
  AcArray<AcGePoint3d> pts;
  KxPoly::GetPolygon(outline, pts);
  double a = 0;
  for (int i = 0; i < pts.length(); ++i) {
    const AcGePoint3d& p = pts[i];
    const AcGePoint3d& q = pts[(i + 1) % pts.length()];
    a += p.x * q.y - q.x * p.y;
  }
  return a;
}

// The same outline run the other way round: vertex order reversed, each segment keeping its
// curve (its bulge negated).
void ReverseOutline(AcDbPolyline& outline) {
  AcArray<AcGePoint3d> pts, rpts;
  AcArray<double> bulges, rbulges;
  KxPoly::GetPlPtAndBugle(outline, pts, bulges);
  const int n = pts.length();
  for (int i = 0; i < n; ++i) {
    rpts.append(pts[n - 1 - i]);
    // Reversed segment i runs from old vertex n-1-i to n-2-i, which was old segment n-2-i.
    const int old = ((n - 2 - i) % n + n) % n;
    rbulges.append(old < bulges.length() ? -bulges[old] : 0.0);
  }
  KxPoly::ResetPlPtAndBugle(outline, rpts, rbulges);
}

AcDbExtents PlanBox(const AcDbPolyline& outline) {
  AcArray<AcGePoint3d> pts;
  KxPoly::GetPolygon(outline, pts);
  AcDbExtents box;
  for (int i = 0; i < pts.length(); ++i) box.addPoint(AcGePoint3d(pts[i].x, pts[i].y, 0));
  return box;
}

// Frees the generator's lines at the end of a step, whatever way it ends.
struct LineList {
  CArray<KxOdPLine*> lines;
  ~LineList() {
    for (int i = 0; i < static_cast<int>(lines.GetSize()); ++i) delete lines[i];
  }
};

}  // namespace

int CSideJiaYeLogic::NormalisedOutline(AcDbObjectId column, AcDbPolyline& outline) {
  if (!YvPubFun::GetBound(column, outline) || !KxPoly::RemoveVertexNotNeed(outline, 3) || outline.numVerts() < 3) return 0;
  if (SignedArea(outline) < 0) ReverseOutline(outline);
  return 1;
}

int CSideJiaYeLogic::BuildOutline(const CArray<KxOdPLine*>& lines, AcDbPolyline& outline) {
  outline.reset(false, 0);
  for (int i = 0; i < static_cast<int>(lines.GetSize()); ++i) {
    if (!lines[i]) continue;
    for (int k = 0; k < lines[i]->GetVertexCount(); ++k) outline.addVertexAt(outline.numVerts(), lines[i]->GetVertexAt(k), 0);
  }
  KxPoly::RemoveVertexNotNeed(outline, 3);
  outline.setClosed(true);
  return 1;
}

int CSideJiaYeLogic::HasSameJiaYe(const AcDbPolyline& outline) {
  AcDbDatabase* db = m_idColumn.isNull() ? acdbHostApplicationServices()->workingDatabase() : m_idColumn.database();
  AcDbExtents box = PlanBox(outline);
  if (!db || box.isEmpty()) return 0;
  box.expandBy(kSameTol);
  AcArray<AcDbObjectId> near;
  YvPubFun::GetObjInPerhaps(db, box, near);
  for (int i = 0; i < near.length(); ++i) {
    TKxAcDbOpenAcTion<CKxAcJieYe> other(near[i], AcDb::kForRead, __FILE__, __LINE__);
    if (!other) continue;
    AcDbPolyline its;
    if (other->GetBound(its) && KxPoly::IsSame(outline, its, kSameTol)) return 1;
  }
  return 0;
}

int CSideJiaYeLogic::AddCornerVertex(AcDbPolyline& outline, const AcArray<AcDbObjectId>& beams) {
  if (outline.numVerts() != 2) return 1;
  AcGePoint3d p0, p1;
  outline.getPointAt(0, p0);
  outline.getPointAt(1, p1);
  AcDbObjectId holds0, holds1;
  for (int i = 0; i < beams.length() && (holds0.isNull() || holds1.isNull()); ++i) {
    AcDbPolyline beam;
    if (!YvPubFun::GetBound(beams[i], beam)) continue;
    if (holds0.isNull() && KxPoly::IsPtOut(beam, p0, 1.0) == 0) holds0 = beams[i];
    if (holds1.isNull() && KxPoly::IsPtOut(beam, p1, 1.0) == 0) holds1 = beams[i];
  }
  if (holds0.isNull() || holds1.isNull()) return 1;
  CGeBorder a = CGeLineOpr::CreateBorder(holds0), b = CGeLineOpr::CreateBorder(holds1);
  // One beam, or two parallel ones, have no corner between them.
  if (a.IsNull() || b.IsNull() || a.IsParallelTo(b, kAngleTol, kMeetTol)) return 1;
  for (CGeBorder* axis : {&a, &b}) {
    axis->ExtendDist(kAxisReach, 0);
    axis->ExtendDist(kAxisReach, 1);
  }
  AcArray<AcGePoint3d> pts;
  if (a.IntersectWith(b, pts, kMeetTol) > 0) outline.addVertexAt(2, AcGePoint2d(pts[0].x, pts[0].y), 0);
  return 1;
}

int CSideJiaYeLogic::ShapeOfForm(const AcDbPolyline& columnOutline, const AcArray<AcDbObjectId>& beams, CArray<KxOdPLine*>& lines,
                                 AcArray<int>& widths, AcDbPolyline& outline) {
  m_nForm = CComponentsContainer::GetComParms_VectorID(m_nComId);
  if (!ReadJiaYeSizes()) return 0;
  MakeCornerLines(columnOutline, lines, widths);
  // A haunch without a line would be an empty shape at the column.
  if (lines.GetSize() == 0) return 0;
  BuildOutline(lines, outline);
  // A single-line haunch is stored with its corner vertex, so the duplicate test compares the
  // outline it will have.
  if (lines.GetSize() == 1) AddCornerVertex(outline, beams);
  return 1;
}

int CSideJiaYeLogic::CreateJiaYe(AcDbObjectId column, const AcArray<AcDbObjectId>& candidates, AcDbObjectId& out, int automatic) {
  InitFromColumn(column);
  AcDbPolyline columnOutline;
  if (!NormalisedOutline(column, columnOutline)) return 0;
  AcArray<AcDbObjectId> touching, beams;
  if (!FindTouchingBeams(column, candidates, touching)) return 0;
  PickBeamsByComType(touching, beams);
  double columnBottom = 0, columnTop = 0;
  if (!GetColumnBG(column, columnBottom, columnTop)) return 0;
  FilterByHeight(beams, columnBottom, columnTop);
  RemoveHiddenParallel(column, beams);
  double bottom = 0, top = 0;
  if (!GetBeamsBGRange(beams, bottom, top)) return 0;
  const double height = top - bottom;
  if (bottom > columnTop || top < columnBottom) return 0;
  BuildSideBorders(column, beams);
  if (m_arrBorders.GetSize() < 2) return 0;
  if (automatic) {
    int comId = -1;
    if (!ChooseType(m_arrBorders, m_arrAllowed, comId)) return 0;
  } else {
    m_nComId = CYvComponentManager::Instance()->GetCurComID();
    if (!IsTypeFit(m_arrBorders, m_nComId)) {
      acutPrintf(kMismatch);
      return 0;
    }
  }
  LineList lines;
  AcArray<int> widths;
  AcDbPolyline outline;
  if (!ShapeOfForm(columnOutline, beams, lines.lines, widths, outline) || HasSameJiaYe(outline)) return 0;

  auto haunch = std::make_unique<CKxAcJieYe>();
  const int comSet = haunch->SetComId(m_nComId);
  haunch->SetJiayeLines(lines.lines);
  haunch->SetJmActual(outline, m_ptInsert);
  CString name;
  CYvComponentManager::Instance()->GetComName(m_nComId, name);
  haunch->SetName(name);
  haunch->SetLiangWidths(widths);
  haunch->SetHigth(height);
  AcDbHandle columnHandle;
  KxFun::cad::Id2Handle(column, columnHandle);
  haunch->SetZhuHdl(columnHandle);
  haunch->SetDingBG(top);
  AcArray<AcDbHandle> beamHandles;
  for (int i = 0; i < beams.length(); ++i) {
    AcDbHandle h;
    if (KxFun::cad::Id2Handle(beams[i], h)) beamHandles.append(h);
  }
  haunch->SetLiangsHdl(beamHandles);
  if (!comSet) return 0;
  haunch->setColorIndex(256);
  KxLayer::SetLayer(haunch.get(), ComAct::GetComLayer(m_nComId, kDefaultLayer).GetString(), 256);
  haunch->InitTextPosition(kTextDistance);
  if (!CGUtilDb::append(haunch.get(), out)) return 0;
  haunch.release();  // the drawing owns it now
  return 1;
}

int CSideJiaYeLogic::RegenerateJiaYe(CKxAcJieYe* haunch, const AcArray<AcDbObjectId>& candidates) {
  if (!haunch) return 0;
  AcDbObjectId column;
  if (!KxFun::cad::Handle2Id(haunch->database(), haunch->GetZhuHdl(), column) || column.isNull()) return 0;
  InitFromColumn(column);
  AcDbPolyline columnOutline;
  if (!NormalisedOutline(column, columnOutline)) return 0;
  AcArray<AcDbObjectId> touching, beams;
  if (!FindTouchingBeams(column, candidates, touching)) return 0;
  AcArray<AcDbHandle> handles;
  haunch->GetLiangsHdl(handles);
  AcArray<AcDbObjectId> stored;
  for (int i = 0; i < handles.length(); ++i) {
    AcDbObjectId id;
    if (KxFun::cad::Handle2Id(haunch->database(), handles[i], id) && !id.isNull()) stored.append(id);
  }
  // A stored beam that is gone leaves the stored list short, so it no longer names the layout.
  if (stored.length() == handles.length() && ContainsAll(touching, stored)) touching = stored;
  PickBeamsByComType(touching, beams);
  double bottom = 0, top = 0;
  if (!GetBeamsBGRange(beams, bottom, top)) return 0;
  double columnBottom = 0, columnTop = 0;
  if (!GetColumnBG(column, columnBottom, columnTop)) return 0;
  if (bottom > columnTop || columnBottom > top) return 0;
  BuildSideBorders(column, beams);
  if (m_arrBorders.GetSize() < 2) return 0;
  m_nComId = haunch->GetComId();
  if (!IsTypeFit(m_arrBorders, m_nComId)) {
    acutPrintf(kMismatch);
    return 0;
  }
  LineList lines;
  AcArray<int> widths;
  AcDbPolyline outline;
  if (!ShapeOfForm(columnOutline, beams, lines.lines, widths, outline)) return 0;

  const bool upgraded = !haunch->isWriteEnabled();
  if (upgraded && haunch->upgradeOpen() != Acad::eOk) return 0;
  haunch->SetJiayeLines(lines.lines);
  haunch->SetHigth(top - bottom);
  haunch->SetDingBG(top);
  // The outline and the widths follow the new lines: a haunch keeps no shape of its old layout.
  haunch->SetJmActual(outline, m_ptInsert);
  haunch->SetLiangWidths(widths);
  if (upgraded) haunch->downgradeOpen();
  return 1;
}
