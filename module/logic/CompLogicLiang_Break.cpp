// Breaking beams into pieces at points or crossings, and keeping the object links of hanging
// rebars and beam decorations right when beams are broken or replaced; also the beam-group
// removal, the model-space scan by beam kind and the pair comparisons used by joins and moves.
#include <memory>

#include "KxAcEntBase/KxAcAnLiang.h"
#include "KxAcEntBase/KxAcDiaoJin.h"
#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcLianLiang.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcLiangDerocate.h"
#include "KxAcEntBase/KxAcQuanLiang.h"
#include "KxArxBase/DataOP.h"
#include "KxArxBase/GUtilDb.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxFunEnt.h"
#include "KxBaseClass/KxCommon.h"
#include "KxCadBase/KXGeoOpr.h"
#include "KxLogicKernel/BGOpr.h"
#include "KxLogicKernel/GeLineOpr.h"
#include "KxLogicKernel/YvPubFun.h"
#include "KxWuboProjectArx/GroupFun.h"
#include "arx/db/BlockTable.h"
#include "arx/db/Database.h"
#include "logic/CompLogicLiang.h"
#include "shell/KXLiangEnt.h"
#include "shell/LiangQuery.h"
#include "shell/MapA2BArray.h"

using KXData_Im::CDataOP;

