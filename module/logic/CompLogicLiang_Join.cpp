// Joining two beams that meet end to end on one line or circle into one, combining whole
// selections pairwise, collecting the joinable chain of a set of beams, and telling which end of
// a perpendicular neighbour follows a moved beam.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcLiangDerocate.h"
#include "KxArxBase/DataOP.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxFunEnt.h"
#include "KxBaseClass/KxCommon.h"
#include "KxCadBase/KxCommonGe.h"
#include "KxComponentsService/ComsService.h"
#include "KxLogicKernel/YvPubCls.h"
#include "arx/db/Polyline.h"
#include "arx/ge/Tol.h"
#include "logic/CompLogicLiang.h"
#include "shell/KXLiangEnt.h"
#include "shell/LiangQuery.h"

using KXData_Im::CDataOP;

namespace {

using BeamOpen = TKxAcDbOpenAcTion<CKxAcLiang>;

// GetJoinType applies this to unit direction vectors, so it limits how far two beams may deviate
// in direction; it is not a drawing distance.
constexpr double kLineTol = 0.0015;
constexpr double kSameBorderTol = 1.0;
constexpr double kRightAngle = 1.5707963267948966;
// CloneObject's success status.
constexpr int kRtNorm = 5100;

// GetJoinType answers 31 to 34 for a pair that continues and 0 for all else; integer division
// turns 31 to 34 into 3 and 0 into 0.
bool isJoinable(int code) { return code / 10 == 3; }

struct Ends {
  AcGePoint3d start, end;
};

Ends endsOf(const CKxAcLiang& b) { return {b.GetBeginPoint(), b.GetEndPoint()}; }

// Cantilever bit and value pair of one beam end, from a stored record.
struct EndCantilever {
  bool set;
  double height, length;
};

// Bit 1 of m_nXTType marks a cantilever at the start and bit 2 one at the end; the sizes are
// returned even when the bit is off.
EndCantilever cantileverOf(const CKXLiangEnt& r, bool atStart) {
  if (atStart) return {(r.m_nXTType & 1) != 0, r.m_dXTStartHeight, r.m_dXTStartLength};
  return {(r.m_nXTType & 2) != 0, r.m_dXTEndHeight, r.m_dXTEndLength};
}

void emptySlot(CDataOP& data, int slot) { data.SetHandleArr(slot, AcArray<AcDbHandle>()); }

// Empties the given slots of the beam's links; 0 when the beam cannot be opened.
int clearSlots(AcDbObjectId beam, std::initializer_list<int> slots) {
  CDataOP data(CCompLogicLiang::kLiangLinkKey, KxFun::ent::GetDbFromId(beam));
  {
    BeamOpen ent(beam, AcDb::kForRead, __FILE__, __LINE__);
    if (!ent) return 0;
    data.GetDataFromObj(ent.get());
  }
  for (int slot : slots) emptySlot(data, slot);
  // The read open ends with the block above, since an object still open for read cannot be opened
  // for writing.
  data.SetDataToObj(beam);
  return 1;
}

}  // namespace

