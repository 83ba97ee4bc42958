// Ring beams along walls: one ring beam per wall, cut where an opening of the wall reaches into
// the ring beam's elevation range, optionally with ring beams serving as lintels over the openings
// it was cut at; and the cutting of freely drawn ring beams at the openings along them.
// The openings of a wall come from the spatial index, so a run costs the openings near each wall.
#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "KxAcEntBase/KxAcDwhEnt.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcQuanLiang.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxFunEnt.h"
#include "KxArxBase/KxFunGeo.h"
#include "KxArxBase/KxFunHandle.h"
#include "KxArxBase/KxPrint.h"
#include "KxBaseClass/KxCommon.h"
#include "KxCadBase/KxPoly.h"
#include "KxLogicKernel/BGOpr.h"
#include "KxLogicKernel/EntBG.h"
#include "KxLogicKernel/GeLineOpr.h"
#include "KxLogicKernel/GjOp.h"
#include "KxLogicKernel/GjSelBase.h"
#include "KxLogicKernel/RegistOpSingle.h"
#include "KxLogicKernel/YvPubFun.h"
#include "KxProjectDb/YvComponentManager.h"
#include "arx/db/Database.h"
#include "arx/db/Polyline.h"
#include "logic/CompLogicLiang.h"
#include "logic/McdBoundaryMap.h"
#include "mfc/CArray.h"
#include "mfc/Crt.h"
#include "shell/KXLiangEnt.h"
#include "shell/LiangCreate.h"
#include "shell/LiangQuery.h"

namespace {

// Walls and openings that run along each other: the opening's centre line within 5 degrees of
// the wall's.
constexpr double kAlongTol = 0.087;

CGeBorder openingBorder(AcDbObjectId opening) {
  TKxAcDbOpenAcTion<CKxAcDwhEnt> dwh(opening, AcDb::kForRead, __FILE__, __LINE__);
  return dwh ? dwh->GetBorder() : CGeBorder();
}

// A new ring beam finished with its stored record: the host wall, and either the component's
// elevation (follow) or the top elevation z; then its size, name and text position, and the
// overlap clean-up. The beams that stand for it afterwards are appended to out.
void finishRingBeam(AcDbObjectId id, const AcDbHandle& wall, int follow, double z, AcArray<AcDbObjectId>& out) {
  CKXLiangEnt rec;
  rec.m_hQiang = wall;
  rec.m_bFollowCom = follow;
  rec.m_dStartBG = rec.m_dEndBG = z;
  rec.WriteXData(id);
  rec.SetToLiang(id);
  CCompLogicLiang* logic = CCompLogicLiang::Instance();
  logic->UpdateFromDb(id, 7);
  AcArray<AcDbObjectId> kept;
  logic->CutOverlapLiang(id, kept);
  for (int i = 0; i < kept.length(); ++i) out.append(kept[i]);
}

}  // namespace

void CCompLogicLiang::DrawQuanLiang(const AcArray<AcDbObjectId>& walls, const AcArray<int>& comIds, const CStringArray& texts,
                                    int overOpenings, AcArray<AcDbObjectId>& out) {
  // A wall given twice is drawn twice, each time with its first entry.
  std::unordered_map<AcDbObjectId, int> comOf;
  std::unordered_map<AcDbObjectId, CString> textOf;
  for (int i = 0; i < walls.length(); ++i) {
    if (i < comIds.length()) comOf.emplace(walls[i], comIds[i]);
    if (i < texts.GetSize()) textOf.emplace(walls[i], texts[i]);
  }
  CMcdBoundaryMap map;
  GetMcdOnWall(map);

  for (int w = 0; w < walls.length(); ++w) {
    const AcDbObjectId wall = walls[w];
    auto c = comOf.find(wall);
    const int comId = c == comOf.end() ? -1 : c->second;
    auto t = textOf.find(wall);
    const CString text = t == textOf.end() ? CString() : t->second;

    int follow = 1;
    double v = 0;
    if (kxcommon::IsNumeric(text)) {
      follow = 0;
      v = _wtof(text);
    }
    double bottom = 0, top = 0;
    GetDefaultBG(comId, bottom, top);
    if (!follow) {
      const double h = top - bottom;
      top = v;
      bottom = v - h;
    }

    AcDbHandle handle;
    KxFun::cad::Id2Handle(wall, handle);
    const CGeBorder border = CGeLineOpr::CreateBorder(wall);
    AcArray<AcDbObjectId> openings;
    FilterMcdOnWall(wall, map, openings);

    CArray<CGeBorder> pieces, cutBorders;
    AcArray<double> tops;
    if (!SubtractOpenings(border, bottom, top, openings, pieces, cutBorders, tops)) {
      pieces.RemoveAll();
      pieces.Add(border);
    }
    for (int i = 0; i < pieces.GetSize(); ++i) {
      AcDbObjectId id;
      CreateLiangEnt(comId, pieces[i].GetPointBegin(), pieces[i].GetPointEnd(), pieces[i].GetBulge(), id);
      if (KxFun::ent::IsObjectValid(id)) finishRingBeam(id, handle, follow, v, out);
    }
    if (!overOpenings) continue;
    for (int i = 0; i < cutBorders.GetSize(); ++i) {
      AcDbObjectId id;
      CreateLiangEnt(comId, cutBorders[i].GetPointBegin(), cutBorders[i].GetPointEnd(), cutBorders[i].GetBulge(), id);
      if (!KxFun::ent::IsObjectValid(id)) continue;
      double h = 0;
      {
        TKxAcDbOpenAcTion<CKxAcQuanLiang> ql(id, AcDb::kForWrite, __FILE__, __LINE__);
        if (ql) {
          h = ql->GetHeight();
          ql->SetAsGL(1);
        }
      }
      finishRingBeam(id, handle, 0, tops[i] + h, out);
    }
  }
  // The boundary polylines go with the map.
}