namespace {

constexpr double kTol = 1.0;
// The operation kinds of the five beam kinds: the members they serve are the beams of a
// multi-span beam and survive a group removal, whatever their kind (a grouped ring beam is as
// much a beam as an ordinary one; only the span entity goes with the group).
constexpr int kBeamOps[] = {27, 28, 29, 30, 31};
// The status AddLiangDJLink answers when the beam's links cannot be read.
constexpr int kLinksUnreadable = 72;

// The beam kind bit of GetAllLiang: 1 ordinary, 2 ring, 4 lintel, 8 concealed, 16 coupling; 0
// for anything that is no beam.
int liangKind(const AcDbEntity* ent) {
  if (!CKxAcLiang::cast(ent)) return 0;
  if (CKxAcQuanLiang::cast(ent)) return 2;
  if (CKxAcGuoLiang::cast(ent)) return 4;
  if (CKxAcAnLiang::cast(ent)) return 8;
  if (CKxAcLianLiang::cast(ent)) return 16;
  return 1;
}
int liangKind(AcDbObjectId id) {
  TKxAcDbOpenAcTion<AcDbEntity> ent(id, AcDb::kForRead, __FILE__, __LINE__);
  return ent ? liangKind(ent.get()) : 0;
}

// Turns the handles of a slot into the ids of valid objects of db, appended.
void appendValid(const CDataOP& data, int slot, AcArray<AcDbObjectId>& out) {
  AcArray<AcDbObjectId> ids;
  data.GetObjIdArr(slot, ids);
  KxFun::ent::GetObjectValid(ids, out);
}

// The members of a removed group that are to be erased: all but beams. Without an operation
// registered for beams, beams are recognised by class, so that no beam is lost merely because
// the serving module is not loaded.
void eraseNonBeamMembers(const AcArray<AcDbObjectId>& members) {
  AcArray<AcDbObjectId> suited;
  bool served = false;
  for (int kind : kBeamOps) served = YvPubFun::GetObjsSuitGjOp(kind, members, suited) || served;
  if (!served) {
    for (int i = 0; i < members.length(); ++i) {
      TKxAcDbOpenAcTion<CKxAcLiang> beam(members[i], AcDb::kForRead, __FILE__, __LINE__);
      if (beam) suited.append(members[i]);
    }
  }
  AcArray<AcDbObjectId> rest = members;
  KxFun::ent::RemoveObjIdArray(rest, suited);
  KxFun::ent::Erase(rest);
}

// The rebars and decorations of a broken beam that went to a piece as copies. A source object is
// handed over at most once, so one lying at a break point never gets two copies.
struct Handed {
  AcArray<AcDbObjectId> rebars, decos;
};

// Takes the other beam's list (slot) off the rebar: the original is replaced by its copies.
void dropFromList(AcDbObjectId beam, int slot, AcDbObjectId rebar) {
  if (!KxFun::ent::IsObjectValid(beam)) return;
  AcArray<AcDbObjectId> list;
  CCompLogicLiang::Instance()->GetLiangDJIds(beam, slot, list);
  if (!list.contains(rebar)) return;
  list.remove(rebar);
  CCompLogicLiang::Instance()->SetLiangDJIds(beam, slot, list);
}

// The source beam of a break goes: the rebars and decorations that went to the pieces as copies
// go with it (so none is counted twice), and those no piece took (at a break point, on a piece
// too short to be made) stay in the drawing without the link to the erased beam.
void settleLinksOfBrokenBeam(AcDbObjectId beam, const AcArray<AcDbObjectId>& first, const AcArray<AcDbObjectId>& second,
                             const AcArray<AcDbObjectId>& decos, const Handed& handed) {
  CCompLogicLiang& logic = *CCompLogicLiang::Instance();
  auto settleRebar = [&](AcDbObjectId rebar) {
    AcDbObjectId b1, b2;
    logic.GetDJLiangId(rebar, 1, b1);
    logic.GetDJLiangId(rebar, 2, b2);
    if (handed.rebars.contains(rebar)) {
      if (b1 != beam) dropFromList(b1, 1, rebar);
      if (b2 != beam) dropFromList(b2, 2, rebar);
      KxFun::ent::Erase(rebar, true);
      return;
    }
    if (b1 == beam) logic.SetDJLiangId(rebar, 1, AcDbObjectId::kNull);
    if (b2 == beam) logic.SetDJLiangId(rebar, 2, AcDbObjectId::kNull);
  };
  for (int i = 0; i < first.length(); ++i) settleRebar(first[i]);
  for (int i = 0; i < second.length(); ++i) settleRebar(second[i]);
  for (int i = 0; i < decos.length(); ++i) {
    if (handed.decos.contains(decos[i])) {
      KxFun::ent::Erase(decos[i], true);
      continue;
    }
    TKxAcDbOpenAcTion<CKxAcLiangDerocate> deco(decos[i], AcDb::kForWrite, __FILE__, __LINE__);
    if (deco && deco->GetLianghd() == beam.handle()) deco->SetLianghd(AcDbHandle());
  }
  // The erased beam lists nothing any more.
  CDataOP data(CCompLogicLiang::kLiangLinkKey, beam.database());
  if (!data.GetDataFromObj(beam)) return;
  data.remove(1);
  data.remove(2);
  data.remove(4);
  data.SetDataToObj(beam);
}

// CopyDJToPiece with the rebars taken noted in handed (when given) and rebars already taken
// passed over.
int copyRebars(AcDbObjectId piece, int asFirst, const AcArray<AcDbObjectId>& rebars, const AcArray<AcGePoint3d>& breakPoints,
               Handed* handed);
int copyDecos(AcDbObjectId piece, const AcArray<AcDbObjectId>& decos, Handed* handed);

// BreakLiang without erasing the source, noting what went to the pieces.
int breakInto(const AcDbObjectId& beam, AcArray<AcGePoint3d> points, AcArray<AcDbObjectId>& pieces, AcArray<AcDbObjectId>& first,
              AcArray<AcDbObjectId>& second, AcArray<AcDbObjectId>& decos, Handed& handed);

}  // namespace

int CCompLogicLiang::BreakLiang(const AcDbObjectId& beam, AcArray<AcGePoint3d> points, AcArray<AcDbObjectId>& pieces, int eraseSource) {
  if (points.isEmpty()) return 1;
  AcArray<AcDbObjectId> first, second, decos;
  Handed handed;
  const int made = breakInto(beam, points, pieces, first, second, decos, handed);
  if (made && eraseSource == 1) {
    settleLinksOfBrokenBeam(beam, first, second, decos, handed);
    KxFun::ent::Erase(beam, true);
  }
  return made ? 1 : 0;
}