// The code tells which ends meet: 31 both ends, 32 the end of beam 2 with the start of beam 1, 33
// both starts, 34 the start of beam 2 with the end of beam 1. Swapping the arguments turns 32 into
// 34 and back, so callers that use the code must keep their order; 0 means the beams cannot be
// joined.
int CCompLogicLiang::GetJoinType(AcDbObjectId& beam1, AcDbObjectId& beam2) {
  int type1 = 0, type2 = 0;
  if (!GetLiangComType(beam1, type1) || !GetLiangComType(beam2, type2) || type1 != type2) return 0;
  // JoinLiang builds the joined beam as a clone of beam 2, so a difference in section or level
  // would silently be lost from beam 1's part.
  if (!IsSameSizeLiang(beam2, beam1) || !IsSameLevelLiang(beam2, beam1)) return 0;
  BeamOpen b1(beam1, AcDb::kForRead, __FILE__, __LINE__);
  BeamOpen b2(beam2, AcDb::kForRead, __FILE__, __LINE__);
  if (!b1 || !b2) return 0;
  const Ends e1 = endsOf(*b1), e2 = endsOf(*b2);
  using kxcommon::Compare;
  const bool arc1 = b1->IsArcLiang() != 0, arc2 = b2->IsArcLiang() != 0;
  if (arc1 && arc2) {
    // Two arcs with both ends in common are refused: joined, they would begin and end at the same
    // point.
    if ((Compare(e1.start, e2.start) && Compare(e1.end, e2.end)) || (Compare(e1.start, e2.end) && Compare(e1.end, e2.start))) return 0;
    // With one end shared, a common centre also means a common radius, so both arcs lie on one
    // circle.
    if (!Compare(b1->GetPointCenter(), b2->GetPointCenter())) return 0;
    // Meeting at like ends (starts, or ends) the arcs must turn opposite ways, at unlike ends the
    // same way; otherwise they lie over each other instead of continuing each other.
    const bool sameSense = (b1->GetBulge() > 0) == (b2->GetBulge() > 0);
    if (Compare(e1.start, e2.start)) return sameSense ? 0 : 33;
    if (Compare(e2.end, e1.start)) return sameSense ? 32 : 0;
    if (Compare(e2.start, e1.end)) return sameSense ? 34 : 0;
    if (Compare(e2.end, e1.end)) return sameSense ? 0 : 31;
    return 0;
  }
  if (arc1 || arc2) return 0;
  AcGeVector3d d1 = e1.end - e1.start, d2 = e2.end - e2.start;
  // A beam without length has no direction to normalize or compare.
  if (d1.length() == 0 || d2.length() == 0) return 0;
  d1.normalize();
  d2.normalize();
  if (!KxFun::ent::IsVectorSameLine(d2, d1, kLineTol)) return 0;
  const AcGeTol tol(1e-10, kLineTol);
  // Beams continue each other when like ends meet in opposite directions or unlike ends in the
  // same direction. With beam 1 from (0,0) to (5,0), a beam 2 from (0,0) to (-4,0) gives 33, while
  // one from (0,0) to (9,0) lies over beam 1 and gives 0.
  const bool same = d1.isEqualTo(d2, tol), opposite = d1.isEqualTo(-d2, tol);
  if (Compare(e1.start, e2.start) && opposite) return 33;
  if (Compare(e2.end, e1.start) && same) return 32;
  if (Compare(e2.start, e1.end) && same) return 34;
  if (Compare(e2.end, e1.end) && opposite) return 31;
  return 0;
}

// Clones beam 2 and stretches the clone over beam 1. Both old beams stay in the drawing and links
// are not touched here; newBeam is set only when 1 is returned.
int CCompLogicLiang::JoinLiang(AcDbObjectId& beam1, AcDbObjectId& beam2, int mode, AcDbObjectId& newBeam) {
  // Only the four codes of a joinable pair have a meaning; anything else would clone for nothing.
  if (mode < 0 || mode > 3) return 0;
  Ends e1, e2;
  CGeBorder border;
  {
    BeamOpen b2(beam2, AcDb::kForRead, __FILE__, __LINE__);
    if (!b2) return 0;
    BeamOpen b1(beam1, AcDb::kForRead, __FILE__, __LINE__);
    if (!b1) return 0;
    e1 = endsOf(*b1);
    e2 = endsOf(*b2);
    border = b2->GetBorder();
  }
  CKXLiangEnt r2, r1;
  if (!r2.GetFromLiang(beam2) || !r1.GetFromLiang(beam1)) return 0;

  // Which beam end becomes the new start and the new end: (from beam 1?, at its start?).
  struct From {
    bool beam1, atStart;
  };
  From newStart{}, newEnd{};
  // The mode is the join code less 31. Beam 2 keeps its free end and its joint end moves to the
  // far end of beam 1: with beam 1 from (0,0) to (5,0) and beam 2 from (5,0) to (9,0), mode 3
  // moves the start to (0,0) and the result runs to (9,0).
  switch (mode) {
    case 0: border.Extend(0, e1.start); newStart = {false, true}; newEnd = {true, true}; break;
    case 1: border.Extend(0, e1.end); newStart = {false, true}; newEnd = {true, false}; break;
    case 2: border.Extend(1, e1.end); newStart = {true, false}; newEnd = {false, false}; break;
    default: border.Extend(1, e1.start); newStart = {true, true}; newEnd = {false, false}; break;
  }
  // Both values are copied before r2 is overwritten below, because either may come from r2.
  // Cantilevers at the joint are dropped, and one may change its bit: in mode 2 the end of beam 1
  // becomes the new start, so its bit 2 becomes bit 1.
  const EndCantilever s = cantileverOf(newStart.beam1 ? r1 : r2, newStart.atStart);
  const EndCantilever e = cantileverOf(newEnd.beam1 ? r1 : r2, newEnd.atStart);
  r2.m_nXTType = static_cast<short>((s.set ? 1 : 0) | (e.set ? 2 : 0));
  r2.m_dXTStartHeight = s.height;
  r2.m_dXTStartLength = s.length;
  r2.m_dXTEndHeight = e.height;
  r2.m_dXTEndLength = e.length;

  AcDbObjectId clone;
  if (KxFun::ent::CloneObject(beam2, clone) != kRtNorm) return 0;
  r2.SetToLiang(clone);
  {
    BeamOpen c(clone, AcDb::kForWrite, __FILE__, __LINE__);
    if (c) {
      c->Invalidate();
      c->SetBorder(border);
      c->InitOtherValue();
      newBeam = clone;
      return 1;
    }
  }
  // A clone that cannot take the joined geometry would stay as a second copy of beam 2.
  KxFun::ent::Erase(clone, true);
  return 0;
}

