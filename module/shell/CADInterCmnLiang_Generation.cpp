// The input of ring-beam and lintel generation: picked walls and openings, the rule dialogs
// with their range, the matching of walls and openings against the rules (a wall's clear height
// under the beams along it, and whether a beam already takes the rule's place), and the bearing
// lengths of one lintel.
#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxFunUser.h"
#include "KxBaseClass/KxCommon.h"
#include "KxLogicDataOpr/ComParmsSetParmName.h"
#include "KxLogicDataOpr/UIFunction.h"
#include "KxLogicKernel/BGOpr.h"
#include "KxLogicKernel/ComAct.h"
#include "KxLogicKernel/GeLineOpr.h"
#include "KxLogicKernel/GjOp.h"
#include "KxLogicKernel/GjSelBase.h"
#include "KxLogicKernel/LineEntBG.h"
#include "KxLogicKernel/PropVariants.h"
#include "KxLogicKernel/RegistOpSingle.h"
#include "KxLogicKernel/YvPubFun.h"
#include "KxProjectDb/ComponentsContainer.h"
#include "KxProjectDb/YvComponentManager.h"
#include "KxYvGjDataService/GjParam.h"
#include "arx/Acad.h"
#include "arx/db/Database.h"
#include "arx/ed/Editor.h"
#include "generation/DlgAutoGL_Main.h"
#include "generation/DlgAutoQL_Main.h"
#include "generation/LiangDrawInfo.h"
#include "mfc/Crt.h"
#include "shell/CADInterCmnLiang.h"
#include "shell/DlgBG.h"
#include "shell/LiangApp.h"
#include "shell/ManageDlgLiang.h"

namespace {

// This list filters the manual wall pick and also the scan of the whole drawing, so a type added
// here takes effect in both. Its order sets the order of the walls that gatherByType returns.
const int kMasonryWallTypes[] = {304, 305, 307, 309};
const int kOpeningTypes[] = {601, 602, 603, 604, 605, 607};
// Beams outside these types are not seen by the whole-drawing range: they neither reduce a wall's
// clear height nor block a rule.
const int kRangeBeamTypes[] = {101, 102, 104, 107, 113};

AcArray<int> intArray(std::initializer_list<int> values) {
  AcArray<int> a;
  for (int v : values) a.append(v);
  return a;
}

// This overload deduces N from the constant tables above; the other one serves lists written in
// place.
template <size_t N>
AcArray<int> intArray(const int (&values)[N]) {
  AcArray<int> a;
  for (int v : values) a.append(v);
  return a;
}

// The mean top and the mean bottom of a wall or beam; false when its elevations cannot be read.
bool readMeanBG(AcDbObjectId id, double& top, double& bottom) {
  // The unique_ptr owns the object that GetLineEntBG hands out and frees it on each return.
  std::unique_ptr<CLineEntBG> bg(BGOpr::GetLineEntBG(id));
  if (!bg) return false;
  // A sloping member is reduced to one level: tops of 3000 and 3200 give 3100. top and bottom are
  // left alone when the function fails.
  top = (bg->GetStartDingBG() + bg->GetEndDingBG()) / 2;
  bottom = (bg->GetStartDiBG() + bg->GetEndDiBG()) / 2;
  return true;
}

double widthOf(AcDbObjectId id) {
  double w = 0;
  // An unreadable width becomes 0; for a wall this means that GetWallClearHeight cuts nothing off
  // its ends.
  if (!ComAct::GetWidth(id, w)) return 0;
  return w;
}

// The snapshots of the beams whose plan boxes meet each wall's, in snapshot order: the beams
// near a wall come from the drawing's spatial index, one query per wall, so the matching costs
// the same per wall on a floor of any size.
std::vector<AcArray<CLiangDrawInfo*>> nearBeamsPerWall(const AcArray<AcDbObjectId>& walls, const AcArray<AcDbObjectId>& beamIds,
                                                       const AcArray<CLiangDrawInfo*>& infos) {
  // beamIds and infos must run in step, since the position found here by handle indexes infos. The
  // pointers handed out are borrowed, so the owner of the snapshots has to outlive the result.
  std::unordered_map<Adesk::UInt64, int> snapshotOf;
  for (int i = 0; i < beamIds.length(); ++i) snapshotOf.emplace(beamIds[i].handle().value(), i);
  std::vector<std::pair<AcDbObjectId, AcArray<AcDbObjectId>>> hits;
  YvPubFun::GetIntersectObjsPerhapsAll(walls, hits);
  std::unordered_map<Adesk::UInt64, size_t> hitsOf;
  for (size_t k = 0; k < hits.size(); ++k) hitsOf.emplace(hits[k].first.handle().value(), k);
  std::vector<AcArray<CLiangDrawInfo*>> out(static_cast<size_t>(walls.length()));
  for (int w = 0; w < walls.length(); ++w) {
    // Hits are looked up by the wall's handle and not by position, so their order does not matter.
    // A wall without hits keeps an empty list in its own slot.
    auto h = hitsOf.find(walls[w].handle().value());
    if (h == hitsOf.end()) continue;
    std::vector<int> near;
    for (const AcDbObjectId& id : hits[h->second].second) {
      // The index also returns objects that have no snapshot, such as other walls or beams with
      // unreadable elevations; they are passed over.
      auto s = snapshotOf.find(id.handle().value());
      if (s != snapshotOf.end()) near.push_back(s->second);
    }
    std::sort(near.begin(), near.end());
    for (int i : near) out[static_cast<size_t>(w)].append(infos[i]);
  }
  return out;
}

// The entities of the working drawing of the wall types and of the beam types, each list by
// type in the order given, then in drawing order: what one selection per type gives, from one
// pass over the drawing.
void gatherByType(const AcArray<int>& wallTypes, const AcArray<int>& beamTypes, AcArray<AcDbObjectId>& walls,
                  AcArray<AcDbObjectId>& beams) {
  // Wall types come first in the joint list, so a position below wallTypes.length() means a wall.
  // With four wall types, positions 0 to 3 go to walls and position 4, the first beam type, goes
  // to beams.
  AcArray<int> all = wallTypes;
  all.append(beamTypes);
  AcArray<AcDbObjectId> found;
  YvPubFun::GetObjsOfComtype(acdbHostApplicationServices()->workingDatabase(), all, found);
  std::vector<std::vector<AcDbObjectId>> byType(static_cast<size_t>(all.length()));
  for (const AcDbObjectId& id : found) {
    int type = 0;
    YvPubFun::GetComTypeFromObjId(id, type);
    const int k = all.find(type);
    if (k >= 0) byType[static_cast<size_t>(k)].push_back(id);
  }
  for (int k = 0; k < all.length(); ++k)
    for (const AcDbObjectId& id : byType[static_cast<size_t>(k)]) (k < wallTypes.length() ? walls : beams).append(id);
}

}  // namespace