int CCompLogicLiang::SubtractOpenings(const CGeBorder& border, double a, double b, const AcArray<AcDbObjectId>& candidates,
                                      CArray<CGeBorder>& pieces, CArray<CGeBorder>& cutBorders, AcArray<double>& tops) {
  CArray<CGeBorder> cuts;
  for (int i = 0; i < candidates.length(); ++i) {
    const AcDbObjectId opening = candidates[i];
    if (!KxFun::ent::IsKindOf(opening, CKxAcDwhEnt::desc())) continue;
    boost::shared_ptr<CEntBG> bg = BGOpr::GetEntBG(opening);
    if (!bg) continue;
    const double lo = bg->GetLo(), hi = bg->GetHi();
    if (!((lo < a && a < hi) || (lo < b && b < hi))) continue;
    const CGeBorder own = openingBorder(opening);
    CGeBorder cut = border;
    cut.ResignInTrack(border.GetClosestPoint(own.GetPointBegin()), border.GetClosestPoint(own.GetPointEnd()));
    cuts.Add(cut);
    cutBorders.Add(own);
    tops.append(hi);
  }
  const int result = CGeLineOpr::Subtract(border, cuts, pieces, 1.0);
  for (int i = pieces.GetSize() - 1; i >= 0; --i)
    if (pieces[i].GetLength() < kMinQLPieceLength) pieces.RemoveAt(i);
  return result;
}

int CCompLogicLiang::GetMcdOnWall(CMcdBoundaryMap& map) {
  AcArray<int> kinds;
  for (int k = 12; k <= 19; ++k) kinds.append(k);
  AcArray<CGjOp*> ops;
  for (CGjOp* op : CRegistOpSingle::GetMe(kinds))
    if (op) ops.append(op);
  CGjSelBase sel;
  sel.SetGjOp(ops);
  AcArray<AcDbObjectId> all;
  if (ops.isEmpty() || sel.GetAllGjByFilter(all) != 1) return 1;
  for (int o = 0; o < ops.length(); ++o) {
    for (int i = 0; i < all.length(); ++i) {
      if (!ops[o]->IsOpEntity(all[i]) || map.Find(all[i])) continue;
      AcArray<AcGePoint3d> pts;
      AcArray<double> bulges;
      if (!ops[o]->GetBoundary(all[i], pts, bulges))
        KxAcutPrintf(L"\n %s,<file:%s>,<Line:%d>", L"调用 WallFun::GetMcdOnWall 中 CGjOp::GetBoundary 失败!", L"CompLogicLiang",
                     __LINE__);
      auto pl = std::make_unique<AcDbPolyline>();
      KxPoly::ResetPlPtAndBugle(*pl, pts, bulges);
      map.Add(all[i], std::move(pl));
    }
  }
  return 1;
}

int CCompLogicLiang::FilterMcdOnWall(AcDbObjectId wall, const CMcdBoundaryMap& map, AcArray<AcDbObjectId>& out) {
  if (!KxFun::ent::IsObjectValid(wall) || map.IsEmpty()) return 0;
  AcDbPolyline band;
  AcArray<AcDbObjectId> near, touching;
  if (!YvPubFun::GetBound(wall, band) || !YvPubFun::GetObjInPerhaps(wall.database(), band, near)) return 0;
  {
    TKxAcDbOpenAcTion<AcDbEntity> ent(wall, AcDb::kForRead, __FILE__, __LINE__);
    if (!ent) return 0;
    for (int i = 0; i < near.length(); ++i) {
      const AcDbPolyline* boundary = map.Find(near[i]);
      AcArray<AcGePoint3d> pts;
      if (boundary && KxFun::geo::GetIntersectPts(ent.get(), boundary, pts, AcDb::kOnBothOperands)) touching.append(near[i]);
    }
  }
  const CGeBorder wallLine = CGeLineOpr::CreateBorder(wall);
  for (int i = 0; i < touching.length(); ++i) {
    AcArray<AcDbObjectId> hosts;
    YvPubFun::GetAttachObjs(touching[i], hosts);
    // An opening in no wall belongs to the wall it runs along, not to every wall it touches
    // (a wall meeting it end on); one that names its wall twice is still one opening.
    if (hosts.isEmpty()) {
      if (CGeLineOpr::IsParallel(wallLine, openingBorder(touching[i]), kAlongTol, 1.0)) out.append(touching[i]);
    } else if (hosts.contains(wall)) {
      out.append(touching[i]);
    }
  }
  return 1;
}

