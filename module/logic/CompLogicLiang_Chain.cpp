// The beam logic's border chains and bend flags: the beams of a folded, sloped or multi-span beam
// ordered into a chain of plan borders, chains aligned and reversed, points located on them, the
// bend flags at the joints kept consistent, and the small tests on pairs of beams.
#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

#include "KxAcEntBase/KxAcLiang.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxFunEnt.h"
#include "KxBaseClass/KxCommon.h"
#include "KxCadBase/KxCommonGe.h"
#include "KxLogicKernel/GeLineOpr.h"
#include "arx/ge/Bulge.h"
#include "arx/ge/Tol.h"
#include "logic/CompLogicLiang.h"
#include "shell/KXLiangEnt.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// A chain within this of the Y axis runs towards +Y: near-vertical runs read bottom to top.
constexpr double kCanonicalWindow = 0.17453292519943295;
// Below this angle to the chain direction a beam runs with the chain; exactly 90 degrees is
// against, so that a perpendicular piece gets one fixed answer.
constexpr double kSameWayLimit = 1.5707963267948966;
// Pieces meeting at a joint that are parallel within 5 degrees (concentric within 1.0) are one
// straight run: no bend there when both are level.
constexpr double kJointAngTol = 0.087, kJointDistTol = 1.0;

const AcGeVector3d kUp(0, 0, 1);

// What the chain sort reads of each beam.
struct ChainBeam {
  AcDbObjectId id;
  AcGePoint3d begin, end, ref;
  double bulge = 0;
};

// Exchange sort of the keys carrying the items; equal keys keep their input order.
template <class T>
void SortByKeys(std::vector<double>& keys, std::vector<T>& items) {
  const size_t n = keys.size();
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = 0; j + i + 1 < n; ++j) {
      if (keys[j] > keys[j + 1]) {
        std::swap(keys[j], keys[j + 1]);
        std::swap(items[j], items[j + 1]);
      }
    }
  }
}

// The direction v in its canonical sense: towards +Y when within x of the Y axis, else towards
// +X; the zero vector stays zero.
AcGeVector3d GetCanonicalDirc(AcGeVector3d v, double x) {
  const double len = v.length();
  if (len <= AcGeContext::gTol.equalVector()) return AcGeVector3d(0, 0, 0);
  v = v / len;
  const double theta = kxcommon::GetAngleOnXY(v);
  const bool nearY = (theta >= kPi / 2 - x && theta < kPi / 2 + x) || (theta >= 3 * kPi / 2 - x && theta <= 3 * kPi / 2 + x);
  if (nearY ? v.y < 0 : v.x < 0) v = -v;
  return v;
}

// Whether the counter-clockwise angle from a to b lies within x of 0 (either side).
bool IsAngleWithin(const AcGeVector3d& a, const AcGeVector3d& b, double x) {
  const double t = a.angleTo(b, kUp);
  return (t >= 0 && t < x) || (t > 2 * kPi - x && t <= 2 * kPi);
}

CGeBorder makeBorder(const AcGePoint3d& b, const AcGePoint3d& e, double bulge, AcDbObjectId id, int tag) {
  CGeBorder border(b, e, bulge, id);
  border.SetTag1(tag);
  return border;
}

void arcChain(std::vector<ChainBeam>& beams, CArray<CGeBorder>& chain) {
  const ChainBeam& first = beams.front();
  const AcGePoint2d c = AcGeBulge::centre(AcGePoint2d(first.begin.x, first.begin.y),
                                          AcGePoint2d(first.end.x, first.end.y), first.bulge);
  std::vector<double> keys;
  for (const ChainBeam& b : beams) keys.push_back(kxcommon::GetAngleOnXY(b.ref - AcGePoint3d(c.x, c.y, 0)));
  SortByKeys(keys, beams);
  const size_t n = beams.size();
  auto radial = [&](size_t k) { return beams[k].ref - AcGePoint3d(c.x, c.y, 0); };
  // The chain starts after the widest gap between neighbouring pieces: that is where the arc is
  // open, wherever the polar angle happens to wrap around.
  size_t start = 0;
  double widest = -1;
  for (size_t k = 0; k < n; ++k) {
    const double gap = radial((k + 1) % n).angleTo(radial(k), AcGeVector3d(0, 0, -1));
    if (gap > widest) {
      widest = gap;
      start = (k + 1) % n;
    }
  }
  for (size_t s = 0; s < n; ++s) {
    const ChainBeam& b = beams[(start + s) % n];
    chain.Add(b.bulge < 0 ? makeBorder(b.end, b.begin, -b.bulge, b.id, 1) : makeBorder(b.begin, b.end, b.bulge, b.id, 0));
  }
}