namespace {

int breakInto(const AcDbObjectId& beam, AcArray<AcGePoint3d> points, AcArray<AcDbObjectId>& pieces, AcArray<AcDbObjectId>& first,
              AcArray<AcDbObjectId>& second, AcArray<AcDbObjectId>& decos, Handed& handed) {
  CCompLogicLiang& logic = *CCompLogicLiang::Instance();
  const CGeBorder border = CGeLineOpr::CreateBorder(beam);
  for (int i = 0; i < points.length();) {
    if (border.GetClosestDist(points[i]) < kTol) {
      points[i] = border.GetClosestPoint(points[i]);
      ++i;
    } else {
      points.removeAt(i);
    }
  }
  if (!logic.GetLiangDJLinks(beam, first, second) || !logic.GetLiangDecoLinks(beam, decos)) return 0;

  CArray<CGeBorder> parts;
  border.Split(points, parts);
  const int n = static_cast<int>(parts.GetSize());
  CKXLiangEnt source;
  const bool haveRecord = source.GetFromLiang(beam) != 0;
  const bool sloped = IsXLiangById(beam) || IsLeanArcLiangById(beam);
  // The record holds bottoms when the beam's given elevations are bottoms; the elevation at a
  // point is a top, so the height comes off for such a record.
  double bottomShift = 0;
  {
    TKxAcDbOpenAcTion<CKxAcLiang> ent(beam, AcDb::kForRead, __FILE__, __LINE__);
    if (ent && (ent->GetBGMode() & 1)) bottomShift = ent->GetHeight();
  }
  int made = 0;
  for (int i = 0; i < n; ++i) {
    const CGeBorder& part = parts[i];
    if (part.GetPointBegin().distanceTo(part.GetPointEnd()) <= kTol) continue;
    AcDbObjectId copy;
    if (!logic.CloneLiang(beam, copy, 0)) continue;
    if (haveRecord) {
      CKXLiangEnt record = source;
      if (i == 0) {
        record.m_nXTType = static_cast<short>(record.m_nXTType & 1);
        record.m_dXTEndHeight = record.m_dXTEndLength = 0;
      } else if (i == n - 1) {
        record.m_nXTType = static_cast<short>(record.m_nXTType & 2);
        record.m_dXTStartHeight = record.m_dXTStartLength = 0;
      } else {
        record.m_nXTType = 0;
        record.m_dXTStartHeight = record.m_dXTStartLength = record.m_dXTEndHeight = record.m_dXTEndLength = 0;
      }
      if (sloped) {
        double z1 = record.m_dStartBG + bottomShift, z2 = record.m_dEndBG + bottomShift;
        BGOpr::GetDingBGAtPoint(beam, part.GetPointBegin(), z1, 0);
        BGOpr::GetDingBGAtPoint(beam, part.GetPointEnd(), z2, 0);
        record.m_dStartBG = z1 - bottomShift;
        record.m_dEndBG = z2 - bottomShift;
      }
      record.SetToLiang(copy);
    }
    {
      TKxAcDbOpenAcTion<CKxAcLiang> ent(copy, AcDb::kForWrite, __FILE__, __LINE__);
      if (ent) {
        ent->SetBorder(part);
        ent->Invalidate();
      }
    }
    copyRebars(copy, 1, first, points, &handed);
    copyRebars(copy, 0, second, points, &handed);
    copyDecos(copy, decos, &handed);
    pieces.append(copy);
    ++made;
  }
  return made;
}

}  // namespace

int CCompLogicLiang::BreakLiangAtPoints(const AcDbObjectId& beam, AcArray<AcGePoint3d> points, int eraseSource) {
  AcArray<AcDbObjectId> pieces;
  return BreakLiang(beam, points, pieces, eraseSource);
}

