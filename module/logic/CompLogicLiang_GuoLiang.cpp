// Lintels over openings: one lintel per segment of an opening's centre line with its bearing
// type and length, picked or generated where the wall top (or the lowest beam above) leaves room
// for it; new lintels that repeat beams already there, or one another, are taken out again.
// The beams near an opening and the repeat candidates come from the spatial index.
#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "KxAcEntBase/KxAcDwhEnt.h"
#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcWall.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxFunBG.h"
#include "KxArxBase/KxFunEnt.h"
#include "KxArxBase/KxFunHandle.h"
#include "KxArxBase/KxPrint.h"
#include "KxBaseClass/KxCommon.h"
#include "KxLogicDataOpr/UIFunction.h"
#include "KxLogicKernel/BGOpr.h"
#include "KxLogicKernel/CheckRepeat.h"
#include "KxLogicKernel/GeLineOpr.h"
#include "KxLogicKernel/GjOp.h"
#include "KxLogicKernel/PropVariants.h"
#include "KxLogicKernel/RegistOpSingle.h"
#include "KxLogicKernel/YvPubFun.h"
#include "KxProjectDb/ComponentsContainer.h"
#include "KxProjectDb/YvComponentManager.h"
#include "arx/db/Database.h"
#include "arx/db/Handle.h"
#include "arx/db/Polyline.h"
#include "generation/DlgShowAutoGuoLiang.h"
#include "logic/CompLogicLiang.h"
#include "mfc/Crt.h"
#include "shell/LiangCreate.h"

namespace {

// Angle tolerance in radians, about five degrees, for taking a beam as running along an opening.
constexpr double kAlongTol = 0.087;

// Entries without an operator are dropped here, so the list holds no null pointers.
AcArray<CGjOp*> openingOps() {
  AcArray<CGjOp*> ops;
  for (CGjOp* op : CRegistOpSingle::GetMe(AcArray<int>{12, 13, 14, 15, 17, 16}))
    if (op) ops.append(op);
  return ops;
}

// A snapshot of the beams in the working database. Callers must take it before laying lintels, or
// the new ones would count as beams that stood there already.
AcArray<AcDbObjectId> existingBeams() {
  AcArray<AcDbObjectId> beams;
  YvPubFun::GetObjsOfKey(acdbHostApplicationServices()->workingDatabase(), CKxAcLiang::desc(), beams);
  return beams;
}

// The two lists are matched by position. For a repeated opening the first component is kept, and
// an opening beyond the end of comIds gets no entry, which the callers turn into component 0.
std::unordered_map<AcDbObjectId, int> comIdMap(const AcArray<AcDbObjectId>& openings, const AcArray<int>& comIds) {
  std::unordered_map<AcDbObjectId, int> map;
  for (int i = 0; i < openings.length() && i < comIds.length(); ++i) map.emplace(openings[i], comIds[i]);
  return map;
}

// The bearing length of a lintel component: its "gzcd" attribute, "" and "0" meaning none.
double bearingLength(int comId) {
  CString text;
  if (!CComponentsContainer::GetComAttribute(comId, L"gzcd", text) || text.IsEmpty() || text == L"0") return 0;
  return _wtof(text);
}

// The single segment must be tested first, since it is both first and last. Three segments give 6,
// 4, 5 and two give 6, 5.
int bearingType(int i, int n) {
  if (n == 1) return 7;
  if (i == 0) return 6;
  if (i == n - 1) return 5;
  return 4;
}

CString handleText(AcDbObjectId id) {
  AcDbHandle h;
  KxFun::cad::Id2Handle(id, h);
  return CString(h.text().c_str());
}

// Lays the lintels of one opening, one per segment of its centre line; the valid ones are
// appended to out, each with its opening to openingsOut.
void layLintels(AcDbObjectId opening, int comId, const AcArray<CGjOp*>& ops, int count, AcArray<AcDbObjectId>& out,
                AcArray<AcDbObjectId>& openingsOut) {
  CGjOp* op = YvPubFun::GetGJOpSuitable(opening, ops);
  if (!op) return;
  CPropVariants vars;
  CPropVariant centre;
  op->GetVariant(opening, vars);
  if (!vars.GetValue(L"centPly", centre) || !centre.GetPolyline()) return;
  const AcDbPolyline& pl = *centre.GetPolyline();
  // count is the number of openings in the whole run; it decides whether a refusal is shown in a
  // message box.
  if (CCompLogicLiang::Instance()->IsOnShearWall(opening, pl, count)) return;

  std::vector<std::unique_ptr<AcDbPolyline>> segments;
  // Each pair of neighbouring vertices makes one segment, so four vertices give three. A bulge
  // belongs to the vertex where its arc begins, which is why it goes on the first vertex of the
  // new segment.
  for (int i = 0; i + 1 < static_cast<int>(pl.numVerts()); ++i) {
    AcGePoint2d a, b;
    double bulge = 0;
    pl.getPointAt(static_cast<unsigned>(i), a);
    pl.getPointAt(static_cast<unsigned>(i + 1), b);
    pl.getBulgeAt(static_cast<unsigned>(i), bulge);
    auto seg = std::make_unique<AcDbPolyline>();
    seg->addVertexAt(0, a, bulge, -1, -1);
    seg->addVertexAt(1, b, 0, -1, -1);
    segments.push_back(std::move(seg));
  }
  const double gz = bearingLength(comId);
  const int n = static_cast<int>(segments.size());
  for (int i = 0; i < n; ++i) {
    AcDbObjectId id;
    PolylineToLiangOnOpening(opening, comId, segments[static_cast<size_t>(i)].get(), id);
    // The loop index still advances past a segment that got no lintel, so bearing types follow the
    // position in the centre line, not the number of lintels made.
    if (!KxFun::ent::IsObjectValid(id)) continue;
    // Both lists grow together: AutoDrawGuoLiang looks up the opening of a lintel by the same
    // index.
    out.append(id);
    openingsOut.append(opening);
    TKxAcDbOpenAcTion<CKxAcGuoLiang> lintel(id, AcDb::kForWrite, __FILE__, __LINE__);
    if (!lintel) continue;
    lintel->SetGZType(bearingType(i, n));
    lintel->SetGZ_Default(gz);
  }
}

// The repeat check: new lintels against the beams that stood before the run, then against one
// another (two overlapping openings would otherwise get two lintels in one place). Returns, in
// the order of lintels, which ones were erased.
std::vector<bool> removeRepeats(const AcArray<AcDbObjectId>& existing, const AcArray<AcDbObjectId>& lintels) {
  CCheckRepeat check;
  check.SetLineBoundStyle(1);
  check.CheckLineRepeat(existing, lintels, 1, 1);
  check.CheckLineRepeat(lintels, lintels, 1, 1);
  std::vector<bool> erased(static_cast<size_t>(lintels.length()));
  // The flags are read after both checks, so a lintel erased by either of them is marked.
  for (int i = 0; i < lintels.length(); ++i) erased[static_cast<size_t>(i)] = !KxFun::ent::IsObjectValid(lintels[i]);
  return erased;
}

}  // namespace