void straightChain(const std::vector<ChainBeam>& beams, CArray<CGeBorder>& chain) {
  const AcGeVector3d u = GetCanonicalDirc(beams.front().end - beams.front().begin, kCanonicalWindow);
  std::unordered_map<AcDbObjectId, const ChainBeam*> byId;
  AcArray<AcGePoint3d> refs;
  AcArray<AcDbObjectId> ids;
  for (const ChainBeam& b : beams) {
    byId.emplace(b.id, &b);
    refs.append(b.ref);
    ids.append(b.id);
  }
  KxFun::ent::SortPoints(refs, u, ids);
  for (int i = 0; i < ids.length(); ++i) {
    const ChainBeam& b = *byId.at(ids[i]);
    chain.Add(IsAngleWithin(b.end - b.begin, u, kSameWayLimit) ? makeBorder(b.begin, b.end, 0, b.id, 0)
                                                               : makeBorder(b.end, b.begin, 0, b.id, 1));
  }
}

// The explicit slope of a beam for the angle test: 0 when its elevations follow the component.
double storedRise(AcDbObjectId id) {
  CKXLiangEnt record;
  if (!record.GetFromLiang(id) || record.m_bFollowCom) return 0;
  return record.m_dEndBG - record.m_dStartBG;
}

// Capture and restore of the stored record, which re-applies the project's elevation mode.
void refreshRecord(AcDbObjectId id) {
  CKXLiangEnt record;
  record.GetFromLiang(id);
  record.SetToLiang(id);
}

}  // namespace

void CCompLogicLiang::SortLiang(const AcArray<AcDbObjectId>& ids, CArray<CGeBorder>& chain) {
  std::vector<ChainBeam> beams;
  for (int i = 0; i < ids.length(); ++i) {
    TKxAcDbOpenAcTion<CKxAcLiang> beam(ids[i], AcDb::kForRead, __FILE__, __LINE__);
    if (!beam) continue;
    beams.push_back({ids[i], beam->GetBeginPoint(), beam->GetEndPoint(), beam->GetArcCenter(), beam->getBulgeAt(0)});
  }
  if (beams.empty()) return;
  if (kxcommon::CompareDbl(beams.front().bulge, 0) != 0)
    arcChain(beams, chain);
  else
    straightChain(beams, chain);
}

int CCompLogicLiang::MatchBorder2Liang(CArray<CGeBorder>& chain, int& reversed) {
  reversed = 0;
  if (chain.GetSize() == 0) return 0;
  AcGePoint3d start;
  {
    TKxAcDbOpenAcTion<CKxAcLiang> beam(chain[0].GetAttachObj(), AcDb::kForRead, __FILE__, __LINE__);
    if (!beam) return 0;
    start = beam->GetBeginPoint();
  }
  const AcGePoint3d begin = chain[0].GetPointBegin();
  if (kxcommon::Compare(AcGePoint2d(begin.x, begin.y), AcGePoint2d(start.x, start.y))) return 1;
  reversed = 1;
  const int n = static_cast<int>(chain.GetSize());
  for (int i = 0, j = n - 1; i < j; ++i, --j) std::swap(chain[i], chain[j]);
  for (int i = 0; i < n; ++i) chain[i].Reverse();
  return 1;
}

int CCompLogicLiang::ReverseLiang(CArray<CGeBorder>& chain) {
  int prev = 0;  // the bend flag where the next beam begins; the chain's first point has none
  for (int i = 0; i < chain.GetSize(); ++i) {
    const CGeBorder& border = chain[i];
    const AcDbObjectId id = border.GetAttachObj();
    bool turned = false;
    {
      TKxAcDbOpenAcTion<CKxAcLiang> beam(id, AcDb::kForWrite, __FILE__, __LINE__);
      if (!beam) return 0;
      int lz = beam->IsLZLiang(), rz = beam->IsRZLiang();
      if (lz != prev) {
        if (rz != prev) return 0;
        beam->SetLZLiang(rz);
        beam->SetRZLiang(lz);
        std::swap(lz, rz);
      }
      prev = rz;
      const AcGePoint3d s = beam->GetBeginPoint(), e = beam->GetEndPoint();
      if (!kxcommon::Compare(border.GetPointEnd() - border.GetPointBegin(), e - s)) {
        const double bulge = beam->getBulgeAt(0);
        beam->setStartPoint(e);
        beam->setEndPoint(s);
        beam->setBulgeAt(0, -bulge);
        turned = true;
      }
    }
    CKXLiangEnt record;
    record.GetFromLiang(id);
    if (turned) std::swap(record.m_dStartBG, record.m_dEndBG);
    record.SetToLiang(id);
  }
  return 1;
}