int CCompLogicLiang::BreakLiangByCross(const AcDbObjectId& beam, const AcArray<AcDbObjectId>& candidates) {
  AcArray<AcGePoint3d> points;
  {
    // Beams cross along their centre lines; the beam stays open while its crossings are taken.
    TKxAcDbOpenAcTion<CKxAcLiang> self(beam, AcDb::kForRead, __FILE__, __LINE__);
    if (!self) return 0;
    for (int i = 0; i < candidates.length(); ++i) {
      const AcDbObjectId other = candidates[i];
      if (other == beam || !IsSameLevelPlainLiang(other, beam)) continue;
      if (!CKXGeoOpr::GetIntersectPoints(other, beam, points)) return 0;
    }
  }
  if (points.isEmpty()) return 0;
  BreakLiangAtPoints(beam, points, 1);
  return 1;
}

void CCompLogicLiang::BreakLiangByCrossAll(const AcDbObjectId& beam) {
  // The beams of kinds 1 and 2 (as GetAllLiang gives them) whose box meets the beam's: only
  // those can cross it, and the spatial index finds them without a pass over the drawing.
  AcArray<AcDbObjectId> self, candidates;
  self.append(beam);
  std::vector<std::pair<AcDbObjectId, AcArray<AcDbObjectId>>> near;
  YvPubFun::GetIntersectObjsPerhapsAll(self, near);
  for (const auto& entry : near)
    for (int i = 0; i < entry.second.length(); ++i)
      if (liangKind(entry.second[i]) & 3) candidates.append(entry.second[i]);
  BreakLiangByCross(beam, candidates);
}

void CCompLogicLiang::BreakAreaLiang(const AcArray<AcDbObjectId>& beams) {
  CMapA2BArray<AcDbObjectId, std::shared_ptr<AcArray<AcDbObjectId>>> map;
  YvPubFun::GetIntersectObjsPerhaps(beams, map);
  AcArray<AcDbObjectId> broken;
  for (int i = 0; i < static_cast<int>(map.m_Array.GetSize()); ++i) {
    const AcDbObjectId beam = map.GetKeyAt(i);
    const std::shared_ptr<AcArray<AcDbObjectId>> candidates = map.GetValueAt(i);
    if (!candidates) continue;
    AcArray<AcGePoint3d> points;
    for (int k = 0; k < candidates->length(); ++k) {
      const AcDbObjectId other = (*candidates)[k];
      if (other == beam || !IsSameLevelPlainLiang(other, beam)) continue;
      CKXGeoOpr::GetIntersectPoints(other, beam, points);
    }
    if (points.isEmpty()) continue;
    // The pieces are not needed here, but what went to them is: the sources go at the end.
    AcArray<AcDbObjectId> pieces, first, second, decos;
    Handed handed;
    if (breakInto(beam, points, pieces, first, second, decos, handed)) {
      broken.append(beam);
      settleLinksOfBrokenBeam(beam, first, second, decos, handed);
    }
  }
  for (int i = 0; i < broken.length(); ++i) DissolveLiangGroup(broken[i]);
  KxFun::ent::Erase(broken);
}

void CCompLogicLiang::DissolveLiangGroup(AcDbObjectId beam) {
  AcDbObjectId group;
  AcArray<AcDbObjectId> members;
  if (!GroupFun::GetGroup(beam, group, members)) return;
  GroupFun::RemoveGroup(group, 0);
  eraseNonBeamMembers(members);
}

void CCompLogicLiang::RemoveLiangGroup(AcDbObjectId group) {
  AcArray<AcDbObjectId> members;
  GroupFun::GetObjsInGroup(group, members);
  GroupFun::RemoveGroup(group, 0);
  eraseNonBeamMembers(members);
}

int CCompLogicLiang::GetAllLiang(AcArray<AcDbObjectId>& ids, int kinds) {
  std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator());
  if (!it) return 0;
  for (it->start(); !it->done(); it->step()) {
    AcDbEntity* ent = nullptr;
    if (it->getEntity(ent, AcDb::kForRead) != Acad::eOk || !ent) continue;
    if (liangKind(ent) & kinds) ids.append(ent->objectId());
    ent->close();
  }
  return 1;
}

int CCompLogicLiang::IsSameLevelLiang(const AcDbObjectId& a, const AcDbObjectId& b) {
  double sb = 0, eb = 0, sa = 0, ea = 0;
  if (!GetBG(b, sb, eb) || !GetBG(a, sa, ea)) return 0;
  if (IsXLiangById(a) || IsXLiangById(b)) return 0;
  return kxcommon::CompareDbl(sb, sa) == 0 ? 1 : 0;
}