// Joins only beams of the same component. On success the links have moved to newBeam, but the old
// beams are still there for the caller to erase.
int CCompLogicLiang::JoinTwoLiang(AcDbObjectId& beam1, AcDbObjectId& beam2, AcDbObjectId& newBeam) {
  int com1 = 0, com2 = 0;
  if (!GetLiangComId(beam1, com1) || !GetLiangComId(beam2, com2) || com1 != com2) return 0;
  YvPubCls::GjLayerParam_T layer;
  CComsService::GetGjLayerParamByComId(com1, layer, -1000);
  YvPubCls::CSetMyLayer current(layer);
  const int code = GetJoinType(beam1, beam2);
  if (!isJoinable(code)) return 0;
  const int done = JoinLiang(beam1, beam2, code - 31, newBeam);
  if (done) {
    // The links must be handed over before the calls below empty the old beams' lists, which is
    // where HandOverLinks finds them.
    HandOverLinks(AcArray<AcDbObjectId>{beam1, beam2}, newBeam);
    ClearDJLinks(beam1);
    ClearDJLinks(beam2);
    ClearDecoLinks(beam1);
    ClearDecoLinks(beam2);
  }
  return done;
}

// A link is held on both sides: the rebar or decoration names its beam, and the beam lists it.
// Both sides are rewritten here, and 1 is returned only when the new beam's lists are stored.
int CCompLogicLiang::HandOverLinks(const AcArray<AcDbObjectId>& oldBeams, AcDbObjectId newBeam) {
  AcArray<AcDbObjectId> lists[3];  // slot 1, slot 2, decorations
  for (int i = 0; i < oldBeams.length(); ++i) {
    GetLiangDJLinks(oldBeams[i], lists[0], lists[1]);
    GetLiangDecoLinks(oldBeams[i], lists[2]);
  }
  auto isOld = [&](AcDbObjectId id) { return !id.isNull() && oldBeams.contains(id); };
  AcArray<AcDbObjectId> taken[3];
  for (int slot = 1; slot <= 2; ++slot) {
    for (int i = 0; i < lists[slot - 1].length(); ++i) {
      const AcDbObjectId rebar = lists[slot - 1][i];
      AcDbObjectId named;
      GetDJLiangId(rebar, slot, named);
      // A rebar that no longer names an old beam in this slot is not the old beam's to give.
      if (!isOld(named) || taken[slot - 1].contains(rebar)) continue;
      // Zero is success here. Only a rebar that now names the new beam enters its list, so the two
      // sides agree.
      if (SetDJLiangId(rebar, slot, newBeam) == 0) taken[slot - 1].append(rebar);
    }
  }
  const AcDbHandle newHandle = newBeam.handle();
  for (int i = 0; i < lists[2].length(); ++i) {
    const AcDbObjectId id = lists[2][i];
    if (taken[2].contains(id)) continue;
    TKxAcDbOpenAcTion<CKxAcLiangDerocate> deco(id, AcDb::kForWrite, __FILE__, __LINE__);
    if (!deco) continue;
    bool named = false;
    for (int k = 0; k < oldBeams.length() && !named; ++k) named = deco->GetLianghd() == oldBeams[k].handle();
    if (!named) continue;
    deco->SetLianghd(newHandle);
    taken[2].append(id);
  }
  CDataOP data(kLiangLinkKey, KxFun::ent::GetDbFromId(newBeam));
  {
    BeamOpen ent(newBeam, AcDb::kForRead, __FILE__, __LINE__);
    if (!ent) return 0;
    data.GetDataFromObj(ent.get());
  }
  // The slots are removed first so that nothing the new beam already held, such as data cloned
  // from beam 2, remains beside the new lists.
  data.remove(1);
  data.remove(2);
  data.remove(4);
  data.SetObjIdArr(1, taken[0]);
  data.SetObjIdArr(2, taken[1]);
  data.SetObjIdArr(4, taken[2]);
  return data.SetDataToObj(newBeam) == 0 ? 1 : 0;
}

