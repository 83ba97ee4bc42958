// Grip stretch of a beam end: free for a loose beam, only at the ends of the chain for a beam of
// a multi-span beam group.
#include <cmath>

#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcLiangKua.h"
#include "KxAcEntBase/KxAcLiangZZ.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxFunEnt.h"
#include "KxCadBase/KxCommonGe.h"
#include "KxLogicDataOpr/UIFunction.h"
#include "KxWuboProjectArx/GroupFun.h"
#include "kernel/LiangOpBase.h"
#include "logic/CompLogicLiang.h"

namespace {

// Sets the dragged end at z 0.0, then the bulge; 0 when the beam does not open for write.
int moveEnd(const AcDbObjectId& id, const AcGePoint2d& pt, double bulge, int startGrip) {
  TKxAcDbOpenAcTion<CKxAcLiang> beam(id, AcDb::kForWrite, L"LiangOpBase", __LINE__);
  if (!beam) return 0;
  const AcGePoint3d at(pt.x, pt.y, 0.0);
  if (startGrip) beam->setStartPoint(at);
  else beam->setEndPoint(at);
  beam->SetBulge(bulge);
  return 1;
}

// A span of the multi-span beam that ended where the dragged end was ends at its new place, so
// that the span entity keeps matching its beams (1.0: the tolerance of spans lying on beams).
void moveSpanEnd(const AcDbObjectId& group, const AcGePoint3d& from, const AcGePoint3d& to) {
  AcDbObjectId zzId;
  if (!CCompLogicLiang::Instance()->GetZZOfGroup(group, zzId)) return;
  TKxAcDbOpenAcTion<CKxAcLiangZZ> zz(zzId, AcDb::kForWrite, L"LiangOpBase", __LINE__);
  if (!zz) return;
  for (int i = 0; i < zz->GetKuaCount(); ++i) {
    CKxAcLiangKua* span = zz->GetKua(i);
    const AcGePoint3d b = span->GetBeginPoint(), e = span->GetEndPoint();
    if (kxcommon::IsSamePt(b, from, 1.0)) span->SetBorder(CGeBorder(to, e, span->GetBulge()));
    else if (kxcommon::IsSamePt(e, from, 1.0)) span->SetBorder(CGeBorder(b, to, span->GetBulge()));
  }
}

// The dragged end qualifies at a chain end when it lies within the grip tolerance of it and
// nearer to it than the beam's other end does.
bool atChainEnd(const AcGePoint3d& dragged, const AcGePoint3d& other, const AcGePoint3d& chainEnd) {
  return kxcommon::IsSamePt(dragged, chainEnd, CLiangOpBase::kGripTol) && dragged.distanceTo(chainEnd) < other.distanceTo(chainEnd);
}

}  // namespace

int CLiangOpBase::UpdateByGjFlex(const AcDbObjectId& id, const AcGePoint2d& pt, double bulge, int startGrip) {
  AcDbObjectId group;
  AcArray<AcDbObjectId> members;
  const int grouped = GroupFun::GetGroup(id, group, members);
  if ((!grouped || members.isEmpty()) && group.isNull()) {
    if (!KxFun::ent::IsObjectValid(id)) return 0;
    return moveEnd(id, pt, bulge, startGrip);
  }

  // The chain of the multi-span beam: its beams of every kind, so that a grouped ring beam,
  // lintel or concealed beam finds its chain as an ordinary beam does.
  AcArray<AcDbObjectId> valid, beams;
  KxFun::ent::GetObjectValid(members, valid);
  for (int i = 0; i < valid.length(); ++i)
    if (KxFun::ent::IsKindOf(valid[i], CKxAcLiang::desc())) beams.append(valid[i]);
  CArray<CGeBorder> chain;
  CCompLogicLiang::Instance()->SortLiang(beams, chain);
  if (chain.GetSize() == 0) return 0;
  const AcGePoint3d chainStart = chain[0].GetPointBegin();
  const AcGePoint3d chainEnd = chain[chain.GetSize() - 1].GetPointEnd();

  AcGePoint3d begin, end;
  {
    TKxAcDbOpenAcTion<CKxAcLiang> beam(id, AcDb::kForRead, L"LiangOpBase", __LINE__);
    if (!beam) return 0;
    begin = beam->GetBeginPoint();
    end = beam->GetEndPoint();
  }
  const AcGePoint3d& dragged = startGrip ? begin : end;
  const AcGePoint3d& other = startGrip ? end : begin;
  if (atChainEnd(dragged, other, chainStart) || atChainEnd(dragged, other, chainEnd)) {
    const AcGePoint3d from = dragged;
    if (!moveEnd(id, pt, bulge, startGrip)) return 0;
    moveSpanEnd(group, from, AcGePoint3d(pt.x, pt.y, 0.0));
    return 1;
  }
  UIFunction::KXMessageBox(L"该处不支持伸缩", L"", 0);
  return 0;
}