int CCompLogicLiang::IsSameLevelPlainLiang(const AcDbObjectId& a, const AcDbObjectId& b) {
  double s = 0, e = 0;
  if (!GetBG(a, s, e) || !GetBG(b, s, e)) return 0;
  if (IsArchLiangById(a) || IsArchLiangById(b) || IsXLiangById(a) || IsXLiangById(b)) return 0;
  return IsSameLevelLiang(a, b);
}

int CCompLogicLiang::IsSameSizeLiang(const AcDbObjectId& a, const AcDbObjectId& b) {
  return kxcommon::CompareDbl(GetWidth(a), GetWidth(b)) == 0 && kxcommon::CompareDbl(GetHeight(a), GetHeight(b)) == 0 ? 1 : 0;
}

int CCompLogicLiang::GetLiangDJLinks(const AcDbObjectId& beam, AcArray<AcDbObjectId>& first, AcArray<AcDbObjectId>& second) {
  TKxAcDbOpenAcTion<CKxAcLiang> ent(beam, AcDb::kForRead, __FILE__, __LINE__);
  if (!ent) return 0;
  CDataOP data(kLiangLinkKey, beam.database());
  if (!data.GetDataFromObj(ent.get())) return 1;
  appendValid(data, 1, first);
  appendValid(data, 2, second);
  return 1;
}

int CCompLogicLiang::GetLiangDecoLinks(const AcDbObjectId& beam, AcArray<AcDbObjectId>& decos) {
  TKxAcDbOpenAcTion<CKxAcLiang> ent(beam, AcDb::kForRead, __FILE__, __LINE__);
  if (!ent) return 0;
  CDataOP data(kLiangLinkKey, beam.database());
  if (!data.GetDataFromObj(ent.get())) return 1;
  appendValid(data, 4, decos);
  return 1;
}

int CCompLogicLiang::AddLiangDJLink(AcDbObjectId beam, int slot, AcDbObjectId rebar) {
  AcArray<AcDbObjectId> first, second;
  if (!GetLiangDJLinks(beam, first, second)) return kLinksUnreadable;
  const int target = slot == 2 ? 2 : 1;
  AcArray<AcDbObjectId> list = target == 2 ? second : first;
  if (!list.contains(rebar)) list.append(rebar);
  CDataOP data(kLiangLinkKey, beam.database());
  data.GetDataFromObj(beam);
  data.SetObjIdArr(target, list);
  return data.SetDataToObj(beam);
}

int CCompLogicLiang::CopyDJToPiece(AcDbObjectId piece, int asFirst, const AcArray<AcDbObjectId>& rebars, AcArray<AcGePoint3d> breakPoints) {
  return copyRebars(piece, asFirst, rebars, breakPoints, nullptr);
}

int CCompLogicLiang::CopyDecoToPiece(AcDbObjectId piece, const AcArray<AcDbObjectId>& decos) { return copyDecos(piece, decos, nullptr); }