int CCADInterCmnLiang::SelWallsForQuanLiang(AcArray<AcDbObjectId>& walls, AcArray<int>& comIds, CStringArray& elevations) {
  CGjSelBase sel;
  sel.SetGjOp(CRegistOpSingle::GetMe(0));
  sel.SetFilterComTypeArr(intArray(kMasonryWallTypes));
  sel.SetSelPromp(L"\n请选择砌体墙:");
  const int rc = sel.DoUserMultiSel();
  if (rc != RTNORM) return rc;
  // The text stays empty without a bar or when the bar follows the property; otherwise it holds
  // the bar's number. The bar is read after the selection, and a wrong text returns before the
  // output lists are touched.
  CString text;
  if (CDlgBG* bar = CManageDlgLiang::Instance()->GetBGDlg()) {
    double value = 0;
    if (!bar->GetBG(value)) {
      UIFunction::KXMessageBox(L"标高输入的格式不对", L"", 64);
      return RTERROR;
    }
    if (!bar->IsFollowProp()) text = kxcommon::CStr(value);
  }
  AcArray<AcDbObjectId> picked;
  sel.GetSelIdArr(picked);
  walls.setLogicalLength(0);
  comIds.setLogicalLength(0);
  elevations.RemoveAll();
  const int comId = CYvComponentManager::Instance()->GetCurComID();
  // The three lists run in step: entry i of comIds and of elevations belongs to wall i. Every wall
  // gets the current component and the same elevation text.
  for (const AcDbObjectId& id : picked) {
    walls.append(id);
    comIds.append(comId);
    elevations.Add(text);
  }
  return RTNORM;
}

int CCADInterCmnLiang::SelOpeningsForGuoLiang(AcArray<AcDbObjectId>& openings, AcArray<int>& comIds) {
  CGjSelBase sel;
  sel.SetGjOp(CRegistOpSingle::GetMe(intArray({12, 13, 14, 15, 16, 17})));
  sel.SetOnlyForOneGj(1);
  sel.SetSubEntSelPermit(1);
  sel.SetSelPromp(L"\n请选择门窗洞");
  const int rc = sel.DoUserMultiSel();
  if (rc != RTNORM) return rc;
  sel.GetSelIdArr(openings);
  // comIds is rebuilt to the length of openings, so that each opening has its component at the
  // same position.
  comIds.setLogicalLength(0);
  const int comId = CYvComponentManager::Instance()->GetCurComID();
  for (int i = 0; i < openings.length(); ++i) comIds.append(comId);
  return RTNORM;
}