void CCompLogicLiang::DrawQLiangContinue(const AcArray<AcDbObjectId>& beams, AcArray<AcDbObjectId>& kept, AcArray<AcDbObjectId>& clones) {
  kept.setLogicalLength(0);
  clones.setLogicalLength(0);
  AcArray<AcDbObjectId> openings;
  YvPubFun::GetObjsOfKey(acdbHostApplicationServices()->workingDatabase(), CKxAcDwhEnt::desc(), openings);
  std::vector<std::pair<AcDbObjectId, AcArray<AcDbObjectId>>> hits;
  YvPubFun::GetObjInEach(beams, openings, hits, 0.0);
  std::unordered_map<AcDbObjectId, AcArray<AcDbObjectId>> openingsOf(hits.begin(), hits.end());

  for (int n = 0; n < beams.length(); ++n) {
    const AcDbObjectId beam = beams[n];
    const CGeBorder border = CGeLineOpr::CreateBorder(beam);
    int comId = -1;
    GetLiangComId(beam, comId);
    // A sloped ring beam reaches from its lower bottom to its higher top.
    double bottom = 0, top = 0, start = 0, end = 0;
    if (GetBG(beam, start, end)) {
      top = std::max(start, end);
      bottom = std::min(start, end) - GetComHeight(comId);
    }
    AcArray<AcDbObjectId> along;
    if (auto it = openingsOf.find(beam); it != openingsOf.end()) along = it->second;
    for (int i = along.length() - 1; i >= 0; --i)
      if (!CGeLineOpr::IsParallel(border, openingBorder(along[i]), kAlongTol, 1.0)) along.removeAt(i);

    CArray<CGeBorder> pieces, cutBorders;
    AcArray<double> tops;
    const int cut = !along.isEmpty() && SubtractOpenings(border, bottom, top, along, pieces, cutBorders, tops);
    // Nothing cut off: the beam stays as it is rather than being replaced by a copy of itself.
    if (!cut || (pieces.GetSize() == 1 && pieces[0].IsEqual(border, 1.0))) {
      kept.append(beam);
      continue;
    }
    // The copies are made first; a beam whose copies cannot all be made stays whole.
    AcArray<AcDbObjectId> made;
    bool ok = true;
    for (int i = 0; i < pieces.GetSize() && ok; ++i) {
      AcDbObjectId copy;
      if (KxFun::ent::CloneObject(beam, copy) != 5100 || copy.isNull()) {
        ok = false;
        break;
      }
      made.append(copy);
      TKxAcDbOpenAcTion<CKxAcLiang> piece(copy, AcDb::kForWrite, __FILE__, __LINE__);
      if (!piece) {
        ok = false;
        break;
      }
      piece->Resign(pieces[i].GetPointBegin(), pieces[i].GetPointEnd());
      piece->SetBulge(pieces[i].GetBulge());
      piece->InitTextPosition(100.0);
    }
    if (!ok) {
      for (int i = 0; i < made.length(); ++i) KxFun::ent::Erase(made[i], true);
      kept.append(beam);
      continue;
    }
    for (int i = 0; i < made.length(); ++i) clones.append(made[i]);
    KxFun::ent::Erase(beam, true);
  }
}

void CCompLogicLiang::DrawQuanLiangByWalls(const AcArray<AcDbObjectId>& walls, const CString& text) {
  const int comId = CYvComponentManager::Instance()->GetCurComID();
  int follow = 1;
  double v = 0;
  if (kxcommon::IsNumeric(text)) {
    follow = 0;
    v = _wtof(text);
  }
  // The walls one by one: there is no joining of wall lines in this system.
  for (int i = 0; i < walls.length(); ++i) {
    const CGeBorder border = CGeLineOpr::CreateBorder(walls[i]);
    AcDbObjectId id;
    CreateLiangEnt(comId, border.GetPointBegin(), border.GetPointEnd(), border.GetBulge(), id);
    if (!KxFun::ent::IsObjectValid(id)) continue;
    int wallCom = -1;
    YvPubFun::GetComIdFromObjId(walls[i], wallCom);
    UpdateSizeInfoCmn(id, wallCom);
    CKXLiangEnt rec;
    rec.m_bFollowCom = follow;
    rec.m_dStartBG = rec.m_dEndBG = v;
    rec.SetToLiang(id);
    UpdateFromDb(id, 6);
  }
}
