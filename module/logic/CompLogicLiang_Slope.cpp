// Sloped and arched beams: the pair of elevations entered at the two ends of a run spread over
// the run's beams in proportion to the distance from its first point, and arches set on each
// selected beam.
#include <cmath>

#include "KxAcEntBase/KxAcLiang.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxFunEnt.h"
#include "KxBaseClass/KxCommon.h"
#include "KxCadBase/KxCommonGe.h"
#include "KxLogicKernel/YvPubFun.h"
#include "KxWuboProjectArx/GroupFun.h"
#include "logic/CompLogicLiang.h"
#include "shell/KXLiangEnt.h"
#include "shell/LiangQuery.h"

namespace {

using BeamOpen = TKxAcDbOpenAcTion<CKxAcLiang>;

constexpr int kDone = 5100, kNothing = 5000;
constexpr int kOrdinaryBeamOp = 27;
// Collinearity of two straight pieces, as for joining.
constexpr double kLineTol = 0.0015;
// Below this straight distance a run's ends coincide (a closed run): the elevations then spread
// along the run's own length. The smallest beam piece is longer than this.
constexpr double kClosedRun = 1.0;

AcGePoint2d plan(const AcGePoint3d& p) { return AcGePoint2d(p.x, p.y); }

// Whether the chain's borders follow each other end to end on one line or one circle, judged in
// plan alone: elevations play no part, so a run that is already sloped is still one run.
bool isPlanChain(const CArray<CGeBorder>& chain) {
  const int n = static_cast<int>(chain.GetSize());
  if (n < 2) return false;
  const CGeBorder& b0 = chain[0];
  for (int k = 0; k < n; ++k) {
    const CGeBorder& b = chain[k];
    if (b.IsArc() != b0.IsArc()) return false;
    if (k > 0 && !kxcommon::Compare(plan(chain[k - 1].GetPointEnd()), plan(b.GetPointBegin()))) return false;
    if (b.IsArc()) {
      if (!kxcommon::Compare(plan(b.GetPointCenter()), plan(b0.GetPointCenter())) ||
          kxcommon::CompareDbl(b.GetRadius(), b0.GetRadius()) != 0)
        return false;
      continue;
    }
    AcGeVector3d d0 = b0.GetPointEnd() - b0.GetPointBegin(), d = b.GetPointEnd() - b.GetPointBegin();
    d0.z = d.z = 0;
    if (!KxFun::ent::IsVectorSameLine(d, d0, kLineTol)) return false;
  }
  return true;
}

}  // namespace

int CCompLogicLiang::SetXLiangBG(AcArray<AcDbObjectId>& beams) {
  if (beams.isEmpty()) return kNothing;
  int type = -1;
  if (!GetLiangComType(beams[0], type)) type = -1;

  AcArray<AcDbObjectId> groups;
  for (int i = 0; i < beams.length();) {
    AcDbObjectId group;
    AcArray<AcDbObjectId> members;
    if (GroupFun::GetGroup(beams[i], group, members) == 1 && members.length() > 1) {
      beams.removeAt(i);
      if (!groups.contains(group)) groups.append(group);
    } else {
      ++i;
    }
  }
  for (int g = 0; g < groups.length(); ++g) {
    AcArray<AcDbObjectId> members, run;
    GroupFun::GetObjsInGroup(groups[g], members);
    YvPubFun::GetObjsSuitGjOp(kOrdinaryBeamOp, members, run);
    // The run's beams leave the caller's array, so the caller cannot mark them sloped: they get
    // the sloped type bit here, once their elevations are set.
    if (SetXLiangBGOfChain(run, type) != kDone) continue;
    for (int i = 0; i < run.length(); ++i) {
      BeamOpen beam(run[i], AcDb::kForWrite, __FILE__, __LINE__);
      if (beam) beam->SetLiangType(beam->GetLiangType() | CKxAcLiang::LT_XLIANG);
    }
  }
  if (beams.isEmpty()) return kDone;

  AcArray<AcDbObjectId> joined;
  bool oneRun = GetJoinChain(beams, joined) != 0;
  if (!oneRun) {
    // Joining asks for one level; a run already sloped is told by its plan alone.
    CArray<CGeBorder> chain;
    SortLiang(beams, chain);
    oneRun = chain.GetSize() == beams.length() && isPlanChain(chain);
  }
  return oneRun ? SetXLiangBGOfChain(beams, type) : SetXLiangBGOfOne(beams, type);
}

