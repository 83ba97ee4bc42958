// Beam groups and span entities: naming and filling beam groups, finding a group's span entity,
// keeping its per-span section and elevation texts in step with the beams, erasing span
// entities left alone, and splitting a multi-span beam where its elevations no longer meet.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcLiangZZ.h"
#include "KxAcEntBase/LiangZZFun.h"
#include "KxArxBase/GUtilDb.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxFunEnt.h"
#include "KxArxBase/KxFunHandle.h"
#include "KxBaseClass/KxCommon.h"
#include "KxDataSet/NDataModelDataSet.h"
#include "KxLogicDataOpr/UIFunction.h"
#include "KxLogicKernel/GeLineOpr.h"
#include "KxWuboProjectArx/GroupFun.h"
#include "KxYvGjDataService/KXLiangInputDataSet.h"
#include "arx/db/BlockTable.h"
#include "arx/db/Database.h"
#include "arx/doc/DocManager.h"
#include "arx/ed/Editor.h"
#include "logic/CompLogicLiang.h"
#include "mfc/CString.h"
#include "kernel/LiangGroup.h"

namespace {

bool isSpanEntity(AcDbObjectId id) {
  TKxAcDbOpenAcTion<CKxAcLiangZZ> zz(id, AcDb::kForRead, __FILE__, __LINE__);
  return static_cast<bool>(zz);
}

// The head may stand anywhere in the name, not just at its start.
bool isBeamGroupName(const CString& name) {
  return std::wstring(name.GetString()).find(CCompLogicLiang::kGroupHead) != std::wstring::npos;
}

}  // namespace

CString CCompLogicLiang::GetGroupHead() const { return CString(kGroupHead); }

// Builds the name from the beam's handle and tries it bare, then with 1, 2 and so on appended:
// handle 2A3 gives the head with 2A3, then 2A31, then 2A32. A name held by a group without members
// is freed by removing that group, and is then used again.
int CCompLogicLiang::CreateGroupName(AcDbDatabase* db, const AcDbObjectId& beam, CString& name) {
  AcDbHandle handle;
  CString handleText;
  if (!KxFun::cad::Id2Handle(beam, handle) || !KxFun::cad::Handle2Str(handle, handleText)) return 0;
  const CString base = CString(kGroupHead) + handleText;
  name = base;
  int result = 1;
  for (int n = 1;;) {
    if (!GroupFun::IsGroupExist(db, name.GetString())) return result;
    AcDbObjectId group;
    result = GroupFun::GetGroupId(db, name.GetString(), group);
    if (result) {
      AcArray<AcDbObjectId> members;
      GroupFun::GetObjsInGroup(group, members);
      if (members.isEmpty()) {
        GroupFun::RemoveGroup(group, 0);
        return 1;
      }
    }
    name = base + kxcommon::CStr(n);
    ++n;
    // By now the bare name and the suffixes 1 to 98 have been tested. name holds suffix 99, which
    // has not been.
    if (n == 100) {
      UIFunction::KXMessageBox(L"分组溢出!", L"", 64);
      return 0;
    }
  }
}

// Puts the entities into one beam group. If some are in beam groups already, the first group found
// is kept, and the entities leave all the groups found before joining it: with A in G1 and B in G2
// both end up in G1, while other members of G2 are not touched. Otherwise a new group is made,
// named after the handle of ids[0].
int CCompLogicLiang::GroupLiang(const AcArray<AcDbObjectId>& ids, AcDbObjectId& group) {
  if (ids.isEmpty()) return 0;
  AcArray<AcDbObjectId> beamGroups;
  std::set<AcDbObjectId> seen;
  for (int i = 0; i < ids.length(); ++i) {
    AcDbObjectIdArray groups;
    GroupFun::GetGroup(ids[i], groups);
    for (int k = 0; k < groups.length(); ++k) {
      // Entities can share a group; the set keeps it from being examined and listed twice.
      if (!seen.insert(groups[k]).second) continue;
      CString name;
      if (GroupFun::GetGroupName(groups[k], name) && isBeamGroupName(name)) beamGroups.append(groups[k]);
    }
  }
  if (!beamGroups.isEmpty()) {
    group = beamGroups[0];
    for (int g = 0; g < beamGroups.length(); ++g)
      for (int i = 0; i < ids.length(); ++i) GroupFun::RemoveEntGroup(ids[i], beamGroups[g]);
    GroupFun::GroupObjects(ids, group);
    return 1;
  }
  AcApDocument* doc = acDocManager->curDocument();
  AcDbDatabase* db = doc ? doc->database() : acdbHostApplicationServices()->workingDatabase();
  CString name;
  CreateGroupName(db, ids[0], name);
  // A group that cannot be made (its name taken after an overflow, or a member that cannot
  // join) is a failure: the caller would otherwise go on with an id that names no new group.
  AcDbObjectId created;
  if (!GroupFun::createGroup(db, ids, name.GetString(), created)) return 0;
  group = created;
  return 1;
}