// Lays lintels without testing the room above the openings, unlike AutoDrawGuoLiang, and hands out
// those that survive the repeat check. What out held before stays in it.
void CCompLogicLiang::DrawGuoLiang(const AcArray<AcDbObjectId>& openings, const AcArray<int>& comIds, AcArray<AcDbObjectId>& out) {
  const auto comOf = comIdMap(openings, comIds);
  const AcArray<AcDbObjectId> existing = existingBeams();
  const AcArray<CGjOp*> ops = openingOps();
  AcArray<AcDbObjectId> made, madeOpenings;
  for (int i = 0; i < openings.length(); ++i) {
    auto c = comOf.find(openings[i]);
    layLintels(openings[i], c == comOf.end() ? 0 : c->second, ops, openings.length(), made, madeOpenings);
  }
  const std::vector<bool> erased = removeRepeats(existing, made);
  for (int i = 0; i < made.length(); ++i)
    if (!erased[static_cast<size_t>(i)]) out.append(made[i]);
}

void CCompLogicLiang::AutoDrawGuoLiang(const AcArray<AcDbObjectId>& openings, const AcArray<int>& comIds, AcArray<AcDbObjectId>& out) {
  const auto comOf = comIdMap(openings, comIds);
  const AcArray<CGjOp*> ops = openingOps();
  const AcArray<AcDbObjectId> existing = existingBeams();
  std::vector<std::pair<AcDbObjectId, AcArray<AcDbObjectId>>> hits;
  // Beams are gathered per opening in one query, so that CheckGLSpace looks at those near its
  // opening rather than at all beams of the drawing.
  YvPubFun::GetObjInEach(openings, existing, hits, 0.0);
  const std::unordered_map<AcDbObjectId, AcArray<AcDbObjectId>> beamsOf(hits.begin(), hits.end());

  AcArray<AcDbObjectId> list1, list2, repeats, made, madeOpenings;
  const AcArray<AcDbObjectId> none;
  for (int i = 0; i < openings.length(); ++i) {
    auto c = comOf.find(openings[i]);
    const int comId = c == comOf.end() ? 0 : c->second;
    auto b = beamsOf.find(openings[i]);
    // CheckGLSpace itself files the opening under list1 or list2 where one applies; a refused
    // opening gets no lintel on any segment.
    if (!CheckGLSpace(openings[i], comId, list1, list2, b == beamsOf.end() ? none : b->second)) continue;
    layLintels(openings[i], comId, ops, openings.length(), made, madeOpenings);
  }
  const std::vector<bool> erased = removeRepeats(existing, made);
  for (int i = 0; i < made.length(); ++i) {
    if (!erased[static_cast<size_t>(i)]) out.append(made[i]);
    // An opening whose lintels repeated beams is told once, however many segments it has.
    else if (!repeats.contains(madeOpenings[i])) repeats.append(madeOpenings[i]);
  }
  // The result dialog is skipped when each list of problems is empty, even if lintels were drawn.
  if (list1.isEmpty() && list2.isEmpty() && repeats.isEmpty()) return;
  AcArray<CGjOp*> resultOps;
  if (CGjOp* op = CRegistOpSingle::GetMe(12)) resultOps.append(op);
  ShowAutoGLResult(out, list1, list2, resultOps, repeats);
}