int CCADInterCmnLiang::GetAutoQuanLiang(AcArray<AcDbObjectId>& walls, AcArray<int>& comIds, CStringArray& elevations,
                                        int& overOpenings) {
  CDlgAutoQL_Main* dlg = CManageDlgLiang::Instance()->GetAutoQLDlg();
  CLiangResourceScope resources;
  if (dlg->DoModal() != IDOK) return RTCAN;
  overOpenings = dlg->m_bOverOpenings ? 1 : 0;

  AcArray<AcDbObjectId> wallIds, beamIds;
  if (dlg->m_nRange != 0) {
    for (const AcDbObjectId& id : dlg->m_arrPickedIds) {
      // In a picked range, whatever does not open as a beam is taken for a wall. An object without
      // a component type drops out later, in MatchQuanLiangCondition.
      TKxAcDbOpenAcTion<CKxAcLiang> beam(id, AcDb::kForRead, __FILE__, __LINE__);
      (beam ? beamIds : wallIds).append(id);
    }
  } else {
    gatherByType(intArray(kMasonryWallTypes), intArray(kRangeBeamTypes), wallIds, beamIds);
  }

  // owned holds the snapshots until the method ends; infos and near carry plain pointers to them
  // and must not be used beyond it.
  std::vector<std::unique_ptr<CLiangDrawInfo>> owned;
  AcArray<AcDbObjectId> keptBeams;
  AcArray<CLiangDrawInfo*> infos;
  for (const AcDbObjectId& id : beamIds) {
    auto info = std::make_unique<CLiangDrawInfo>();
    // A beam whose elevations cannot be read is left out of all three lists together, which keeps
    // keptBeams[i] and infos[i] about the same beam.
    if (!FillLiangDrawInfo(*info, id)) continue;
    keptBeams.append(id);
    infos.append(info.get());
    owned.push_back(std::move(info));
  }
  const std::vector<AcArray<CLiangDrawInfo*>> near = nearBeamsPerWall(wallIds, keptBeams, infos);

  CArray<CCondition_AutoQL, const CCondition_AutoQL&> rules;
  dlg->GetConditions(rules);
  walls.setLogicalLength(0);
  comIds.setLogicalLength(0);
  elevations.RemoveAll();
  for (int w = 0; w < wallIds.length(); ++w) {
    int index = -1;
    // A wall that meets no rule is left out, so the three output lists hold matched walls alone
    // and stay in step.
    if (!MatchQuanLiangCondition(rules, wallIds[w], near[static_cast<size_t>(w)], index)) continue;
    walls.append(wallIds[w]);
    comIds.append(rules[index].componentId);
    elevations.Add(rules[index].ElevationOrEmpty());
  }
  return RTNORM;
}

int CCADInterCmnLiang::GetAutoGuoLiang(AcArray<AcDbObjectId>& openings, AcArray<int>& comIds) {
  CDlgAutoGL_Main* dlg = CManageDlgLiang::Instance()->GetAutoGLDlg();
  CLiangResourceScope resources;
  if (dlg->DoModal() != IDOK) return RTCAN;
  AcArray<AcDbObjectId> candidates;
  // A picked range is used as it stands; otherwise the working drawing is searched for the opening
  // types. Picks of other kinds fall out in MatchGuoLiangCondition, which needs a suitable op and
  // a Length value.
  if (dlg->m_nRange != 0) candidates = dlg->m_arrPickedIds;
  else YvPubFun::GetObjsOfComtype(acdbHostApplicationServices()->workingDatabase(), intArray(kOpeningTypes), candidates);
  CArray<CCondition_AutoGL, const CCondition_AutoGL&> rules;
  dlg->GetConditions(rules);
  openings.setLogicalLength(0);
  comIds.setLogicalLength(0);
  for (const AcDbObjectId& id : candidates) {
    int index = -1;
    if (!MatchGuoLiangCondition(rules, id, index)) continue;
    openings.append(id);
    comIds.append(rules[index].componentId);
  }
  return RTNORM;
}

