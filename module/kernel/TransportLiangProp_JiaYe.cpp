// Haunch items of a beam's record, from the haunch records the beam keeps per column, and the
// calculation record of a haunch entity.
#include <cmath>
#include <memory>

#include "KxAcEntBase/KxAcJieYe.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcPole.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxFunEnt.h"
#include "KxArxBase/KxFunHandle.h"
#include "KxCadBase/KxCommonGe.h"
#include "KxCalParm/JiaYeParm.h"
#include "KxCalParm/LiangParm.h"
#include "KxLogicKernel/GeLineOpr.h"
#include "KxLogicKernel/YvPubFun.h"
#include "arx/db/Polyline.h"
#include "kernel/TransportLiangProp.h"
#include "shell/LiangQuery.h"

namespace {

// The crossings of the border with the column's outline, sorted along the border's begin vector.
bool crossings(const CGeBorder& border, const AcDbPolyline& outline, AcArray<AcGePoint3d>& pts) {
  // Crossings closer than a drawing unit are one: the border passing through a corner.
  constexpr double kCrossTol = 1.0;
  border.IntersectWith(outline, pts, kCrossTol);
  if (pts.isEmpty()) return false;
  // The callers rely on this order: they take the first point as the crossing nearest the beam's
  // start and the last as the one nearest its end.
  KxFun::ent::SortPoints(pts, border.GetVectorBegin());
  return true;
}

}  // namespace

// The array owns its parameters; emptying it afterwards leaves no dangling pointers behind.
void CTransportLiangProp::DeleteJiaYeCommParms(CArray<CJiaYeCommParm*>& parms) {
  for (INT_PTR i = 0; i < parms.GetSize(); ++i) delete parms[i];
  parms.RemoveAll();
}

// Returns 0 only when the beam cannot be opened. A beam without haunches, or with haunches that
// find no place, still gives 1.
int CTransportLiangProp::FillJiaYeRecords(AcDbObjectId id, CLiangParm* rec) {
  JiaYeState state;
  int type = 0;
  GetLiangComType(id, type);
  if (type == 104 || type == 107) state.foundation = 1;

  // The haunch records are copied while the beam is open, then worked on with it closed.
  struct Haunch {
    AcDbObjectId column;
    CJiaYeCommParm parm;
  };
  std::vector<Haunch> haunches;
  CGeBorder border;
  {
    TKxAcDbOpenAcTion<CKxAcLiang> beam(id, AcDb::kForRead, __FILE__, __LINE__);
    if (!beam) return 0;
    const int mirror = beam->IsMirror();
    border = CGeLineOpr::CreateBorder(id);
    // Within 30 degrees of the y axis the canonical sense is +y, else +x.
    constexpr double kPositiveTol = 0.5235987755982988;
    const AcGeVector3d centre = border.GetVectorLCent();
    // Start and end of a haunch refer to this sense, so the border is turned before they are used.
    // A beam drawn towards -x is reversed to run towards +x, unless it is mirrored, in which case
    // it keeps its drawn sense.
    if (!centre.isEqualTo(kxcommon::GetPositiveVector(centre, kPositiveTol)) && !mirror) border.Reverse();
    AcArray<CJiaYeCommByZhu*> records;
    beam->GetJYRecord(records);
    for (CJiaYeCommByZhu* r : records) {
      AcDbObjectId column;
      KxFun::cad::Handle2Id(beam->database(), r->GetZhuHandle(), column);
      CArray<CJiaYeCommParm*> parms;
      r->GetJiaYeCommAry(parms);
      // Each parameter is copied together with its column's id, so the originals can be deleted at
      // once.
      for (INT_PTR i = 0; i < parms.GetSize(); ++i) haunches.push_back({column, *parms[i]});
      DeleteJiaYeCommParms(parms);
    }
  }
  for (const Haunch& hc : haunches) {
    const int mark = hc.parm.GetJiaYeCommMark();
    // Marks 3 to 6 sit at the beam's side and the others at the column; marks 2, 4 and 6 belong to
    // the end and the others to the start. Mark 4 thus gives kind 1 and atStart 0, mark 1 gives
    // kind 0 and atStart 1.
    const int kind = (mark >= 3 && mark <= 6) ? 1 : 0;
    const int atStart = (mark == 2 || mark == 4 || mark == 6) ? 0 : 1;
    AcGePoint3d pt;
    AcGeVector3d along, second;
    const int found = kind == 1 ? GetJiaYeAtSide(id, border, hc.parm.GetJiaYeCommSide(), atStart, hc.column, pt, along, second)
                                : GetJiaYeAtZhu(state, atStart, hc.column, border, pt, along, second);
    // A column without an outline, or one the line does not cross, drops this haunch alone and the
    // rest go on.
    if (!found) continue;
    auto* item = new JiaYeParmItem;
    item->m_nKind = kind;
    item->m_ptJiaYe = pt;
    item->m_dLength = hc.parm.GetJiaYeCommL();
    item->m_dHeight = hc.parm.GetJiaYeCommH();
    item->m_dWidth = hc.parm.GetJiaYeCommW();
    item->m_vctAlong = along;
    item->m_vctSecond = second;
    rec->m_arrJiaYe.Add(item);
  }
  return 1;
}