int CCompLogicLiang::SetXLiangBGOfChain(AcArray<AcDbObjectId>& beams, int type) {
  if (beams.isEmpty()) return kNothing;
  CArray<CGeBorder> chain;
  SortLiang(beams, chain);
  const int n = static_cast<int>(chain.GetSize());
  if (n == 0) return kDone;
  AcGePoint3d p = chain[0].GetPointBegin(), q = chain[n - 1].GetPointEnd();
  const double straight = p.distanceTo(q);
  double z1 = 0, z2 = 0;
  GetBG(beams[0], z1, z2);
  int code = YvPubFun::AskBG_In(type, p, 0, z1, L"设置第一点标高");
  if (code != kDone) return code;
  code = YvPubFun::AskBG_In(type, q, 1, z2, L"设置第二点标高");
  if (code != kDone) return code;

  // A closed run has no straight measure from its first point to its last: the elevations
  // spread along its length instead, piece by piece.
  const bool closed = straight <= kClosedRun;
  double total = 0;
  if (closed)
    for (int k = 0; k < n; ++k) total += chain[k].GetLength();
  const double span = closed ? total : straight;
  double along = 0;
  for (int k = 0; k < n; ++k) {
    const CGeBorder& b = chain[k];
    AcDbObjectId beam = b.GetAttachObj();
    const double dB = closed ? along : b.GetPointBegin().distanceTo(p);
    if (closed) along += b.GetLength();
    const double dE = closed ? along : b.GetPointEnd().distanceTo(p);
    const double zB = span > 0 ? z1 + (z2 - z1) * dB / span : z1;
    const double zE = span > 0 ? z1 + (z2 - z1) * dE / span : z1;
    if (b.GetTag1() != 0) ApplyXLiangBG(beam, zE, zB);
    else ApplyXLiangBG(beam, zB, zE);
  }
  return kDone;
}

int CCompLogicLiang::SetXLiangBGOfOne(AcArray<AcDbObjectId>& beams, int type) {
  if (beams.isEmpty()) return kNothing;
  AcGePoint3d begin(0, 0, 0), end(0, 0, 0);
  {
    BeamOpen beam(beams[0], AcDb::kForRead, __FILE__, __LINE__);
    if (beam) {
      begin = beam->GetBeginPoint();
      end = beam->GetEndPoint();
    }
  }
  double z1 = 0, z2 = 0;
  GetBG(beams[0], z1, z2);
  int code = YvPubFun::AskBG_In(type, begin, 0, z1, L"设置第一点标高");
  if (code != kDone) return code;
  code = YvPubFun::AskBG_In(type, end, 1, z2, L"设置第二点标高");
  if (code != kDone) return code;
  for (int i = 0; i < beams.length(); ++i) ApplyXLiangBG(beams[i], z1, z2);
  return kDone;
}

void CCompLogicLiang::SetGLiang(AcArray<AcDbObjectId>& beams, double* start, double* end, double* rise) {
  for (int i = 0; i < beams.length(); ++i) {
    {
      BeamOpen beam(beams[i], AcDb::kForWrite, __FILE__, __LINE__);
      if (!beam) continue;
      beam->SetLiangType(beam->GetLiangType() | CKxAcLiang::LT_GLIANG);
      beam->Invalidate();
    }
    CKXLiangEnt record;
    record.GetFromLiang(beams[i]);
    record.m_bFollowCom = 0;
    if (start) record.m_dStartBG = *start;
    if (end) record.m_dEndBG = *end;
    if (rise) record.m_dGongGao = *rise;
    record.SetToLiang(beams[i]);
  }
}