int CCADInterCmnLiang::GetGuoLiangGZ(AcDbObjectId& lintel, double& startGZ, double& endGZ) {
  CGjSelBase sel;
  sel.SetGjOp(CRegistOpSingle::GetMe(28));
  sel.SetOnlyForOneGj(1);
  sel.SetSelPromp(L"\n请选择过梁:");
  const int rc = sel.DoUserSingleSel(0);
  if (rc != RTNORM) return rc;
  AcArray<AcDbObjectId> picked;
  sel.GetSelIdArr(picked);
  if (picked.isEmpty()) return RTNONE;
  lintel = picked[0];
  AcGePoint3d start, end;
  double curStart = 0, curEnd = 0;
  {
    TKxAcDbOpenAcTion<CKxAcGuoLiang> gl(lintel, AcDb::kForRead, __FILE__, __LINE__);
    if (!gl) return RTNONE;
    start = gl->GetBeginPoint();
    end = gl->GetEndPoint();
    // Both ends begin with the default length, and an end's own value replaces it when its flag is
    // set and GZ_DEFAULT is not. With default 250, GZ_START alone and a start value of 300, the
    // ends become 300 and 250.
    curStart = curEnd = gl->GetGZ_Default();
    const int type = gl->GetGZType();
    if (!(type & CKxAcGuoLiang::GZ_DEFAULT)) {
      if (type & CKxAcGuoLiang::GZ_START) curStart = gl->GetGZ_Start();
      if (type & CKxAcGuoLiang::GZ_END) curEnd = gl->GetGZ_End();
    }
  }
  // The results are preset with the current lengths shown in the prompts, so an end that is not
  // asked for a new value already has one.
  startGZ = curStart;
  endGZ = curEnd;
  // The 4 makes the next input call refuse negative numbers while zero stays allowed. It holds for
  // one call, hence the repetition before the second prompt.
  acedInitGet(4, nullptr);
  const int r1 = KxFun::user::AskVertexProperty(L"\n 设置起点处搁置长度(mm)<" + kxcommon::CStr(curStart) + L">:", start, startGZ);
  if (r1 != RTNONE && r1 != RTNORM) return r1;
  acedInitGet(4, nullptr);
  const int r2 = KxFun::user::AskVertexProperty(L"\n 设置终点处搁置长度(mm)<" + kxcommon::CStr(curEnd) + L">:", end, endGZ);
  if (r2 != RTNONE && r2 != RTNORM) return r2;
  // Enter at both prompts means nothing to change and gives RTNONE; one new value is enough for
  // RTNORM.
  return r1 == RTNONE && r2 == RTNONE ? RTNONE : RTNORM;
}

int CCADInterCmnLiang::MatchGuoLiangCondition(const CArray<CCondition_AutoGL, const CCondition_AutoGL&>& rules,
                                              AcDbObjectId opening, int& index) {
  AcArray<int> kinds;
  // These are the same six kinds that SelOpeningsForGuoLiang offers for picking by hand.
  for (int kind = 12; kind <= 17; ++kind) kinds.append(kind);
  CGjOp* op = YvPubFun::GetGJOpSuitable(opening, CRegistOpSingle::GetMe(kinds));
  if (!op) return 0;
  const int type = op->GetComType(opening);
  CPropVariants values;
  op->GetVariant(opening, values);
  CPropVariant length;
  if (!values.GetValue(L"Length", length)) return 0;
  const double width = length.GetDouble();
  for (INT_PTR i = 0; i < rules.GetSize(); ++i) {
    // The first rule that fits both width and type wins, so the order of the rules decides where
    // their ranges overlap.
    if (rules[i].IsWidthInZones(width) && rules[i].HasHostType(type)) {
      index = static_cast<int>(i);
      return 1;
    }
  }
  return 0;
}

int CCADInterCmnLiang::FillLiangDrawInfo(CLiangDrawInfo& info, AcDbObjectId beam) {
  double top = 0, bottom = 0;
  // This comes before the first write, so info is unchanged when the method fails.
  if (!readMeanBG(beam, top, bottom)) return 0;
  info.dingBG = top;
  info.diBG = bottom;
  const CGeBorder border = CGeLineOpr::CreateBorder(beam);
  info.ptBegin = border.GetPointBegin();
  info.ptEnd = border.GetPointEnd();
  // Both points are flattened because walls and beams are compared in plan; the heights are kept
  // apart in dingBG and diBG.
  info.ptBegin.z = info.ptEnd.z = 0;
  info.bulge = border.GetBulge();
  info.width = widthOf(beam);
  YvPubFun::GetBound(beam, info.outline);
  return 1;
}