int CTransportLiangProp::GetJiaYeAtZhu(const JiaYeState& state, int atStart, AcDbObjectId column, CGeBorder border, AcGePoint3d& pt,
                                       AcGeVector3d& along, AcGeVector3d& columnDir) {
  AcDbPolyline outline;
  if (!YvPubFun::GetBound(column, outline)) return 0;
  AcArray<AcGePoint3d> pts;
  if (!crossings(border, outline, pts)) return 0;
  const AcGeVector3d vb = border.GetVectorBegin();
  // The haunch sits where the line enters or leaves the column and points away from it. For a
  // column from x = 0 to 500 on a beam along +x, the start haunch is at 0 pointing to -x and the
  // end haunch at 500 pointing to +x.
  pt = atStart ? pts[0] : pts[pts.length() - 1];
  along = atStart ? -vb : vb;
  columnDir = AcGeVector3d(0, 0, 0);
  TKxAcDbOpenAcTion<CKxAcPole> pole(column, AcDb::kForRead, __FILE__, __LINE__);
  // A pole for which IsXZhu holds gives its own direction. Otherwise the direction is vertical, up
  // for the foundation types and down for the rest. It stays the zero vector if the pole cannot be
  // opened.
  if (pole) columnDir = pole->IsXZhu() ? pole->GetVctDir() : (state.foundation ? AcGeVector3d(0, 0, 1) : AcGeVector3d(0, 0, -1));
  return 1;
}

int CTransportLiangProp::GetJiaYeAtSide(AcDbObjectId beam, CGeBorder border, int side, int atStart, AcDbObjectId column, AcGePoint3d& pt,
                                        AcGeVector3d& along, AcGeVector3d& sideways) {
  AcDbPolyline outline;
  if (!YvPubFun::GetBound(column, outline)) return 0;
  double width = 0;
  {
    TKxAcDbOpenAcTion<CKxAcLiang> ent(beam, AcDb::kForRead, __FILE__, __LINE__);
    if (ent) width = ent->GetWidth();
  }
  CGeBorder face = border;
  const AcGeVector3d leftVct = border.GetLeftVector();
  // The beam's line is shifted by half the width to the side asked for; the border was passed by
  // value and stays on the centre for the second crossing.
  face.MoveByZoom(side ? leftVct : -leftVct, width / 2);
  AcArray<AcGePoint3d> onFace, onLine;
  // The column has to reach the beam's side face. A beam 300 wide has it 150 off the line, so a
  // column reaching only 100 to that side is not crossed and no haunch is placed.
  if (!crossings(face, outline, onFace)) return 0;
  if (!crossings(border, outline, onLine)) return 0;
  const AcGeVector3d vb = border.GetVectorBegin();
  const AcGePoint3d a = atStart ? onFace[0] : onFace[onFace.length() - 1];
  const AcGePoint3d b = atStart ? onLine[0] : onLine[onLine.length() - 1];
  pt = a;
  along = atStart ? -vb : vb;
  // Taken between two points on the column's outline, so it leads from the beam's line to its side
  // and follows a column face that stands askew.
  sideways = (a - b).normal();
  return 1;
}

// The caller owns the record returned; it is null when the haunch cannot be opened.
CJiaYeParm* CTransportLiangProp::CreateJiaYeParm(int, AcDbObjectId id) {
  auto rec = std::make_unique<CJiaYeParm>();
  TKxAcDbOpenAcTion<CKxAcJieYe> haunch(id, AcDb::kForRead, __FILE__, __LINE__);
  if (!haunch) return nullptr;
  rec->m_hZhu = haunch->GetZhuHdl();
  rec->m_dHeight = haunch->GetHigth();
  rec->m_dDingBG = haunch->GetDingBG();
  auto bound = std::make_unique<AcDbPolyline>();
  // The outline passes to the record only when it was obtained; otherwise the temporary polyline
  // is freed here.
  if (haunch->GetBound(*bound)) rec->m_pBound = bound.release();
  return rec.release();
}
