// The update of beams from the project database: attached wall or opening, size, name, text
// position, layer display and span widths, for one beam or a list; and the removal of groups
// left with a single beam, with the overlap trimming that follows it.
#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "KxAcEntBase/KxAcAnLiang.h"
#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcLiangZZ.h"
#include "KxAcEntBase/KxAcQuanLiang.h"
#include "KxAcEntBase/LiangZZFun.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxFunEnt.h"
#include "KxLogicDataOpr/ComParmsSetParmName.h"
#include "KxLogicKernel/ComAct.h"
#include "KxLogicKernel/GeLineOpr.h"
#include "KxLogicKernel/YvPubFun.h"
#include "KxProjectDb/AccessProject_LayerInfoTable.h"
#include "KxProjectDb/ComponentsContainer.h"
#include "KxProjectDb/YvComponentManager.h"
#include "KxWuboProjectArx/GroupFun.h"
#include "arx/db/Database.h"
#include "arx/db/Extents.h"
#include "logic/CompLogicLiang.h"
#include "mfc/Crt.h"
#include "shell/LiangCreate.h"
#include "shell/LiangQuery.h"

namespace {

using BeamOpen = TKxAcDbOpenAcTion<CKxAcLiang>;

// Operation kinds of the kernel that sort a batch, and the beam class each one serves.
constexpr int kKindLiang = 27, kKindGuoLiang = 28, kKindQuanLiang = 29, kKindAnLiang = 31;
constexpr int kTypeQuanLiang = 105, kTypeGuoLiang = 106, kTypeAnLiang = 112, kTypeColumn = 201;

// Which project this module reads: the open one.
constexpr int kOpenProject = -1000;

// The display flags of the type's layer entry; the lookup's answer (0: no entry).
int layerDisplayFlags(int comType, int& flags) {
  CString layer, layerList;
  int colour = 0, value1 = 0;
  flags = 0;
  return CAccessProject_LayerInfoTable::GetLayerInfo(comType, layer, colour, flags, layerList, value1, kOpenProject);
}

int comTypeOf(int comId) { return CYvComponentManager::Instance()->GetComType(comId); }

// A beam whose class is exactly cls (the ordinary-beam kind must not take the subclasses).
bool isExactly(AcDbObjectId id, AcRxClass* cls) {
  BeamOpen beam(id, AcDb::kForRead, __FILE__, __LINE__);
  return beam && beam->isA() == cls;
}
bool isKind(AcDbObjectId id, AcRxClass* cls) {
  BeamOpen beam(id, AcDb::kForRead, __FILE__, __LINE__);
  return beam && beam->isKindOf(cls);
}

// The beams the operation of the kind serves. The beam operations may not tell their own
// entities yet (or none is registered, as in a bare drawing), so the beams of the kind's class
// are taken as well: an operation that answers agrees with its class, and the union loses none.
void beamsOfKind(int kind, const AcArray<AcDbObjectId>& ids, AcArray<AcDbObjectId>& out) {
  AcArray<AcDbObjectId> served;
  YvPubFun::GetObjsSuitGjOp(kind, ids, served);
  std::set<AcDbObjectId> byOp(served.begin(), served.end());
  for (int i = 0; i < ids.length(); ++i) {
    const AcDbObjectId id = ids[i];
    bool take = byOp.count(id) != 0;
    if (!take) {
      switch (kind) {
        case kKindLiang: take = isExactly(id, CKxAcLiang::desc()); break;
        case kKindGuoLiang: take = isKind(id, CKxAcGuoLiang::desc()); break;
        case kKindQuanLiang: take = isKind(id, CKxAcQuanLiang::desc()); break;
        case kKindAnLiang: take = isKind(id, CKxAcAnLiang::desc()); break;
        default: break;
      }
    }
    if (take) out.append(id);
  }
}

// The plan length of the centre line; 0 when the id gives no border.
double planLength(AcDbObjectId id) {
  const CGeBorder border = CGeLineOpr::CreateBorder(id);
  return border.IsNull() ? 0 : border.GetLength();
}

// --- Overlap trimming among loose beams -------------------------------------------------------
// The smallest form the group removal needs: each loose beam, in order, is cut back where it
// overlaps, collinear, another loose beam of the same kind and level; the beam is replaced by its
// uncovered pieces or erased when covered. Only straight beams are cut; arcs are left whole.

// How near two centre lines must run, and how much they must overlap, to count as one beam
// drawn twice: the rounding of stored coordinates, well below any beam width.
constexpr double kOverlapTol = 1.0;
// How far around a beam other beams are looked for: the half width of the kernel's search band.
constexpr double kBandHalfWidth = 200;

struct LooseBeam {
  AcDbObjectId id;
  int comId = -1, comType = 0;
  AcGePoint3d begin, end;
  bool straight = false, sloped = false, lintel = false;
  double startBG = 0;
  bool hasBG = false;
};

bool readLoose(AcDbObjectId id, LooseBeam& out) {
  {
    BeamOpen beam(id, AcDb::kForRead, __FILE__, __LINE__);
    if (!beam) return false;
    out.id = id;
    out.comId = beam->GetComId();
    out.begin = beam->GetBeginPoint();
    out.end = beam->GetEndPoint();
    out.straight = std::fabs(beam->GetBulge()) < 1e-9;
    out.sloped = beam->IsXLiang() != 0;
    out.lintel = beam->isKindOf(CKxAcGuoLiang::desc());
  }
  out.comType = comTypeOf(out.comId);
  double e = 0;
  out.hasBG = CCompLogicLiang::Instance()->GetBG(id, out.startBG, e) != 0;
  return true;
}

// Kinds that never cut another kind; the same type always may.
bool mayCut(const LooseBeam& p, const LooseBeam& e) {
  auto special = [](int t) { return t == 105 || t == 106 || t == 111 || t == 112; };
  if (p.comType != e.comType && (special(p.comType) || special(e.comType))) return false;
  if (p.sloped || e.sloped || !p.hasBG || !e.hasBG) return false;
  return std::fabs(p.startBG - e.startBG) < 1e-6;
}

// The parameter interval [t0, t1] of e along p (p runs 0 .. len); false when not collinear.
bool collinearInterval(const LooseBeam& p, const LooseBeam& e, double& t0, double& t1) {
  const double dx = p.end.x - p.begin.x, dy = p.end.y - p.begin.y, len = std::hypot(dx, dy);
  if (len < kOverlapTol) return false;
  const double ux = dx / len, uy = dy / len;
  auto along = [&](const AcGePoint3d& q) { return (q.x - p.begin.x) * ux + (q.y - p.begin.y) * uy; };
  auto across = [&](const AcGePoint3d& q) { return std::fabs(-(q.x - p.begin.x) * uy + (q.y - p.begin.y) * ux); };
  if (across(e.begin) > kOverlapTol || across(e.end) > kOverlapTol) return false;
  t0 = along(e.begin);
  t1 = along(e.end);
  if (t0 > t1) std::swap(t0, t1);
  return true;
}

// Cuts one loose beam against the others near it; the others are not changed.
void cutOverlap(const LooseBeam& p, const std::vector<LooseBeam>& loose, const std::set<AcDbObjectId>& looseIds) {
  if (p.lintel || !p.straight) return;
  AcDbDatabase* db = KxFun::ent::GetDbFromId(p.id);
  if (!db) return;
  AcDbExtents box;
  box.addPoint(p.begin);
  box.addPoint(p.end);
  box.expandBy(kBandHalfWidth);
  const double len = std::hypot(p.end.x - p.begin.x, p.end.y - p.begin.y);
  std::vector<std::pair<double, double>> covered;
  AcArray<AcDbObjectId> near;
  YvPubFun::GetObjInPerhaps(db, box, near);
  for (int i = 0; i < near.length(); ++i) {
    const AcDbObjectId eid = near[i];
    if (eid == p.id || !looseIds.count(eid) || !KxFun::ent::IsObjectValid(eid)) continue;
    LooseBeam e;
    auto it = std::find_if(loose.begin(), loose.end(), [&](const LooseBeam& l) { return l.id == eid; });
    if (it != loose.end()) {
      e = *it;
    } else if (!readLoose(eid, e)) {
      continue;
    }
    if (!e.straight || !mayCut(p, e)) continue;
    double t0 = 0, t1 = 0;
    if (!collinearInterval(p, e, t0, t1)) continue;
    t0 = std::max(t0, 0.0);
    t1 = std::min(t1, len);
    if (t1 - t0 > kOverlapTol) covered.emplace_back(t0, t1);
  }
  if (covered.empty()) return;
  std::sort(covered.begin(), covered.end());
  // The uncovered stretches of [0, len].
  std::vector<std::pair<double, double>> rest;
  double at = 0;
  for (const auto& c : covered) {
    if (c.first > at) rest.emplace_back(at, c.first);
    at = std::max(at, c.second);
  }
  if (at < len) rest.emplace_back(at, len);
  const double ux = (p.end.x - p.begin.x) / len, uy = (p.end.y - p.begin.y) / len, uz = (p.end.z - p.begin.z) / len;
  auto pointAt = [&](double t) { return AcGePoint3d(p.begin.x + ux * t, p.begin.y + uy * t, p.begin.z + uz * t); };
  bool replaced = rest.empty();
  for (const auto& r : rest) {
    AcDbObjectId piece;
    if (!CreateLiangEnt(p.comId, pointAt(r.first), pointAt(r.second), 0, piece)) continue;
    CCompLogicLiang::Instance()->CopyLiangProp(piece, p.id);
    replaced = true;
  }
  // A beam none of whose pieces could be made stays whole rather than vanish.
  if (!replaced) return;
  BeamOpen beam(p.id, AcDb::kForWrite, __FILE__, __LINE__);
  if (beam) beam->erase();
}

void cutOverlapsAmong(const AcArray<AcDbObjectId>& ids) {
  std::vector<LooseBeam> loose;
  std::set<AcDbObjectId> looseIds;
  for (int i = 0; i < ids.length(); ++i) {
    LooseBeam b;
    if (readLoose(ids[i], b)) {
      loose.push_back(b);
      looseIds.insert(ids[i]);
    }
  }
  for (const LooseBeam& b : loose)
    if (KxFun::ent::IsObjectValid(b.id)) cutOverlap(b, loose, looseIds);
}

}  // namespace