int CCompLogicLiang::LocatePointOnChain(const CArray<CGeBorder>& chain, AcGePoint3d& point, int& before, int& after,
                                        double tol) {
  const int n = static_cast<int>(chain.GetSize());
  for (int i = 0; i < n; ++i) {
    const AcGePoint3d b = chain[i].GetPointBegin(), e = chain[i].GetPointEnd();
    if (point.distanceTo(b) < tol) {
      before = i - 1;
      after = i;
      point = b;
      return 1;
    }
    if (point.distanceTo(e) < tol) {
      before = i;
      after = i + 1 < n ? i + 1 : -1;
      point = e;
      return 1;
    }
    if (point.distanceTo(b) + point.distanceTo(e) - b.distanceTo(e) < tol) {
      before = i;
      after = -1;
      return 0;
    }
  }
  before = after = -1;
  return 0;
}

int CCompLogicLiang::FindBorderOfObj(const CArray<CGeBorder>& chain, const CGeBorder& border) {
  for (int i = 0; i < chain.GetSize(); ++i)
    if (chain[i].GetAttachObj() == border.GetAttachObj()) return i;
  return -1;
}

int CCompLogicLiang::UpdateZLiangFlags(const AcArray<AcDbObjectId>& ids) {
  CArray<CGeBorder> chain;
  SortLiang(ids, chain);
  const int n = static_cast<int>(chain.GetSize());
  for (int i = 0; i < n; ++i) {
    int atStart = i != 0 ? 1 : 0;
    const int atEnd = i != n - 1 ? 1 : 0;
    AcDbObjectId id = chain[i].GetAttachObj();
    if (i > 0 && CGeLineOpr::IsParallel(chain[i], chain[i - 1], kJointAngTol, kJointDistTol)) {
      AcDbObjectId prevId = chain[i - 1].GetAttachObj();
      // An unreadable elevation counts as level (0 at both ends).
      double s1 = 0, e1 = 0, s0 = 0, e0 = 0;
      GetBG(id, s1, e1);
      GetBG(prevId, s0, e0);
      if (kxcommon::CompareDbl(s1, e1) == 0 && kxcommon::CompareDbl(s0, e0) == 0) {
        atStart = 0;
        if (chain[i - 1].GetTag1() == 1)
          SetZLiangStart(prevId, 0);
        else
          SetZLiangEnd(prevId, 0);
      }
    }
    if (chain[i].GetTag1() == 0)
      SetZLiang(id, atStart, atEnd);
    else
      SetZLiang(id, atEnd, atStart);
  }
  UpdateLiangs(ids, kUpdSize | kUpdName);
  return 1;
}

void CCompLogicLiang::SetZLiangBG(AcDbObjectId& id, double z1, double z2, int lz, int rz) {
  {
    TKxAcDbOpenAcTion<CKxAcLiang> beam(id, AcDb::kForWrite, __FILE__, __LINE__);
    if (beam) {
      beam->SetLZLiang(lz);
      beam->SetRZLiang(rz);
      beam->SetXLiang(kxcommon::CompareDbl(z1, z2) != 0 ? 1 : 0);
    }
  }
  CKXLiangEnt record;
  record.GetFromLiang(id);
  record.m_bFollowCom = 0;
  record.m_dStartBG = z1;
  record.m_dEndBG = z2;
  record.SetToLiang(id);
}

void CCompLogicLiang::SetZLiang(AcDbObjectId& id, int lz, int rz) {
  {
    TKxAcDbOpenAcTion<CKxAcLiang> beam(id, AcDb::kForWrite, __FILE__, __LINE__);
    if (beam) {
      beam->SetLZLiang(lz);
      beam->SetRZLiang(rz);
    }
  }
  refreshRecord(id);
}

int CCompLogicLiang::SetZLiangStart(AcDbObjectId& id, int flag) {
  {
    TKxAcDbOpenAcTion<CKxAcLiang> beam(id, AcDb::kForWrite, __FILE__, __LINE__);
    if (!beam) return 0;
    beam->SetLZLiang(flag);
  }
  refreshRecord(id);
  return 1;
}

int CCompLogicLiang::SetZLiangEnd(AcDbObjectId& id, int flag) {
  {
    TKxAcDbOpenAcTion<CKxAcLiang> beam(id, AcDb::kForWrite, __FILE__, __LINE__);
    if (!beam) return 0;
    beam->SetRZLiang(flag);
  }
  refreshRecord(id);
  return 1;
}

void CCompLogicLiang::ResetZLiang(AcDbObjectId& id) {
  if (id.isNull()) return;
  bool hadFlag = false;
  {
    TKxAcDbOpenAcTion<CKxAcLiang> beam(id, AcDb::kForWrite, __FILE__, __LINE__);
    if (!beam) return;
    hadFlag = beam->IsLZLiang() || beam->IsRZLiang();
    beam->SetLZLiang(0);
    beam->SetRZLiang(0);
  }
  if (hadFlag) refreshRecord(id);
}