int CCompLogicLiang::HasZZInGroup(AcDbObjectId id) {
  AcDbObjectId group;
  AcArray<AcDbObjectId> members;
  if (!GroupFun::GetGroup(id, group, members)) return 0;
  for (int i = 0; i < members.length(); ++i)
    if (isSpanEntity(members[i])) return 1;
  return 0;
}

// Accepts a group id or the id of a member. For a member the group comes from CLiangGroup, not
// from GroupFun as in HasZZInGroup. The first span entity among the members wins, and zz stays
// untouched when there is none or an exception is caught.
int CCompLogicLiang::GetZZOfGroup(AcDbObjectId groupOrEntity, AcDbObjectId& zz) {
  try {
    if (!KxFun::ent::IsObjectValid(groupOrEntity)) return 0;
    AcArray<AcDbObjectId> members;
    if (GroupFun::IsGroupId(groupOrEntity)) {
      GroupFun::GetObjsInGroup(groupOrEntity, members);
    } else {
      AcDbObjectId group;
      CLiangGroup::Instance()->GetGroup(groupOrEntity, group, members);
    }
    for (int i = 0; i < members.length(); ++i)
      if (isSpanEntity(members[i])) {
        zz = members[i];
        return 1;
      }
    return 0;
  } catch (...) {
    acutPrintf(L"获取支座失败!");
    return 0;
  }
}

int CCompLogicLiang::PurgeZZGroups(AcDbDatabase* db) {
  std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator(db));
  if (!it) return 0;
  for (it->start(); !it->done(); it->step()) {
    AcDbEntity* ent = nullptr;
    if (it->getEntity(ent, AcDb::kForRead) != Acad::eOk || !ent) continue;
    // The iterator opened the entity for read and erasing needs write access; one that cannot be
    // upgraded stays in the drawing. Either way the close below must be reached.
    if (CKxAcLiangZZ::cast(ent) && ent->upgradeOpen() == Acad::eOk) {
      AcDbObjectId group;
      AcArray<AcDbObjectId> members;
      // The comma operator fills members once a group was found. A span entity without a group, or
      // alone in one, has no beams left to describe.
      if (!GroupFun::GetGroup(ent, group) || (GroupFun::GetObjsInGroup(group, members), members.length() <= 1))
        ent->erase();
    }
    ent->close();
  }
  return 1;
}

// Reaches the span entity through the beam's group and writes the section text, width first, to
// the spans that lie along the beam. SetLiangJM and ResetLiangJM call it after their own write
// access to the beam has ended. Without a border, group or span entity there is nothing to do.
void CCompLogicLiang::UpdateZZKuaJM(const AcDbObjectId& beam, double width, double height) {
  const CGeBorder border = CGeLineOpr::CreateBorder(beam);
  if (border.IsNull()) return;
  AcDbObjectId group;
  AcArray<AcDbObjectId> members;
  if (!GroupFun::GetGroup(beam, group, members)) return;
  AcDbObjectId zzId;
  for (int i = 0; i < members.length() && zzId.isNull(); ++i)
    if (isSpanEntity(members[i])) zzId = members[i];
  if (zzId.isNull()) return;
  const CString value = kxcommon::SimpleStr(width, 3) + L"*" + kxcommon::SimpleStr(height, 3);
  TKxAcDbOpenAcTion<CKxAcLiangZZ> zz(zzId, AcDb::kForWrite, __FILE__, __LINE__);
  if (!zz) return;
  for (int i = 0; i < zz->GetKuaCount(); ++i) {
    CKxAcLiangKua* kua = zz->GetKua(i);
    // The beam's width serves as the search distance: with width 300, a span whose centre is 150
    // from the beam's line takes the text, one at 300 or more does not.
    if (border.GetClosestDist(kua->GetBorder().GetPointLCent(), 0) < width)
      kua->AddValue(CKXLiangInputDataSet::CFieldInfo::jm, value);
  }
}