namespace {

int copyRebars(AcDbObjectId piece, int asFirst, const AcArray<AcDbObjectId>& rebars, const AcArray<AcGePoint3d>& breakPoints,
               Handed* handed) {
  CCompLogicLiang& logic = *CCompLogicLiang::Instance();
  if (rebars.isEmpty()) return 1;
  AcDbDatabase* db = KxFun::ent::GetDbFromId(piece);
  const CGeBorder border = CGeLineOpr::CreateBorder(piece);
  AcArray<AcDbObjectId> taken;
  for (int i = 0; i < rebars.length(); ++i) {
    if (handed && handed->rebars.contains(rebars[i])) continue;
    AcGePoint3d pos;
    {
      TKxAcDbOpenAcTion<CKxAcDiaoJin> rebar(rebars[i], AcDb::kForRead, __FILE__, __LINE__);
      if (!rebar) continue;
      pos = rebar->GetPos();
    }
    if (!border.IsPtOn(pos, kTol)) continue;
    bool nearBreak = false;
    for (int k = 0; k < breakPoints.length() && !nearBreak; ++k) nearBreak = breakPoints[k].distanceTo(pos) < kTol;
    if (nearBreak) continue;
    AcDbObjectId copy;
    if (KxFun::ent::CloneObject(rebars[i], copy) != 5100) continue;
    CDataOP data(CCompLogicLiang::kDJLinkKey, db);
    data.GetDataFromObj(rebars[i]);
    const int own = asFirst == 1 ? 1 : 2, other = asFirst == 1 ? 2 : 1;
    data.SetObjId(own, piece);
    const AcDbObjectId otherBeam = data.GetObjId(other);
    if (KxFun::ent::IsObjectValid(otherBeam)) logic.AddLiangDJLink(otherBeam, other, copy);
    if (data.SetDataToObj(copy) == 0) {
      taken.append(copy);
      if (handed) handed->rebars.append(rebars[i]);
    }
  }
  CDataOP data(CCompLogicLiang::kLiangLinkKey, db);
  data.GetDataFromObj(piece);
  data.SetObjIdArr(asFirst == 1 ? 1 : 2, taken);
  return data.SetDataToObj(piece) == 0 ? 1 : 0;
}

int copyDecos(AcDbObjectId piece, const AcArray<AcDbObjectId>& decos, Handed* handed) {
  if (decos.isEmpty()) return 1;
  const CGeBorder border = CGeLineOpr::CreateBorder(piece);
  AcArray<AcDbObjectId> taken;
  for (int i = 0; i < decos.length(); ++i) {
    if (handed && handed->decos.contains(decos[i])) continue;
    AcGePoint3d centre;
    CGeBorder onBeam;
    {
      TKxAcDbOpenAcTion<CKxAcLiangDerocate> deco(decos[i], AcDb::kForRead, __FILE__, __LINE__);
      if (!deco) continue;
      centre = deco->GetCenterPt();
      onBeam = deco->GetLiangbrd();
    }
    if (!border.IsPtOn(centre, kTol)) continue;
    // A decoration laid on a stretch of the beam goes with the piece that holds that stretch; one
    // laid on a stretch the piece lies in (the whole beam, say) goes with the piece holding its
    // centre, and from then on its stretch is that piece.
    const bool onPiece = border.IsBorderOn(onBeam, kTol) != 0;
    if (!onPiece && !onBeam.IsBorderOn(border, kTol)) continue;
    AcDbObjectId copy;
    if (KxFun::ent::CloneObject(decos[i], copy) != 5100) continue;
    TKxAcDbOpenAcTion<CKxAcLiangDerocate> deco(copy, AcDb::kForWrite, __FILE__, __LINE__);
    if (!deco) continue;
    deco->SetLianghd(piece.handle());
    if (!onPiece) deco->SetLiangbrd(border);
    taken.append(copy);
    if (handed) handed->decos.append(decos[i]);
  }
  CDataOP data(CCompLogicLiang::kLiangLinkKey, KxFun::ent::GetDbFromId(piece));
  data.GetDataFromObj(piece);
  data.SetObjIdArr(4, taken);
  return data.SetDataToObj(piece) == 0 ? 1 : 0;
}

}  // namespace

int CCompLogicLiang::UpdateDJLinks(AcDbObjectId oldBeam, const AcArray<AcDbObjectId>& newBeams) {
  AcArray<AcDbObjectId> first, second;
  GetLiangDJIds(oldBeam, 1, first);
  GetLiangDJIds(oldBeam, 2, second);
  // A beam without hanging rebars leaves nothing to hand on.
  if (first.isEmpty() && second.isEmpty()) return 1;
  CMapA2BArray<AcDbObjectId, AcArray<AcDbObjectId>> map1, map2;
  MapDJToLiangs(oldBeam, newBeams, first, map1);
  MapDJToLiangs(oldBeam, newBeams, second, map2);
  for (int i = 0; i < static_cast<int>(map1.m_Array.GetSize()); ++i) SetLiangDJIds(map1.GetKeyAt(i), 1, map1.GetValueAt(i));
  for (int i = 0; i < static_cast<int>(map2.m_Array.GetSize()); ++i) SetLiangDJIds(map2.GetKeyAt(i), 2, map2.GetValueAt(i));
  return 1;
}

