// Fold points of folded beams: adding a fold point (splitting a piece where needed), giving a
// joint a new elevation, removing fold points, spreading elevations linearly by plan length
// between fold points, and joining back neighbouring pieces that have come to lie on one line.
//
// A piece may run against its chain (its beam's start at the border's end); every value is
// written at the beam end that lies at the chain position it belongs to, and the bend flag of a
// chain position is the flag of the beam end there. Which way a piece runs is read from the beam
// itself, so a chain that was turned round keeps its meaning.
#include <cmath>
#include <vector>

#include "KxAcEntBase/KxAcLiang.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxFunEnt.h"
#include "KxCadBase/KxCommonGe.h"
#include "KxLogicKernel/ComAct.h"
#include "KxLogicKernel/GeLineOpr.h"
#include "KxWuboProjectArx/GroupFun.h"
#include "arx/db/Database.h"
#include "arx/doc/DocManager.h"
#include "arx/ge/Plane.h"
#include "logic/CompLogicLiang.h"
#include "logic/ZDSide.h"
#include "mfc/CString.h"
#include "shell/LiangQuery.h"

namespace {

constexpr int kDone = 5100, kInvalidChain = -5001;
// How near a picked point must lie to a piece end to mean that joint.
constexpr double kAddCapture = 100.0, kEditCapture = 200.0;
// Contact of two pieces that are joined back; joining on a plane.
constexpr double kTouch = 1e-6, kPlaneJoinTol = 1.0;

CCompLogicLiang& logic() { return *CCompLogicLiang::Instance(); }

double planDist(const AcGePoint3d& a, const AcGePoint3d& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Whether the piece's beam runs against the chain: its own start lies nearer the border's end.
bool runsAgainst(const CGeBorder& piece) {
  const CGeBorder own = CGeLineOpr::CreateBorder(piece.GetAttachObj());
  if (own.IsNull()) return piece.GetTag1() == 1;
  return planDist(own.GetPointBegin(), piece.GetPointEnd()) < planDist(own.GetPointBegin(), piece.GetPointBegin());
}

// The bend flag at the piece's chain-begin or chain-end position.
int flagAt(const CGeBorder& piece, bool atBegin) {
  const AcDbObjectId id = piece.GetAttachObj();
  return atBegin != runsAgainst(piece) ? IsLZLiangById(id) : IsRZLiangById(id);
}

// The elevation at the piece's chain-begin or chain-end position (the component's for a beam
// that follows its component).
double elevationAt(const CGeBorder& piece, bool atBegin) {
  double s = 0, e = 0;
  logic().GetBG(piece.GetAttachObj(), s, e);
  return atBegin != runsAgainst(piece) ? s : e;
}

// Elevations and flags of a piece given in chain order.
void setPiece(const CGeBorder& piece, double zBegin, double zEnd, int flagBegin, int flagEnd) {
  AcDbObjectId id = piece.GetAttachObj();
  if (runsAgainst(piece)) logic().SetZLiangBG(id, zEnd, zBegin, flagEnd, flagBegin);
  else logic().SetZLiangBG(id, zBegin, zEnd, flagBegin, flagEnd);
}

// The join mode (join code - 31) of two beams by the ends that meet in plan; -1 when none do.
int meetMode(const AcDbObjectId& a, const AcDbObjectId& b) {
  const CGeBorder ba = CGeLineOpr::CreateBorder(a), bb = CGeLineOpr::CreateBorder(b);
  if (ba.IsNull() || bb.IsNull()) return -1;
  auto meet = [](const AcGePoint3d& p, const AcGePoint3d& q) { return planDist(p, q) <= kTouch; };
  if (meet(ba.GetPointEnd(), bb.GetPointBegin())) return 3;
  if (meet(bb.GetPointEnd(), ba.GetPointBegin())) return 1;
  if (meet(ba.GetPointBegin(), bb.GetPointBegin())) return 2;
  if (meet(ba.GetPointEnd(), bb.GetPointEnd())) return 0;
  return -1;
}

// The height of the plan point on the plane, projected along +Z.
double heightOn(const AcGePlane& plane, const AcGePoint3d& p) {
  return AcGePoint3d(p.x, p.y, 0).project(plane, AcGeVector3d(0, 0, 1)).z;
}

// The bend flag of whichever end of a or b lies at p.
int flagOfEndAt(const AcDbObjectId& a, const AcDbObjectId& b, const AcGePoint3d& p) {
  for (const AcDbObjectId& id : {a, b}) {
    const CGeBorder own = CGeLineOpr::CreateBorder(id);
    if (own.IsNull()) continue;
    if (planDist(own.GetPointBegin(), p) <= kPlaneJoinTol) return IsLZLiangById(id);
    if (planDist(own.GetPointEnd(), p) <= kPlaneJoinTol) return IsRZLiangById(id);
  }
  return 0;
}

AcDbDatabase* currentDb() {
  AcApDocument* doc = acDocManager->curDocument();
  return doc ? doc->database() : acdbHostApplicationServices()->workingDatabase();
}

// Groups the members anew under a name made from the beam.
void regroup(const AcArray<AcDbObjectId>& members, const AcDbObjectId& beam) {
  CString name;
  logic().CreateGroupName(currentDb(), beam, name);
  AcDbObjectId group;
  GroupFun::createGroup(members, name.GetString(), group);
}

// The replaced beams' rebars and decorations go to the beam that replaces them.
void handOver(const AcArray<AcDbObjectId>& old, const AcDbObjectId& replacement) {
  logic().HandOverLinks(old, replacement);
  for (int i = 0; i < old.length(); ++i) {
    if (old[i] == replacement) continue;
    logic().ClearDJLinks(old[i]);
    logic().ClearDecoLinks(old[i]);
  }
}

}  // namespace

void SortZDSides(CArray<CZDSide, CZDSide>& sides) {
  const INT_PTR n = sides.GetSize();
  for (INT_PTR pass = 0; pass + 1 < n; ++pass)
    for (INT_PTR i = 0; i + 1 < n - pass; ++i) {
      const CZDSide& x = sides[i];
      const CZDSide& y = sides[i + 1];
      if (y.m_nIndex < x.m_nIndex || (y.m_nIndex == x.m_nIndex && y.m_dDist < x.m_dDist)) {
        const CZDSide t = x;
        sides[i] = y;
        sides[i + 1] = t;
      }
    }
}

void CCompLogicLiang::SpreadZLiangBGBack(CArray<CGeBorder>& chain, int& idx, double z) {
  const int n = static_cast<int>(chain.GetSize());
  if (idx < 0 || idx >= n) return;
  int s = idx;
  while (s > 0 && !flagAt(chain[s], true)) --s;
  const double zs = elevationAt(chain[s], true);
  std::vector<double> c{0};
  for (int i = s; i <= idx; ++i) c.push_back(c.back() + CGeLineOpr::CreateBorder(chain[i].GetAttachObj()).GetLength());
  const double total = c.back();
  auto v = [&](int k) { return k == 0 ? zs : zs + (total > 0 ? c[k] / total : 1.0) * (z - zs); };
  for (int i = s; i <= idx; ++i)
    setPiece(chain[i], v(i - s), v(i - s + 1), i == s && s != 0 ? 1 : 0, i == idx && idx != n - 1 ? 1 : 0);
  idx = s;
}

void CCompLogicLiang::SpreadZLiangBGForward(CArray<CGeBorder>& chain, int& idx, double z) {
  const int n = static_cast<int>(chain.GetSize());
  if (idx < 0 || idx >= n) return;
  int e = idx;
  while (e < n - 1 && !flagAt(chain[e], false)) ++e;
  const double ze = elevationAt(chain[e], false);
  std::vector<double> c{0};
  for (int j = idx; j <= e; ++j) c.push_back(c.back() + CGeLineOpr::CreateBorder(chain[j].GetAttachObj()).GetLength());
  const double total = c.back();
  auto v = [&](int k) { return k == 0 ? z : z + (total > 0 ? c[k] / total : 1.0) * (ze - z); };
  for (int j = idx; j <= e; ++j)
    setPiece(chain[j], v(j - idx), v(j - idx + 1), j == idx && idx != 0 ? 1 : 0, j == e && e != n - 1 ? 1 : 0);
  idx = e;
}

void CCompLogicLiang::RejoinZLiang(CArray<CGeBorder>& chain, AcArray<AcDbObjectId>& beams, int lo, int hi) {
  for (int k = hi; k >= lo; --k) {
    if (k < 1 || k >= chain.GetSize()) continue;
    AcDbObjectId a = chain[k - 1].GetAttachObj(), b = chain[k].GetAttachObj();
    // Read through the elevation query, so that beams following their component give the
    // component's elevation rather than the record's empty values.
    const double za = elevationAt(chain[k - 1], true), zb = elevationAt(chain[k], false);
    const int fa = flagAt(chain[k - 1], true), fb = flagAt(chain[k], false);
    if (!LiangSameJM(a, b) || !LiangSameAngle(a, b)) continue;
    if (!CGeLineOpr::CreateBorder(a).IsJoinWith(CGeLineOpr::CreateBorder(b), kTouch)) continue;
    const int mode = meetMode(a, b);
    AcDbObjectId joined;
    if (mode < 0 || !JoinLiang(a, b, mode, joined)) continue;
    handOver(AcArray<AcDbObjectId>{a, b}, joined);
    AcDbObjectId group;
    AcArray<AcDbObjectId> members;
    if (GroupFun::GetGroup(b, group, members) == 1) GroupFun::RemoveGroup(group, 0);
    else members.setLogicalLength(0);
    CGeBorder border(chain[k - 1].GetPointBegin(), chain[k].GetPointEnd(), 0, joined);
    border.SetTag1(runsAgainst(border) ? 1 : 0);
    setPiece(border, za, zb, fa, fb);
    members.remove(a);
    members.append(joined);
    members.remove(b);
    const int at = beams.find(a);
    if (at >= 0) beams[at] = joined;
    else beams.append(joined);
    beams.remove(b);
    regroup(members, joined);
    chain[k - 1] = border;
    chain.RemoveAt(k);
    KxFun::ent::Erase(a, true);
    KxFun::ent::Erase(b, true);
  }
  if (chain.GetSize() == 1) {
    AcDbObjectId only = chain[0].GetAttachObj();
    ResetZLiang(only);
  }
}

int CCompLogicLiang::AddZDian(AcArray<AcDbObjectId>& beams, AcGePoint3d& pt, double* zp) {
  CArray<CGeBorder> chain;
  SortLiang(beams, chain);
  int reversed = 0;
  if (!MatchBorder2Liang(chain, reversed)) return kInvalidChain;
  const double z = zp ? *zp : 0;
  int a = -1, b = -1;
  if (LocatePointOnChain(chain, pt, a, b, kAddCapture) == 1) {
    const int n = static_cast<int>(chain.GetSize());
    if (a >= 0 && a < n) SpreadZLiangBGBack(chain, a, z);
    if (b >= 0 && b < n) SpreadZLiangBGForward(chain, b, z);
  } else {
    // A point on no piece (a typed distance beyond the chain) names no place for a fold point.
    if (a < 0 || a >= chain.GetSize()) return kInvalidChain;
    const AcDbObjectId beam = chain[a].GetAttachObj();
    const bool against = runsAgainst(chain[a]);
    double zs = 0, ze = 0;
    GetBG(beam, zs, ze);
    const int lz = IsLZLiangById(beam), rz = IsRZLiangById(beam);
    AcDbObjectId group;
    AcArray<AcDbObjectId> members;
    const bool inGroup = GroupFun::GetGroup(beam, group, members) == 1;
    if (!inGroup) members.setLogicalLength(0);
    pt = CGeLineOpr::CreateBorder(beam).GetClosestPoint(pt);
    AcArray<AcDbObjectId> made;
    BreakLiang(beam, AcArray<AcGePoint3d>{pt}, made, 1);
    ComAct::InitTextPos(made);
    if (made.length() == 1 || made.length() > 2) {
      GroupFun::AppendObject(made[0], group);
      beams.append(made[0]);
      beams.remove(beam);
      return kDone;
    }
    if (inGroup) GroupFun::RemoveGroup(group, 0);
    if (!made.isEmpty()) {
      CArray<CGeBorder> halves;
      SortLiang(made, halves);
      int turned = 0;
      if (!MatchBorder2Liang(halves, turned) || halves.GetSize() < 2) {
        // The beam is split already: the caller's array names the pieces, not the erased beam.
        beams.remove(beam);
        for (int i = 0; i < made.length(); ++i) beams.append(made[i]);
        return kInvalidChain;
      }
      AcDbObjectId p0 = halves[0].GetAttachObj(), p1 = halves[1].GetAttachObj();
      beams.remove(beam);
      beams.append(p0);
      beams.append(p1);
      members.remove(beam);
      members.append(p0);
      members.append(p1);
      regroup(members, p0);
      // p0 holds the beam's start: the chain's first half when the beam ran with the chain.
      const AcGePoint3d begin = chain[a].GetPointBegin(), end = chain[a].GetPointEnd();
      const AcDbObjectId first = against ? p1 : p0, second = against ? p0 : p1;
      CGeBorder head(begin, pt, 0, first), tail(pt, end, 0, second);
      head.SetTag1(against ? 1 : 0);
      tail.SetTag1(against ? 1 : 0);
      chain[a] = head;
      chain.InsertAt(a + 1, tail);
      b = a + 1;
      SetZLiangBG(p0, zs, z, lz, 1);
      SetZLiangBG(p1, z, ze, 1, rz);
      SpreadZLiangBGBack(chain, a, z);
      SpreadZLiangBGForward(chain, b, z);
    }
  }
  const int n = static_cast<int>(chain.GetSize());
  const int lo = a > 1 ? a : 1, hi = b + 1 < n - 1 ? b + 1 : n - 1;
  RejoinZLiang(chain, beams, lo, hi);
  return kDone;
}

int CCompLogicLiang::ResetZDian(AcArray<AcDbObjectId>& beams, AcGePoint3d& pt, double* zp) {
  CArray<CGeBorder> chain;
  SortLiang(beams, chain);
  int reversed = 0;
  if (!MatchBorder2Liang(chain, reversed)) return kInvalidChain;
  const double z = zp ? *zp : 0;
  int a = -1, b = -1;
  const int n = static_cast<int>(chain.GetSize());
  if (LocatePointOnChain(chain, pt, a, b, kEditCapture) == 1) {
    if (a >= 0 && a < n) SpreadZLiangBGBack(chain, a, z);
    if (b >= 0 && b < n) SpreadZLiangBGForward(chain, b, z);
  }
  const int lo = a > 1 ? a : 1, hi = b + 1 < n - 1 ? b + 1 : n - 1;
  RejoinZLiang(chain, beams, lo, hi);
  return kDone;
}

int CCompLogicLiang::GetZDianIndex(const CArray<CGeBorder>& chain, const AcGePoint3d& pt, int& joint, int& side) {
  CArray<CZDSide, CZDSide> records;
  for (int i = 0; i < chain.GetSize(); ++i) {
    const double dB = pt.distanceTo(chain[i].GetPointBegin()), dE = pt.distanceTo(chain[i].GetPointEnd());
    if (dE >= dB && dB < kEditCapture) records.Add(CZDSide(i, dB, 1, chain[i].GetPointBegin(), 0));
    else if (dB >= dE && dE < kEditCapture) records.Add(CZDSide(i, dE, 0, chain[i].GetPointEnd(), 0));
  }
  SortZDSides(records);
  if (records.GetSize() == 0) return -1;
  joint = records.GetSize() == 1 ? 0 : 1;
  side = records[0].m_nSide;
  return records[0].m_nIndex;
}

int CCompLogicLiang::FindSameDircBack(const CArray<CGeBorder>& chain, int k0, CZDSide& o) {
  if (k0 < 0 || k0 >= chain.GetSize()) return 0;
  for (int k = k0; k >= 0; --k) {
    AcDbObjectId id = chain[k].GetAttachObj();
    const CGeBorder own = CGeLineOpr::CreateBorder(id);
    double s = 0, e = 0;
    GetBG(id, s, e);
    const bool same = own.IsSameDirc(chain[k]) != 0;
    if (same && (IsLZLiangById(id) || k == 0)) {
      o = CZDSide(k, 0, 1, chain[k].GetPointBegin(), s);
      return 1;
    }
    if (!same && (IsRZLiangById(id) || k == 0)) {
      o = CZDSide(k, 0, 0, chain[k].GetPointBegin(), e);
      return 1;
    }
  }
  return 0;
}

int CCompLogicLiang::FindSameDircForward(const CArray<CGeBorder>& chain, int k0, CZDSide& o) {
  const int n = static_cast<int>(chain.GetSize());
  if (k0 < 0 || k0 >= n) return 0;
  for (int k = k0; k < n; ++k) {
    AcDbObjectId id = chain[k].GetAttachObj();
    const CGeBorder own = CGeLineOpr::CreateBorder(id);
    double s = 0, e = 0;
    GetBG(id, s, e);
    const bool same = own.IsSameDirc(chain[k]) != 0;
    if (same && (IsRZLiangById(id) || k == n - 1)) {
      o = CZDSide(k, 0, 0, chain[k].GetPointEnd(), e);
      return 1;
    }
    if (!same && (IsLZLiangById(id) || k == n - 1)) {
      o = CZDSide(k, 0, 1, chain[k].GetPointEnd(), s);
      return 1;
    }
  }
  return 0;
}

AcGePlane CCompLogicLiang::GetPlaneThroughPts(const AcGePoint3d& p1, const AcGePoint3d& p2) {
  return AcGePlane(p1, p2, p1 + AcGeVector3d(-(p2.y - p1.y), p2.x - p1.x, 0));
}

int CCompLogicLiang::JoinPiecesOnPlane(CArray<CGeBorder>& chain, const CZDSide& o1, const CZDSide& o2, int e, const AcGePlane& plane) {
  const int n = static_cast<int>(chain.GetSize());
  const int lo = o1.m_nIndex, hi = o2.m_nIndex;
  if (lo == hi || lo < 0 || hi >= n || lo > hi) return 0;
  for (int i = lo; i <= hi; ++i) {
    AcDbObjectId id = chain[i].GetAttachObj();
    const CGeBorder own = CGeLineOpr::CreateBorder(id);
    const double zp = heightOn(plane, own.GetPointBegin()), zq = heightOn(plane, own.GetPointEnd());
    const bool with = !runsAgainst(chain[i]);
    const int lz = IsLZLiangById(id), rz = IsRZLiangById(id);
    if (i == lo) SetZLiangBG(id, zp, zq, with ? lz : 0, with ? 0 : rz);
    else if (i < hi) SetZLiangBG(id, zp, zq, 0, 0);
    else SetZLiangBG(id, zp, zq, with ? 0 : lz, with ? rz : 0);
  }
  if (e < lo || e + 1 > hi) return 1;
  AcDbObjectId a = chain[e].GetAttachObj(), b = chain[e + 1].GetAttachObj();
  // Pieces of different sections stay two beams: one beam has one section.
  if (!LiangSameJM(a, b)) return 0;
  CGeBorder joined;
  if (!CGeLineOpr::CanJoin(CGeLineOpr::CreateBorder(a), CGeLineOpr::CreateBorder(b), joined, kPlaneJoinTol)) return 0;
  // The joined beam keeps the outer bend flags of both pieces and lies on the plane over its
  // whole new extent.
  const int fBegin = flagOfEndAt(a, b, joined.GetPointBegin()), fEnd = flagOfEndAt(a, b, joined.GetPointEnd());
  {
    TKxAcDbOpenAcTion<CKxAcLiang> beam(a, AcDb::kForWrite, __FILE__, __LINE__);
    if (!beam) return 0;
    beam->SetBorder(joined);
    beam->InitOtherValue();
  }
  SetZLiangBG(a, heightOn(plane, joined.GetPointBegin()), heightOn(plane, joined.GetPointEnd()), fBegin, fEnd);
  handOver(AcArray<AcDbObjectId>{a, b}, a);
  KxFun::ent::Erase(b, true);
  CGeBorder piece = joined;
  if (!piece.IsSameDirc(chain[e])) piece.Reverse();
  piece.SetAttachObj(a);
  piece.SetTag1(runsAgainst(piece) ? 1 : 0);
  chain[e] = piece;
  chain.RemoveAt(e + 1);
  return 1;
}

int CCompLogicLiang::DelZDian(AcArray<AcDbObjectId>& beams, AcArray<AcGePoint3d> points) {
  CArray<CGeBorder> chain;
  SortLiang(beams, chain);
  for (int p = 0; p < points.length(); ++p) {
    // Each point is judged on its own: a joint found for an earlier point says nothing of this one.
    int joint = 0, side = 0;
    const int e = GetZDianIndex(chain, points[p], joint, side);
    if (e < 0) continue;
    if (joint == 0) {
      if (side == 1) ClearZFlagAtBorderStart(chain[e]);
      else ClearZFlagAtBorderEnd(chain[e]);
      continue;
    }
    if (e + 1 >= chain.GetSize()) continue;
    CZDSide o1, o2;
    if (!FindSameDircBack(chain, e, o1) || !FindSameDircForward(chain, e + 1, o2)) continue;
    const AcGePlane plane = GetPlaneThroughPts(AcGePoint3d(o1.m_pt.x, o1.m_pt.y, o1.m_dBG), AcGePoint3d(o2.m_pt.x, o2.m_pt.y, o2.m_dBG));
    JoinPiecesOnPlane(chain, o1, o2, e, plane);
  }
  // Pieces joined into their neighbours are gone; the caller's array keeps only live beams.
  for (int i = beams.length() - 1; i >= 0; --i)
    if (!KxFun::ent::IsObjectValid(beams[i])) beams.removeAt(i);
  return kDone;
}