// Finds the covered spans from end points alone: the span beginning nearest the beam's start and
// the one ending nearest its end. With spans 0-10, 10-20 and 20-30, a beam from 0 to 30 gives 0
// and 2. Drawn from 30 to 0 it first gives 2 and 0, and that inverted order triggers a second pass
// with the beam's ends exchanged, which gives 0 and 2 again. On success first is the lower index
// in such cases, ready for a forward loop.
int CCompLogicLiang::GetZZKuaRangeOnLiang(CKxAcLiangZZ* zz, AcDbObjectId beamId, int& first, int& last) {
  if (!zz) return 0;
  AcGePoint3d start, end;
  {
    TKxAcDbOpenAcTion<CKxAcLiang> beam(beamId, AcDb::kForRead, __FILE__, __LINE__);
    if (!beam) return 0;
    start = beam->GetBeginPoint();
    end = beam->GetEndPoint();
  }
  int f = 0, l = 0;
  double bestStart = 1000000, bestEnd = 1000000;
  const int n = zz->GetKuaCount();
  for (int i = 0; i < n; ++i) {
    const CKxAcLiangKua* kua = zz->GetKua(i);
    const double ds = kua->GetBeginPoint().distanceTo(start), de = kua->GetEndPoint().distanceTo(end);
    if (ds < bestStart) {
      bestStart = ds;
      f = i;
    }
    if (de < bestEnd) {
      bestEnd = de;
      l = i;
    }
  }
  if (n == 0) return 0;
  // A beam that runs against the spans' order has its start at the end of its last span.
  if (f > l) {
    // The best distances must start afresh, or those of the first pass would keep the second from
    // choosing its own spans.
    bestStart = bestEnd = 1000000;
    for (int i = 0; i < n; ++i) {
      const CKxAcLiangKua* kua = zz->GetKua(i);
      const double ds = kua->GetBeginPoint().distanceTo(end), de = kua->GetEndPoint().distanceTo(start);
      if (ds < bestStart) {
        bestStart = ds;
        f = i;
      }
      if (de < bestEnd) {
        bestEnd = de;
        l = i;
      }
    }
  }
  first = f;
  last = l;
  return 1;
}

// Mode 1 removes the elevation text from the beam's spans, and z then plays no part; other modes
// write z with three decimals, 3.25 as 3.250. A beam without a span entity counts as success
// because there is no text to update, while a span entity that cannot be opened or has no spans
// gives 0.
int CCompLogicLiang::SetZZKuaBG(AcDbObjectId beam, int mode, double z) {
  AcDbObjectId zzId;
  if (!GetZZOfGroup(beam, zzId)) return 1;
  TKxAcDbOpenAcTion<CKxAcLiangZZ> zz(zzId, AcDb::kForWrite, __FILE__, __LINE__);
  if (!zz) return 0;
  int first = 0, last = 0;
  if (!GetZZKuaRangeOnLiang(zz.get(), beam, first, last)) return 0;
  wchar_t buf[64];
  std::swprintf(buf, 64, L"%.3f", z);
  const CString value(buf);
  for (int i = first; i <= last; ++i) {
    CKxAcLiangKua* kua = zz->GetKua(i);
    if (mode == 1) kua->RemoveValue(CKXLiangInputDataSet::CFieldInfo::bg);
    else if (!kua->SetValue(CKXLiangInputDataSet::CFieldInfo::bg, value)) kua->AddValue(CKXLiangInputDataSet::CFieldInfo::bg, value);
  }
  zz->recordGraphicsModified(true);
  return 1;
}