// Gives the two ends bearing lengths of their own under type 3, in contrast to the single default
// length that layLintels sets. An entity that is not a lintel is left alone.
void CCompLogicLiang::SetGLGZ(AcDbObjectId lintel, double start, double end) {
  TKxAcDbOpenAcTion<AcDbObject> obj(lintel, AcDb::kForWrite, __FILE__, __LINE__);
  CKxAcGuoLiang* gl = obj ? CKxAcGuoLiang::cast(obj.get()) : nullptr;
  if (!gl) return;
  gl->SetGZType(3);
  gl->SetGZ_Start(start);
  gl->SetGZ_End(end);
  gl->Invalidate();
}

// Returns 1 as soon as one host has a type on which lintels are refused. The message box appears
// when a single opening is being handled, so that a run over many is not halted at each of them.
int CCompLogicLiang::IsOnShearWall(AcDbObjectId opening, const AcDbPolyline&, int count) {
  AcArray<AcDbObjectId> hosts;
  YvPubFun::GetAttachObjs(opening, hosts);
  for (int i = 0; i < hosts.length(); ++i) {
    int type = 0;
    YvPubFun::GetComTypeFromObjId(hosts[i], type);
    if (type != 302 && type != 303 && type != 308) continue;
    if (count == 1) UIFunction::KXMessageBox(L"剪力墙（包括砼内墙、砼外墙、电梯井墙）上不能布置过梁", L"", 0);
    return 1;
  }
  return 0;
}

// Returns 1 when a lintel may be laid. With the opening's top at 2100 and a lintel height of 180,
// a limit of 3000 passes, since 2280 fits below it; a limit of 2200 puts the opening in list1. A
// limit of exactly 2100 leaves no gap at all and puts it in list2, unless the beam resting there
// is a lintel. Where the height, the opening entity or a host wall cannot be had, the test is
// waived and the answer is 1.
int CCompLogicLiang::CheckGLSpace(AcDbObjectId opening, int comId, AcArray<AcDbObjectId>& list1, AcArray<AcDbObjectId>& list2,
                                  const AcArray<AcDbObjectId>& beams) {
  CString hText;
  if (!CYvComponentManager::Instance()->GetVectorParmValue(comId, L"H", hText)) return 1;
  const double h = _wtof(hText);
  double bottom = 0, top = 0;
  if (!BGOpr::GetBG(opening, bottom, top, 0)) {
    // Told, so that the opening does not silently go without lintel.
    KxAcutPrintf(L"\n门窗洞 %s 的标高无法读取，未布置过梁", handleText(opening).GetString());
    return 0;
  }
  AcArray<AcDbObjectId> hosts;
  {
    TKxAcDbOpenAcTion<CKxAcDwhEnt> dwh(opening, AcDb::kForRead, __FILE__, __LINE__);
    if (!dwh) return 1;
    dwh->GetQiang(hosts);
  }
  if (hosts.isEmpty()) return 1;
  double wallTop = 0;
  {
    TKxAcDbOpenAcTion<CKxAcWall> wall(hosts[0], AcDb::kForRead, __FILE__, __LINE__);
    if (!wall) return 1;
    int mode = 0;
    double defBottom = 0, defTop = 0;
    if (!KxFun::GetBGDefault(wall->GetComId(), mode, defBottom, defTop)) return 0;
    // Bit 2 of the mode selects the wall's own top elevations over the component's default. A
    // sloped top counts with its mean: ends at 3000 and 3400 give 3200.
    wallTop = (wall->GetBGMode() & 2) ? (wall->GetStartDingbg() + wall->GetEndDingbg()) * 0.5 : defTop;
  }
  double meanBottom = 0;
  int isLintel = 0;
  const int above = FindLiangAboveOpening(opening, bottom, top, beams, meanBottom, isLintel);
  // A beam can lower the limit but not raise it: under a wall top of 3000, a beam bottom at 2600
  // makes the limit 2600.
  if (above && wallTop > meanBottom) wallTop = meanBottom;
  if (kxcommon::CompareDbl(wallTop, top) != 0) {
    if (wallTop < top + h) {
      list1.append(opening);
      return 0;
    }
    return 1;
  }
  if (!(above && isLintel)) list2.append(opening);
  return 0;
}