int CCompLogicLiang::ClearDJLinks(AcDbObjectId beam) { return clearSlots(beam, {2, 1}); }

int CCompLogicLiang::ClearDecoLinks(AcDbObjectId beam) { return clearSlots(beam, {4}); }

// Both borders must carry the id of their beam. The new border is read back from the joined beam
// and carries its id, so CombineLiang can join it again.
int CCompLogicLiang::CombineTwoBorders(const CGeBorder& border1, const CGeBorder& border2, CGeBorder& newBorder) {
  AcDbObjectId b1 = border1.GetAttachObj(), b2 = border2.GetAttachObj(), joined;
  if (!JoinTwoLiang(b1, b2, joined)) return 0;
  BeamOpen n(joined, AcDb::kForRead, __FILE__, __LINE__);
  if (!n) return 0;
  newBorder = CGeBorder(n->GetBeginPoint(), n->GetEndPoint(), n->GetBulge(), joined);
  return 1;
}

// Here result starts as the whole input, and each join replaces two entries by one, while beams
// keeps the ids of erased beams.
void CCompLogicLiang::CombineLiang(AcArray<AcDbObjectId>& beams, AcArray<AcDbObjectId>& result) {
  for (int i = 0; i < beams.length(); ++i) result.append(beams[i]);
  CArray<CGeBorder> work;
  for (int i = 0; i < beams.length(); ++i) {
    BeamOpen b(beams[i], AcDb::kForRead, __FILE__, __LINE__);
    if (b) work.Add(CGeBorder(b->GetBeginPoint(), b->GetEndPoint(), b->GetBulge(), beams[i]));
  }
  using kxcommon::Compare;
  // Each joinable case in GetJoinType needs a common end, so this test spares the other pairs from
  // being opened.
  auto shareEnd = [](const CGeBorder& a, const CGeBorder& b) {
    return Compare(a.GetPointBegin(), b.GetPointBegin()) || Compare(a.GetPointBegin(), b.GetPointEnd()) ||
           Compare(a.GetPointEnd(), b.GetPointBegin()) || Compare(a.GetPointEnd(), b.GetPointEnd());
  };
  for (int i = 0; i < work.GetSize(); ++i) {
    // A copy, because the array is changed below while b is still needed.
    const CGeBorder b = work[i];
    for (int j = 0; j < work.GetSize(); ++j) {
      if (j == i || !shareEnd(work[j], b)) continue;
      const CGeBorder a = work[j];
      if (a.IsEqual(b, kSameBorderTol)) continue;
      CGeBorder nb;
      if (!CombineTwoBorders(b, a, nb)) continue;
      const int at = FindBorderOfObj(work, a);
      if (at < 0) continue;
      KxFun::ent::Erase(b.GetAttachObj(), true);
      KxFun::ent::Erase(a.GetAttachObj(), true);
      result.remove(b.GetAttachObj());
      result.remove(a.GetAttachObj());
      // Remove the later index first so the earlier one still names its element.
      work.RemoveAt(std::max(i, at));
      work.RemoveAt(std::min(i, at));
      // Steps back so that the loop's increment lands on the next unvisited border: i = 3 with at
      // = 1 gives 1, then 2, where the former element 4 now stands. The joined border goes to the
      // end and gets its own turn, so a row of beams shrinks to one.
      i -= at < i ? 2 : 1;
      work.Add(nb);
      result.append(nb.GetAttachObj());
      break;
    }
  }
}