void CCompLogicLiang::ClearZFlagAtBorderStart(const CGeBorder& border) {
  AcDbObjectId id = border.GetAttachObj();
  if (border.IsSameDirc(CGeLineOpr::CreateBorder(id)))
    SetZLiangStart(id, 0);
  else
    SetZLiangEnd(id, 0);
}

void CCompLogicLiang::ClearZFlagAtBorderEnd(const CGeBorder& border) {
  AcDbObjectId id = border.GetAttachObj();
  if (border.IsSameDirc(CGeLineOpr::CreateBorder(id)))
    SetZLiangEnd(id, 0);
  else
    SetZLiangStart(id, 0);
}

void CCompLogicLiang::ReverseZLiang(AcDbObjectId& id) {
  {
    TKxAcDbOpenAcTion<CKxAcLiang> beam(id, AcDb::kForWrite, __FILE__, __LINE__);
    if (beam) beam->ReverseZliang();
  }
  refreshRecord(id);
}

void CCompLogicLiang::SwapStoredEnds(AcDbObjectId& id) {
  CKXLiangEnt record;
  record.GetFromLiang(id);
  if (record.m_nXTType != 0) {
    std::swap(record.m_dXTStartHeight, record.m_dXTEndHeight);
    std::swap(record.m_dXTStartLength, record.m_dXTEndLength);
    if (record.m_nXTType == 1)
      record.m_nXTType = 2;
    else if (record.m_nXTType == 2)
      record.m_nXTType = 1;
  }
  record.SetToLiang(id);
}

int CCompLogicLiang::LiangSameJM(AcDbObjectId& a, AcDbObjectId& b) {
  TKxAcDbOpenAcTion<CKxAcLiang> la(a, AcDb::kForRead, __FILE__, __LINE__);
  if (!la) return 0;
  TKxAcDbOpenAcTion<CKxAcLiang> lb(b, AcDb::kForRead, __FILE__, __LINE__);
  if (!lb) return 0;
  return kxcommon::CompareDbl(la->GetHeight(), lb->GetHeight()) == 0 &&
                 kxcommon::CompareDbl(la->GetWidth(), lb->GetWidth()) == 0
             ? 1
             : 0;
}

int CCompLogicLiang::LiangSameAngle(AcDbObjectId& a, AcDbObjectId& b) {
  AcGeVector3d va, vb;
  {
    TKxAcDbOpenAcTion<CKxAcLiang> la(a, AcDb::kForRead, __FILE__, __LINE__);
    if (!la) return 0;
    TKxAcDbOpenAcTion<CKxAcLiang> lb(b, AcDb::kForRead, __FILE__, __LINE__);
    if (!lb) return 0;
    va = la->GetEndPoint() - la->GetBeginPoint();
    vb = lb->GetEndPoint() - lb->GetBeginPoint();
  }
  // The record is read with the beams closed: its capture opens them itself.
  va.z = storedRise(a);
  vb.z = storedRise(b);
  if (va.isZeroLength() || vb.isZeroLength()) return 0;
  return va.normal().isParallelTo(vb.normal(), AcGeTol(5.0, 0.0174)) ? 1 : 0;
}

int CCompLogicLiang::LiangZDian(AcDbObjectId& a, AcDbObjectId& b) {
  TKxAcDbOpenAcTion<CKxAcLiang> la(a, AcDb::kForRead, __FILE__, __LINE__);
  if (!la) return 0;
  TKxAcDbOpenAcTion<CKxAcLiang> lb(b, AcDb::kForRead, __FILE__, __LINE__);
  if (!lb) return 0;
  return la->IsRZLiang() && lb->IsLZLiang() ? 1 : 0;
}

double CCompLogicLiang::GetLiangLength(AcDbObjectId& id) {
  TKxAcDbOpenAcTion<CKxAcLiang> beam(id, AcDb::kForRead, __FILE__, __LINE__);
  if (!beam) return 0.0;
  AcGeVector3d d = beam->GetEndPoint() - beam->GetBeginPoint();
  d.z = 0;
  return d.length();
}

int CCompLogicLiang::CloneLiang(AcDbObjectId source, AcDbObjectId& newId, int copy) {
  if (!KxFun::ent::IsObjectValid(source)) return 0;
  // A failed copy answers 0: callers go on to use newId, which would name nothing.
  if (KxFun::ent::CloneObject(source, newId) != 5100) return 0;
  if (copy) {
    CKXLiangEnt record;
    if (record.GetFromLiang(source)) record.SetToLiang(newId);
  }
  return 1;
}