int CCompLogicLiang::MapDJToLiangs(AcDbObjectId oldBeam, const AcArray<AcDbObjectId>& newBeams, const AcArray<AcDbObjectId>& rebars,
                                   CMapA2BArray<AcDbObjectId, AcArray<AcDbObjectId>>& map) {
  // The borders of the new beams are built once for all rebars.
  std::vector<CGeBorder> borders;
  borders.reserve(newBeams.length());
  for (int k = 0; k < newBeams.length(); ++k) borders.push_back(CGeLineOpr::CreateBorder(newBeams[k]));
  for (int i = 0; i < rebars.length(); ++i) {
    AcDbObjectId beams[3];
    GetDJLiangId(rebars[i], 1, beams[1]);
    GetDJLiangId(rebars[i], 2, beams[2]);
    const int role = beams[2] == oldBeam ? 2 : (beams[1] == oldBeam ? 1 : 0);
    if (role) beams[role] = AcDbObjectId::kNull;
    AcGePoint3d pt(0, 0, 0);
    {
      TKxAcDbOpenAcTion<CKxAcDiaoJin> rebar(rebars[i], AcDb::kForRead, __FILE__, __LINE__);
      if (rebar) pt = rebar->GetInsertPt();
    }
    for (int k = 0; k < newBeams.length(); ++k) {
      if (!borders[k].IsPtOn(pt, kTol)) continue;
      if (role) beams[role] = newBeams[k];
      const int at = map.FindKey(newBeams[k]);
      if (at < 0) {
        AcArray<AcDbObjectId> list;
        list.append(rebars[i]);
        map.Add(newBeams[k], list);
      } else {
        map.m_Array[at].value.append(rebars[i]);
      }
      break;
    }
    SetDJLiangIds(rebars[i], beams[1], beams[2]);
  }
  return 1;
}

int CCompLogicLiang::SetLiangDJIds(AcDbObjectId beam, int slot, const AcArray<AcDbObjectId>& rebars) {
  CDataOP data(kLiangLinkKey, KxFun::ent::GetDbFromId(beam));
  data.GetDataFromObj(beam);
  data.remove(slot);
  data.SetObjIdArr(slot, rebars);
  return data.SetDataToObj(beam);
}

int CCompLogicLiang::GetLiangDJIds(AcDbObjectId beam, int slot, AcArray<AcDbObjectId>& rebars) {
  CDataOP data(kLiangLinkKey, KxFun::ent::GetDbFromId(beam));
  data.GetDataFromObj(beam);
  appendValid(data, slot, rebars);
  return 1;
}

int CCompLogicLiang::GetDJLiangId(AcDbObjectId rebar, int slot, AcDbObjectId& beam) {
  CDataOP data(kDJLinkKey, KxFun::ent::GetDbFromId(rebar));
  data.GetDataFromObj(rebar);
  const AcDbObjectId id = data.GetObjId(slot);
  if (!KxFun::ent::IsObjectValid(id)) {
    beam = AcDbObjectId::kNull;
    return 0;
  }
  beam = id;
  return 1;
}

int CCompLogicLiang::SetDJLiangIds(AcDbObjectId rebar, AcDbObjectId first, AcDbObjectId second) {
  if (SetDJLiangId(rebar, 1, first) != 0) return 0;
  if (SetDJLiangId(rebar, 2, second) != 0) return 0;
  return 1;
}

int CCompLogicLiang::SetDJLiangId(AcDbObjectId rebar, int slot, AcDbObjectId beam) {
  CDataOP data(kDJLinkKey, KxFun::ent::GetDbFromId(rebar));
  data.GetDataFromObj(rebar);
  data.remove(slot);
  data.SetObjId(slot, beam);
  return data.SetDataToObj(rebar);
}