int CCompLogicLiang::UpdateFromDb(AcDbObjectId id, int flags, int reserved) {
  (void)reserved;
  int comId = -1;
  GetLiangComId(id, comId);
  const int type = comTypeOf(comId);
  int ok = 1;

  if (flags & kUpdAttach) {
    if (type == kTypeQuanLiang) {
      CString vectorId;
      // Only a ring beam laid along walls has a wall to keep; one drawn freely keeps none.
      if (CComponentsContainer::GetComAttribute(comId, L"VectorID_Gj", vectorId) && vectorId == L"10511")
        ok = UpdateAttachQiang(id, 0);
    } else if (type == kTypeGuoLiang) {
      ok = UpdateAttachObj_GL(id, 0);
    } else if (type == kTypeAnLiang) {
      ok = UpdateAttachQiang(id, 0);
    }
  }
  if (ok && (flags & kUpdSize)) ok = type == kTypeGuoLiang ? UpdateSizeInfo_GL(id) : UpdateSizeInfo(id);
  if (ok && (flags & kUpdName)) ok = UpdateName(id);
  if (ok && (flags & kUpdTextPos)) ok = UpdateTextOffset(id);

  int display = 0;
  const int found = layerDisplayFlags(type, display);
  if (!found) return 0;
  {
    BeamOpen beam(id, AcDb::kForWrite, __FILE__, __LINE__);
    if (!beam) return 0;
    beam->Invalidate();
    beam->SetShowInfo(display);
  }
  AcArray<AcDbObjectId> one;
  one.append(id);
  UpdateZZKuaWidth(one);
  return found;
}