namespace {

// A piece of the span entity that belongs to no database yet, with the beams of its part and
// whether its last row is also the next piece's first.
struct SplitPiece {
  std::unique_ptr<CKxAcLiangZZ> zz;
  AcArray<AcDbObjectId> beams;
  int shared = 0;
};

}  // namespace

// Walks the beams in span order and cuts wherever the height range at one beam's exit does not
// meet the range at the next one's entry. The span entity is then split part by part, and each
// piece that can be stored is grouped with its beams and given its own rows of the data set. A
// result of 1 with newGroups empty can simply mean that no cut was needed.
int CCompLogicLiang::BreakZZByBG(AcDbObjectId group, AcDbObjectId zzId, const AcArray<AcDbObjectId>& beams,
                                 AcArray<AcDbObjectId>& newGroups) {
  CArray<CGeBorder> chain;
  SortLiang(beams, chain);
  std::unique_ptr<NDataModelDataSet> set;
  AcArray<AcGePoint3d> supports;
  {
    TKxAcDbOpenAcTion<CKxAcLiangZZ> zz(zzId, AcDb::kForRead, __FILE__, __LINE__);
    if (!zz) return 0;
    // Taken while the entity still exists: it is erased once split, and the rows of the pieces are
    // cut from this set afterwards.
    set.reset(zz->CreateDataSetFromExData());
    zz->GetZZPoint(supports);
  }
  if (!set) return 0;
  // The parts are cut off the span entity from its first support on, so the chain is walked in
  // the spans' own order: a beam drawn the other way round has its first span at the chain's end.
  const int count = static_cast<int>(chain.GetSize());
  if (count > 0 && !supports.isEmpty() &&
      supports[0].distanceTo(chain[count - 1].GetPointEnd()) < supports[0].distanceTo(chain[0].GetPointBegin())) {
    for (int i = 0, j = count - 1; i < j; ++i, --j) std::swap(chain[i], chain[j]);
    for (int i = 0; i < count; ++i) {
      // Reversing the order alone is not enough: each border must turn too, so that its end point
      // still leads to the next border's begin point.
      chain[i].Reverse();
      chain[i].SetTag1(chain[i].GetTag1() == 1 ? 0 : 1);
    }
  }

  AcArray<AcDbObjectId> ordered;
  std::vector<int> cuts;
  double prevExitLo = 0, prevExitHi = 0;
  bool prevAgainst = false;
  for (int k = 0; k < static_cast<int>(chain.GetSize()); ++k) {
    AcDbObjectId b = chain[k].GetAttachObj();
    ordered.append(b);
    // The beam's own begin point lying at the chain element's end means that the beam was drawn
    // against the walk. Its start and end elevations then have to be exchanged to get entry and
    // exit.
    const bool against = CGeLineOpr::CreateBorder(b).GetPointBegin().distanceTo(chain[k].GetPointEnd()) < 1.0;
    double topS = 0, topE = 0, botS = 0, botE = 0;
    GetDingBG(b, topS, topE);
    GetDiBG(b, botS, botE);
    const double entryLo = against ? botE : botS, entryHi = against ? topE : topS;
    const double exitLo = against ? botS : botE, exitHi = against ? topS : topE;
    // An exit range of 2400 to 3000 followed by an entry range of 1500 to 2100 leaves a gap, so k
    // starts a new part. The first beam has no predecessor to compare with.
    if (k >= 1 && !CGeLineOpr::IsRangeInsect(entryLo, entryHi, prevExitLo, prevExitHi, 1, 1.0)) {
      cuts.push_back(k);
      // The entry side of a beam drawn against the walk is its own end; for the previous beam the
      // exit side is wanted, hence the opposite choice below.
      if (against) SetZLiangEnd(b, 0);
      else SetZLiangStart(b, 0);
      AcDbObjectId prev = ordered[k - 1];
      if (prevAgainst) SetZLiangStart(prev, 0);
      else SetZLiangEnd(prev, 0);
    }
    prevExitLo = exitLo;
    prevExitHi = exitHi;
    prevAgainst = against;
  }
  if (ordered.isEmpty()) return 0;
  if (cuts.empty()) return 1;

  std::vector<SplitPiece> pieces;
  std::unique_ptr<CKxAcLiangZZ> remain;
  // Splits at pt; on success records first with the part's beams and keeps rest as the remainder.
  auto record = [&](CKxAcLiangZZ* first, CKxAcLiangZZ* rest, int shared, const AcArray<AcDbObjectId>& part) {
    SplitPiece piece;
    piece.zz.reset(first);
    piece.beams = part;
    piece.shared = shared;
    pieces.push_back(std::move(piece));
    remain.reset(rest);
  };
  // With five beams and cuts at 2 and 4 the bounds are 0, 2, 4, 5, giving the parts 0-1, 2-3 and
  // 4.
  std::vector<int> bounds = cuts;
  bounds.insert(bounds.begin(), 0);
  bounds.push_back(ordered.length());
  const int partCount = static_cast<int>(bounds.size()) - 1;
  for (int p = 0; p < partCount; ++p) {
    AcArray<AcDbObjectId> part;
    for (int i = bounds[p]; i < bounds[p + 1]; ++i) {
      part.append(ordered[i]);
      // GroupLiang reuses a beam group that its entities still belong to, so the beams must leave
      // the old one before the new groups are made.
      GroupFun::RemoveEntGroup(ordered[i], group);
    }
    const AcGePoint3d at = chain[bounds[p + 1] - 1].GetPointEnd();
    const bool last = p == partCount - 1;
    // Nothing split off yet: the cut is made on the stored entity itself. Later parts are cut from
    // the remainder, and the last part takes over whatever remains.
    if (!remain) {
      TKxAcDbOpenAcTion<CKxAcLiangZZ> zz(zzId, AcDb::kForRead, __FILE__, __LINE__);
      CKxAcLiangZZ *first = nullptr, *rest = nullptr;
      int shared = 0;
      if (zz && zz->BreakKuaInfo(at, first, rest, shared)) {
        if (zz->upgradeOpen() == Acad::eOk) zz->erase();
        record(first, rest, shared, part);
      }
    } else if (!last) {
      std::unique_ptr<CKxAcLiangZZ> split = std::move(remain);
      CKxAcLiangZZ *first = nullptr, *rest = nullptr;
      int shared = 0;
      if (split->BreakKuaInfo(at, first, rest, shared)) record(first, rest, shared, part);
    } else {
      SplitPiece piece;
      piece.zz = std::move(remain);
      piece.beams = part;
      pieces.push_back(std::move(piece));
    }
  }
  if (!pieces.empty()) GroupFun::RemoveGroup(group, 0);

  int row = 0;
  for (SplitPiece& piece : pieces) {
    const int n = piece.zz->GetKuaCount();
    std::unique_ptr<NDataModelDataSet> sub(CKxAcLiangZZ::GetSubExData(set.get(), row, row + n - 1));
    if (!sub) continue;
    CKxAcLiangZZ::RefreshXTSide(sub.get(), piece.zz->GetXTLX());
    // A shared row belongs to both pieces: if the first has 3 rows and shares its last, it takes
    // rows 0 to 2 and the next starts at 2, otherwise at 3.
    row += piece.shared ? n - 1 : n;
    piece.zz->setLayer(CKxAcLiangZZ::kLayerName, true, false);
    AcDbObjectId id;
    if (CGUtilDb::append(piece.zz.get(), id)) {
      piece.zz.release();  // the database owns it now
      // The piece's own id joins its beams, so that the new group holds the span entity and
      // GetZZOfGroup can find it.
      piece.beams.append(id);
      LiangZZFun::UpdateDbFromJZBZ(id);
      LiangZZFun::FillDataSet2Obj(id, sub.get());
    }
    AcDbObjectId made;
    if (GroupLiang(piece.beams, made)) newGroups.append(made);
  }
  return 1;
}