int CCADInterCmnLiang::GetWallClearHeight(AcDbObjectId wall, const AcArray<CLiangDrawInfo*>& beams, double& height) {
  double top = 0, bottom = 0;
  if (!readMeanBG(wall, top, bottom)) return 0;
  double h = top - bottom;
  CGeBorder border = CGeLineOpr::CreateBorder(wall);
  const double t = widthOf(wall);
  AcArray<CLiangDrawInfo*> along;
  CArray<CGeBorder, const CGeBorder&> covered;
  for (CLiangDrawInfo* beam : beams) {
    CGeBorder part;
    // The part of the wall's axis that the beam covers is noted here; beams that do not project on
    // the wall have no say in its height.
    if (!beam->ProjectOnWall(border, part)) continue;
    along.append(beam);
    covered.Add(part);
  }
  // A strip as long as the wall's thickness is cut off at each end, so a beam that stops short
  // within it still counts as covering the wall. A wall 4000 long and 200 thick needs cover from
  // 200 to 3800. Walls no longer than twice their thickness are left whole, as the cut would use
  // them up.
  if (border.GetLength() > 2 * t) {
    border.ExtendDist(-t, 1);
    border.ExtendDist(-t, 0);
  }
  CArray<CGeBorder, const CGeBorder&> left;
  CGeLineOpr::Subtract(border, covered, left, 1.0);
  // The height is reduced when the beams together leave no stretch of the wall open; with a gap
  // the full height of the wall stands.
  if (!along.isEmpty() && left.GetSize() == 0) {
    for (CLiangDrawInfo* beam : along) beam->ClipWallRange(top, bottom);
    h = top - bottom;
    double tallest = 0;
    // Of the beams lying wholly within the clipped range the tallest is deducted, not the sum,
    // since several may lie side by side along the wall. With a range of 0 to 3000 and beams 500
    // and 400 high, 2500 remains.
    for (CLiangDrawInfo* beam : along)
      if (kxcommon::CompareDbl(top, beam->dingBG) >= 0 && kxcommon::CompareDbl(bottom, beam->diBG) <= 0)
        tallest = std::max(tallest, beam->dingBG - beam->diBG);
    h -= tallest;
  }
  height = h;
  return 1;
}

int CCADInterCmnLiang::IsWallCarryingLiang(AcDbObjectId wall, const AcArray<CLiangDrawInfo*>& beams, const CCondition_AutoQL& rule) {
  const CGeBorder border = CGeLineOpr::CreateBorder(wall);
  for (CLiangDrawInfo* beam : beams) {
    if (!beam->IsAlongWall(border)) continue;
    CString elevation = rule.ElevationOrEmpty();
    // A rule without its own elevation takes the one stored with its component, so the test uses a
    // level in either case.
    if (elevation.IsEmpty())
      CComponentsContainer::GetComAttribute(rule.componentId, CComParmsSet_ParmName::YV_ParmType, GjParam::LiangParam::strDbg,
                                            elevation);
    const double e = _wtof(elevation);
    const double h = YvPubFun::GetHeight(rule.componentId);
    // The rule's beam would reach from e - h up to e. With e 3000 and h 300 it takes 2700 to 3000,
    // and a beam along the wall from 2800 to 3200 already occupies part of that.
    if (kxcommon::IsRangeInsect(e - h, e, beam->diBG, beam->dingBG, 0, 1.0)) return 1;
  }
  return 0;
}

int CCADInterCmnLiang::MatchQuanLiangCondition(const CArray<CCondition_AutoQL, const CCondition_AutoQL&>& rules,
                                               AcDbObjectId wall, const AcArray<CLiangDrawInfo*>& beams, int& index) {
  int type = 0;
  if (!YvPubFun::GetComTypeFromObjId(wall, type) || type == 0) return 0;
  // A wall of unknown height has no clear height to match: taking it as 0 would give it the
  // ring beams of every rule open at the bottom.
  double h = 0;
  if (!GetWallClearHeight(wall, beams, h)) return 0;
  for (INT_PTR i = 0; i < rules.GetSize(); ++i) {
    if (!rules[i].IsWidthInZones(h) || !rules[i].HasHostType(type)) continue;
    // A rule whose place is taken is skipped and the search goes on, so a later rule can still
    // give this wall a ring beam at another level.
    if (IsWallCarryingLiang(wall, beams, rules[i])) continue;
    index = static_cast<int>(i);
    return 1;
  }
  return 0;
}