// Looks among the given beams for the lowest one running along the opening and standing over it.
// meanBottom is written when one is found; isLintel describes that same beam.
int CCompLogicLiang::FindLiangAboveOpening(AcDbObjectId opening, double bottom, double top, const AcArray<AcDbObjectId>& beams,
                                           double& meanBottom, int& isLintel) {
  isLintel = 0;
  CGeBorder own;
  {
    TKxAcDbOpenAcTion<CKxAcDwhEnt> dwh(opening, AcDb::kForRead, __FILE__, __LINE__);
    if (!dwh) return 0;
    own = dwh->GetBorder();
  }
  // Of the beams over the opening the lowest one limits the room, whichever comes first.
  int found = 0;
  for (int i = 0; i < beams.length(); ++i) {
    const CGeBorder line = CGeLineOpr::CreateBorder(beams[i]);
    if (line.IsNull() || !CGeLineOpr::IsParallel(own, line, kAlongTol, 1.0)) continue;
    double b1 = 0, b2 = 0, t1 = 0, t2 = 0;
    GetDiBG(beams[i], b1, b2);
    GetDingBG(beams[i], t1, t2);
    if (bottom > std::max(t1, t2)) continue;
    // The lower end of the beam's bottom decides. With the opening's top at 2100, a beam whose
    // bottom dips to 2000 is passed over, while one resting exactly at 2100 counts.
    if (kxcommon::CompareDbl(top, std::min(b1, b2)) > 0) continue;
    const double mean = (b1 + b2) * 0.5;
    // On equal means the beam found first stays. A lower one replaces both meanBottom and
    // isLintel, so the two stay in step.
    if (found && mean >= meanBottom) continue;
    found = 1;
    meanBottom = mean;
    isLintel = KxFun::ent::IsKindOf(beams[i], CKxAcGuoLiang::desc()) ? 1 : 0;
  }
  return found;
}

// Returns 0 when there is no operator, no dialog or an exception. The lintels are already in the
// drawing by then, so a failure here costs the report and not the beams.
int CCompLogicLiang::ShowAutoGLResult(const AcArray<AcDbObjectId>& lintels, const AcArray<AcDbObjectId>& list1,
                                      const AcArray<AcDbObjectId>& list2, const AcArray<CGjOp*>& ops,
                                      const AcArray<AcDbObjectId>& repeats) {
  if (ops.isEmpty()) return 0;
  try {
    CDlgShowAutoGuoLiang* dlg = GetAutoGuoLiangDlg();
    return dlg ? dlg->SetResult(lintels, list1, list2, ops, repeats) : 0;
  } catch (...) {
    KxAcutPrintfErrMsg(L"\n FILE:YvPubFun 31/1/2008 11:34");
    return 0;
  }
}

// Answers 1 when a parallel beam has its bottom, taken at its start, at the top elevation of the
// given entity. The angle tolerance of 0.001 is far tighter than kAlongTol.
int CCompLogicLiang::FindLiangOnTop(AcDbObjectId id, const AcArray<AcDbObjectId>& beams) {
  double top = 0;
  if (!BGOpr::GetDingBG(id, top, 0)) return 0;
  CGeBorder own = CGeLineOpr::CreateBorder(id);
  // If no border can be built from the id, the entity is tried as an opening, which supplies its
  // own.
  if (own.IsNull()) {
    TKxAcDbOpenAcTion<CKxAcDwhEnt> dwh(id, AcDb::kForRead, __FILE__, __LINE__);
    if (dwh) own = dwh->GetBorder();
  }
  for (int i = 0; i < beams.length(); ++i) {
    const CGeBorder line = CGeLineOpr::CreateBorder(beams[i]);
    if (line.IsNull() || !own.IsParallelTo(line, 0.001, 1.0)) continue;
    double start = 0, end = 0;
    int extra = -999;
    GetDiBGEx(beams[i], start, end, extra);
    if (kxcommon::CompareDbl(start, top) == 0) return 1;
  }
  return 0;
}