int CCompLogicLiang::UpdateLiangs(const AcArray<AcDbObjectId>& ids, int flags) {
  AcArray<AcDbObjectId> plain, rings, lintels, concealed;
  beamsOfKind(kKindLiang, ids, plain);
  beamsOfKind(kKindQuanLiang, ids, rings);
  beamsOfKind(kKindGuoLiang, ids, lintels);
  beamsOfKind(kKindAnLiang, ids, concealed);

  if (flags & kUpdAttach) {
    if (lintels.length()) UpdateAttachObjAll_GL(lintels);
    if (rings.length()) UpdateAttachQiangAll(rings);
    if (concealed.length()) UpdateAttachQiangAll(concealed);
  }
  if (plain.length()) {
    AcArray<AcDbObjectId> columns;
    YvPubFun::GetObjsOfComtype(KxFun::ent::GetDbFromId(plain[0]), AcArray<int>{kTypeColumn}, columns);
    UpdateJiaYeCommZhu(plain, columns);
  }

  int result = 1;
  for (int i = 0; i < ids.length(); ++i) {
    const AcDbObjectId id = ids[i];
    int comId = -1;
    if (!GetLiangComId(id, comId)) continue;
    const int type = comTypeOf(comId);
    int ok = 1;
    if (flags & kUpdSize) ok = type == kTypeGuoLiang ? UpdateSizeInfo_GL(id) : UpdateSizeInfo(id);
    if (ok && (flags & kUpdName)) ok = UpdateName(id);
    if (ok && (flags & kUpdTextPos)) ok = UpdateTextOffset(id);
    int display = 0;
    // A type without a layer entry leaves this beam's display as it was; the beams after it
    // still need their update, so the batch goes on and reports the failure at the end.
    if (!layerDisplayFlags(type, display)) {
      result = 0;
      continue;
    }
    const CString text = LiangZZFun::GetJZBZInfo(comId, 1, -1);
    BeamOpen beam(id, AcDb::kForWrite, __FILE__, __LINE__);
    if (!beam) continue;
    beam->Invalidate();
    beam->SetShowInfo(display);
    beam->SetJZBZ(text);
  }
  UpdateZZKuaWidth(ids);
  if (flags & kUpdSingleGroups) RemoveSingleGroups(ids);
  return result;
}