void CCompLogicLiang::JoinSelLiang(AcArray<AcDbObjectId>& beams) {
  AcArray<AcDbObjectId> result;
  CombineLiang(beams, result);
}

// Orders the beams into a chain grown from beams[0]. The chain must come in empty, as its length
// is compared with the input; it may be partly filled when 0 is returned.
int CCompLogicLiang::GetJoinChain(const AcArray<AcDbObjectId>& beams, AcArray<AcDbObjectId>& chain) {
  if (beams.isEmpty()) return 0;
  AcDbObjectId first = beams[0];
  chain.append(first);
  AcArray<AcDbObjectId> pool;
  int partners = 0;
  for (int i = 1; i < beams.length(); ++i) {
    AcDbObjectId other = beams[i];
    if (partners < 2 && isJoinable(GetJoinType(other, first))) {
      if (partners++ == 0) chain.append(other);
      else chain.insertAt(0, other);
      continue;
    }
    pool.append(other);
  }
  if (partners == 0) return 0;
  // Each round takes a beam out of the pool, so the loop ends even when the beams form a ring.
  auto grow = [&](bool atBack) {
    for (;;) {
      AcDbObjectId tip = atBack ? chain.last() : chain.first(), next;
      if (!GetJoinPartner(tip, pool, next)) return;
      pool.remove(next);
      if (atBack) chain.append(next);
      else chain.insertAt(0, next);
    }
  };
  grow(true);
  // With a single partner, the first beam has already failed against all the others, so nothing
  // can be added in front of it. For a row A-B-C-D given as C, A, B, D, the chain becomes C, B,
  // then D, C, B, and growing at the back adds A.
  if (partners == 2) grow(false);
  return chain.length() == beams.length() ? 1 : 0;
}

int CCompLogicLiang::GetJoinPartner(AcDbObjectId& beam, const AcArray<AcDbObjectId>& candidates, AcDbObjectId& partner) {
  for (int i = 0; i < candidates.length(); ++i) {
    AcDbObjectId c = candidates[i];
    if (isJoinable(GetJoinType(c, beam))) {
      partner = c;
      return 1;
    }
  }
  return 0;
}

// Returns 11 or 12 when the neighbour's start or end lies on the moved beam's centre line, 1 when
// it is perpendicular but neither end does, and 0 when level, shape or angle rules it out.
int CCompLogicLiang::GetMoveJoint(AcDbObjectId& moved, AcDbObjectId& neighbour) {
  if (!IsSameLevelLiang(neighbour, moved)) return 0;
  BeamOpen m(moved, AcDb::kForRead, __FILE__, __LINE__);
  BeamOpen n(neighbour, AcDb::kForRead, __FILE__, __LINE__);
  if (!m || !n || m->IsArcLiang() || n->IsArcLiang()) return 0;
  const Ends em = endsOf(*m), en = endsOf(*n);
  const double angle = (em.end - em.start).angleTo(en.end - en.start);
  // The angle between two vectors lies between 0 and pi, so a right angle is found whichever way
  // either beam was drawn.
  if (kxcommon::CompareDbl(angle, kRightAngle) != 0) return 0;
  AcDbPolyline centre;
  m->GetPolyCent(centre);
  double endParam = 0;
  centre.getEndParam(endParam);
  auto onCentre = [&](const AcGePoint3d& p) {
    double param = 0;
    return centre.getParamAtPoint(p, param) == Acad::eOk && param >= 0 && param <= endParam;
  };
  if (onCentre(en.start)) return 11;
  if (onCentre(en.end)) return 12;
  return 1;
}