int CCompLogicLiang::UpdateName(AcDbObjectId id) {
  int comId = -1;
  GetLiangComId(id, comId);
  CString name;
  if (!CYvComponentManager::Instance()->GetComName(comId, name)) return 0;
  const CString text = LiangZZFun::GetJZBZInfo(comId, 1, -1);
  BeamOpen beam(id, AcDb::kForWrite, __FILE__, __LINE__);
  if (!beam) return 0;
  beam->SetName(name);
  beam->SetJZBZ(text);
  beam->Invalidate();
  return 1;
}

int CCompLogicLiang::UpdateTextOffset(AcDbObjectId id) {
  double start = 0, end = 0;
  if (!GetBG(id, start, end)) start = end = 0;
  const double len = planLength(id);
  const double offset = GetTextOffset(-len / 3, len / 3, start);
  BeamOpen beam(id, AcDb::kForWrite, __FILE__, __LINE__);
  if (!beam) return 0;
  beam->InitTextPosition(offset);
  return 1;
}

double CCompLogicLiang::GetTextOffset(double a, double b, double elevation) {
  double m = a > b ? a : b;
  if (std::isnan(m)) return 0;
  double d = (elevation - 3000) / 3000;
  if (!std::isfinite(d)) {
    d = 0;
  } else if (d > 1.1) {
    // Folding by whole steps keeps d's fraction: fmod is exact, and g + 1 is the value the last
    // step would leave when it lands on 1.1 or below, so the bounds compare as the steps would.
    const double g = std::fmod(d, 1.0);
    d = g + 1.0 <= 1.1 ? g + 1.0 : g;
  } else if (d < -1.1) {
    const double g = std::fmod(d, 1.0);
    d = g - 1.0 >= -1.1 ? g - 1.0 : g;
  }
  return m > 400 ? 400 * d : d * m;
}

int CCompLogicLiang::UpdateZZKuaWidth(const AcArray<AcDbObjectId>& ids) {
  std::vector<std::pair<AcDbObjectId, int>> pairs;
  std::set<AcDbObjectId> seen;
  for (int i = 0; i < ids.length(); ++i) {
    int comId = -1;
    if (!GetLiangComId(ids[i], comId)) continue;
    AcDbObjectId group;
    AcArray<AcDbObjectId> members;
    if (!GroupFun::GetGroup(ids[i], group, members)) continue;
    for (int k = 0; k < members.length(); ++k) {
      if (seen.count(members[k])) continue;
      TKxAcDbOpenAcTion<CKxAcLiangZZ> zz(members[k], AcDb::kForRead, __FILE__, __LINE__);
      if (!zz) continue;
      seen.insert(members[k]);
      pairs.emplace_back(members[k], comId);
    }
  }
  AcDbDatabase* db = nullptr;
  AcArray<int> comIds;
  for (const auto& [zzId, comId] : pairs) {
    CString widthText;
    double width = 0;
    if (CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::Vector_ParmType, CComParmsSet_ParmName::Width,
                                              widthText))
      width = _wtof(widthText.GetString());
    TKxAcDbOpenAcTion<CKxAcLiangZZ> zz(zzId, AcDb::kForWrite, __FILE__, __LINE__);
    if (!zz) return 0;
    zz->SetComId(comId);
    zz->SetKuaWidth(width);
    db = zz->database();
    comIds.append(comId);
  }
  if (!db) db = acdbHostApplicationServices()->workingDatabase();
  ComAct::RefreshJZBZOfComId(db, comIds);
  return 1;
}

int CCompLogicLiang::RemoveSingleGroups(const AcArray<AcDbObjectId>& ids) {
  AcArray<AcDbObjectId> loose, groups;
  GroupFun::SortObjects(ids, loose, groups);
  for (int i = 0; i < groups.length(); ++i) {
    AcArray<AcDbObjectId> members;
    GroupFun::GetObjsInGroup(groups[i], members);
    if (members.length() != 1) continue;
    {
      BeamOpen beam(members[0], AcDb::kForRead, __FILE__, __LINE__);
      if (!beam) continue;
    }
    GroupFun::RemoveGroup(groups[i], 0);
    loose.append(members[0]);
  }
  cutOverlapsAmong(loose);
  return 1;
}
