// The editing input of the interaction singleton: the picks, distances, points, elevations and
// keywords of the commands that edit existing beams, with their refusals and warnings. A step
// changes the drawing only once its dialogue is complete (the cantilever values, the groups a
// break dissolves), so that Esc at any prompt leaves the drawing as it was.
#include <cmath>

#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcLiangZZ.h"
#include "KxAcEntBase/KxAcOneLineEnt.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxFunCad.h"
#include "KxArxBase/KxFunEnt.h"
#include "KxBaseClass/KxCommon.h"
#include "KxLogicDataOpr/UIFunction.h"
#include "KxLogicKernel/GeLineOpr.h"
#include "KxLogicKernel/GjOp.h"
#include "KxLogicKernel/GjSelBase.h"
#include "KxLogicKernel/RegistOpSingle.h"
#include "KxLogicKernel/YvPubFun.h"
#include "KxWuboProjectArx/GroupFun.h"
#include "KxWuboProjectArx/HighLightManager.h"
#include "KxWuboProjectArx/VertexManager.h"
#include "arx/ed/AdsTypes.h"
#include "arx/ed/Editor.h"
#include "logic/CompLogicLiang.h"
#include "mfc/WinUser.h"
#include "shell/CADInterCmnLiang.h"
#include "shell/KXLiangEnt.h"
#include "shell/KxZLiangZDianJig.h"
#include "shell/LiangQuery.h"

namespace {

constexpr double kMarkerSize = 200.0;
constexpr double kDefaultOffset = 120.0;
// Both warnings compare the answer with IDNO, so the style has to keep a No button; a box without
// one would turn each warning into consent.
constexpr UINT kYesNoInfo = 0x44;
// GetZDianBG ends the step when StartDrag answers this value; with any other answer it goes on to
// use the dragged point.
constexpr int kJigCancelled = -4;

// The ops of the kinds, in the order given, set on the selector with the prompt.
void SetUp(CGjSelBase& sel, std::initializer_list<int> kinds, const wchar_t* prompt) {
  AcArray<int> list;
  for (int k : kinds) list.append(k);
  sel.SetGjOp(CRegistOpSingle::GetMe(list));
  sel.SetSelPromp(prompt);
}

// The selection's ids; an empty answer counts as an error.
int Picked(const CGjSelBase& sel, int rc, AcArray<AcDbObjectId>& beams) {
  // The callers pass the selection call itself as rc, so the dialogue has already run when this
  // body starts. A failed or cancelled selection goes back unchanged and leaves beams as it was.
  // RTNORM promises at least one id, which lets GetSBGLiang take rafts[0] without a test.
  if (rc != RTNORM) return rc;
  sel.GetSelIdArr(beams);
  return beams.isEmpty() ? RTERROR : RTNORM;
}

bool IsBeamGroup(AcDbObjectId group) {
  CString name;
  // The name must be readable and contain kGroupHead. Find gives a position or -1, so a match
  // anywhere in the name counts, not just one at position 0.
  return GroupFun::GetGroupName(group, name) && name.Find(CCompLogicLiang::kGroupHead) >= 0;
}

// The first beam group of the object; null when it is in none.
AcDbObjectId BeamGroupOf(AcDbObjectId id) {
  AcDbObjectIdArray groups;
  GroupFun::GetGroup(id, groups);
  for (const AcDbObjectId& g : groups)
    if (IsBeamGroup(g)) return g;
  return AcDbObjectId();
}

// The rebar warning for the beam's beam group: 1 with the group to dissolve (null for none)
// when the user agrees or there is none, 0 on No.
int AskRemoveGJ(AcDbObjectId beam, AcDbObjectId& group) {
  // group is set before the question and stays set after a No, so callers go by the return value
  // first. Nothing is removed here: the caller dissolves the group once its own step is settled.
  group = BeamGroupOf(beam);
  if (group.isNull()) return 1;
  if (UIFunction::KXMessageBox(L"该梁存在钢筋，执行本操作将删除相关钢筋的布置!", L"", kYesNoInfo) == IDNO) return 0;
  return 1;
}

// The common refusals of the fold-point steps, then the first beam's component type.
int CheckZDianBeams(const AcArray<AcDbObjectId>& beams, bool parallel, int& type) {
  // A refusal is printed on the command line and returns before type is written, so type has a
  // meaning with RTNORM alone.
  if (HaveArchLiang(beams)) {
    acutPrintf(L"\n不能选择拱梁!");
    return RTERROR;
  }
  if (HaveArcLiang(beams)) {
    acutPrintf(L"\n不能选择弧形梁!");
    return RTERROR;
  }
  // GetZDianBG, which drags the new point between the two ends of the run, asks for this test;
  // GetDelZDian and GetResetZDian work on picked points and pass false.
  if (parallel && !AreLiangsParallel(beams)) {
    acutPrintf(L"\n不能选择非同一直线梁!");
    return RTERROR;
  }
  // -1 stands for an unknown component type, from an empty list or a failed lookup. That is no
  // refusal: the steps that ask for an elevation hand the -1 on to the prompt.
  type = -1;
  if (!beams.isEmpty() && !GetLiangComType(beams[0], type)) type = -1;
  return RTNORM;
}

// The reference elevation of the run at the point: on the piece nearest to it, linear between
// the piece's end elevations. 0 when the run gives no piece.
double RunElevationAt(const AcArray<AcDbObjectId>& beams, const AcGePoint3d& pt) {
  CArray<CGeBorder> chain;
  CCompLogicLiang::Instance()->SortLiang(beams, chain);
  int best = -1;
  double bestDist = 0;
  for (int i = 0; i < static_cast<int>(chain.GetSize()); ++i) {
    const double d = chain[i].GetClosestPoint(pt).distanceTo(pt);
    // The test best < 0 takes the first piece whatever its distance, so bestDist needs no large
    // starting value. The strict < keeps the earlier piece on a tie, as at a joint shared by two
    // pieces.
    if (best < 0 || d < bestDist) {
      best = i;
      bestDist = d;
    }
  }
  if (best < 0) return 0;
  const CGeBorder& piece = chain[best];
  double start = 0, end = 0;
  CCompLogicLiang::Instance()->GetBG(piece.GetAttachObj(), start, end);
  // GetBG answers in the beam's own direction, while t below is measured in the border's
  // direction; the swap makes them agree. A beam from 3000 to 3600 under a reversed border becomes
  // start 3600, end 3000.
  if (piece.GetTag1() == 1) std::swap(start, end);  // the border runs against its beam
  const double length = piece.GetLength();
  // t is the share of the piece that lies before the point; a piece without length gives 0 instead
  // of a division by zero. With start 3000, end 3600, length 6000 and a closest point 1500 from
  // the beginning, t is 0.25 and the result 3150.
  const double t = length > 0 ? piece.GetPointBegin().distanceTo(piece.GetClosestPoint(pt)) / length : 0;
  return start + (end - start) * t;
}

// Moving and copying share this dialogue of beams, distance and side. offsets is filled in the
// order of beams, each vector along that beam's own left direction, so beams that run differently
// also shift differently.
int MoveDialogue(AcArray<AcDbObjectId>& beams, AcArray<AcGeVector3d>& offsets) {
  CGjSelBase sel;
  SetUp(sel, {CRegistOpSingle::eOpPTLiang}, L"\n请选择梁:");
  const int rc = Picked(sel, sel.DoUserMultiSel(), beams);
  if (rc != RTNORM) return rc;
  CHighLightManager highlight(beams);
  double d = kDefaultOffset;
  const int dist = acedGetDist(nullptr, L"\n请输入偏移距离<120>:", d);
  // Enter takes the 120 written in the prompt text, so the constant and that text have to change
  // together.
  if (dist == RTNONE) d = kDefaultOffset;
  else if (dist != RTNORM) return dist;
  AcGePoint3d side;
  const int dir = acedGetPoint(nullptr, L"\n选点确定偏移方向:", side);
  if (dir != RTNORM && dir != RTNONE) return RTNORM;
  for (const AcDbObjectId& beam : beams) {
    AcGeVector3d left(0, 0, 0);
    AcGePoint3d centre(0, 0, 0);
    GetLiangLeftDir(beam, left, centre);
    left.normalize();
    // The sign of the dot product tells the side, and Enter means left for every beam. With left
    // (0,1,0), the centre at the origin and d 120, the point (500,300,0) gives 300 and the offset
    // (0,120,0), while (500,-300,0) gives (0,-120,0). A product of exactly 0 counts as right.
    if (dir == RTNONE || (side - centre).dotProduct(left) > 0) offsets.append(left * d);
    else offsets.append(left * -d);
  }
  return RTNORM;
}

// One end's cantilever asked: the height (with the keyword when given), then the length from the
// end. RTNORM with both; otherwise the answer that ended it, heightRc telling whether the height
// was given (RTNORM: the length prompt ended it).
int AskCantilever(const wchar_t* heightPrompt, const wchar_t* keywords, const AcGePoint3d& from, const wchar_t* lengthPrompt,
                  double& h, double& l, int& heightRc) {
  // acedInitGet holds for the next input call alone, so the keyword is accepted at the height
  // prompt and not at the length prompt after it.
  if (keywords) acedInitGet(0, keywords);
  heightRc = acedGetReal(heightPrompt, h);
  if (heightRc != RTNORM) return heightRc;
  return acedGetDist(&from, lengthPrompt, l);
}

}  // namespace

int CCADInterCmnLiang::SelLiang_ChangeDirc(AcArray<AcDbObjectId>& beams) {
  CGjSelBase sel;
  SetUp(sel, {CRegistOpSingle::eOpPTLiang}, L"\n 请选择梁:");
  sel.SetGroupSel(1);
  return Picked(sel, sel.DoUserSingleSel(0), beams);
}

int CCADInterCmnLiang::GetMoveLiang(AcArray<AcDbObjectId>& beams, AcArray<AcGeVector3d>& offsets) {
  return MoveDialogue(beams, offsets);
}

int CCADInterCmnLiang::GetCopyMoveLiang(AcArray<AcDbObjectId>& beams, AcArray<AcGeVector3d>& offsets) {
  return MoveDialogue(beams, offsets);
}

int CCADInterCmnLiang::SelLiang_ChangeJM(AcArray<AcDbObjectId>& beams) {
  CGjSelBase sel;
  SetUp(sel, {CRegistOpSingle::eOpPTLiang, CRegistOpSingle::eOpLianLiang}, L"\n请选择梁(非圈梁过梁):");
  sel.SetClassForbade(CKxAcLiangZZ::desc());
  return Picked(sel, sel.DoUserMultiSel(), beams);
}

int CCADInterCmnLiang::SelLiang_SameLine(AcArray<AcDbObjectId>& beams) {
  CGjSelBase sel;
  SetUp(sel, {CRegistOpSingle::eOpPTLiang}, L"\n请选择同一直线梁:");
  sel.SetGroupSel(1);
  return Picked(sel, sel.DoUserMultiSel(), beams);
}

int CCADInterCmnLiang::SelLiang_ZDian(AcArray<AcDbObjectId>& beams) {
  CGjSelBase sel;
  SetUp(sel, {CRegistOpSingle::eOpPTLiang}, L"\n请选择同一直线梁:");
  sel.SetGroupSel(1);
  return Picked(sel, sel.DoUserSingleSel(0), beams);
}

// 1 means strictly nearer to the beginning. Equal distances give 0, and so does a beam that cannot
// be opened; GetXTLiang treats that 0 as the end.
int CCADInterCmnLiang::IsNearStartPoint(AcDbObjectId beam, const AcGePoint3d& pt) {
  TKxAcDbOpenAcTion<CKxAcOneLineEnt> ent(beam, AcDb::kForRead, __FILE__, __LINE__);
  if (!ent) return 0;
  return pt.distanceTo(ent->GetBeginPoint()) < pt.distanceTo(ent->GetEndPoint()) ? 1 : 0;
}

int CCADInterCmnLiang::GetXTLiang(AcArray<AcDbObjectId>& beams) {
  CGjSelBase sel;
  SetUp(sel, {CRegistOpSingle::eOpPTLiang}, L"\n 请选择梁(非圈梁、过梁):");
  // One pick can bring in a whole run of beams, so the ids are sorted into a chain before its two
  // ends are taken.
  sel.SetGroupSel(1);
  int rc = Picked(sel, sel.DoUserSingleSel(0), beams);
  if (rc != RTNORM) return rc;
  CArray<CGeBorder> chain;
  CCompLogicLiang::Instance()->SortLiang(beams, chain);
  if (chain.GetSize() == 0) return RTERROR;
  // The outer ends of the run are the beginning of the first border and the end of the last. A
  // border may run against its beam, so these points do not say which end of the beam is meant;
  // IsNearStartPoint settles that below.
  const AcDbObjectId first = chain[0].GetAttachObj(), last = chain[chain.GetSize() - 1].GetAttachObj();
  const AcGePoint3d p1 = chain[0].GetPointBegin(), p2 = chain[chain.GetSize() - 1].GetPointEnd();

  // The records are written only when the dialogue is complete; the end's record is the start's
  // when the chain is one beam, so that both ends land in it.
  short kind = 0;
  CKXLiangEnt startRec, endRec;
  bool startSet = false, endSet = false;
  CVertexManager markers;
  markers.AddVertex(p1, kMarkerSize);
  double h = 0, l = 0;
  int heightRc = 0;
  rc = AskCantilever(L"\n设置悬挑端梁高<L:切换到另外一端>:", L"L", p1, L"\n设置悬挑端长度:", h, l, heightRc);
  if (rc == RTNORM) {
    startRec.GetFromLiang(first);
    if (IsNearStartPoint(first, p1) == 1) {
      kind = 1;
      startRec.m_dXTStartHeight = h;
      startRec.m_dXTStartLength = l;
    } else {
      kind = 2;
      startRec.m_dXTEndHeight = h;
      startRec.m_dXTEndLength = l;
    }
    startRec.m_nXTType = kind;
    startSet = true;
  } else if (heightRc == RTNORM) {
    return rc;  // the length prompt's answer
  } else if (heightRc != RTNONE && heightRc != RTKWORD) {
    // Enter and the keyword L both skip this end and go on to the other one. Any other answer,
    // such as Esc, stops here with nothing written.
    return RTERROR;
  }

  markers.HideVertex(0);
  markers.AddVertex(p2, kMarkerSize);
  rc = AskCantilever(L"\n设置终止端梁高:", nullptr, p2, L"设置悬挑端长度:", h, l, heightRc);
  if (rc == RTNORM) {
    const bool same = last == first;
    // With a one-beam chain the second end goes into the start's record. A record read afresh from
    // the drawing would lack the start values just entered, and writing it after the first would
    // undo them.
    CKXLiangEnt& rec = same && startSet ? startRec : endRec;
    if (!(same && startSet)) rec.GetFromLiang(last);
    if (IsNearStartPoint(last, p2) == 0) {
      // For a single beam kind adds up: 1 for its start, 2 for its end, 3 for both. Start first
      // gives 1 + 2 = 3, a beam running against the chain 2 + 1 = 3, and a skipped first end 0 + 2
      // = 2. With two beams each record gets its own 1 or 2.
      kind = same ? static_cast<short>(kind + 2) : 2;
      rec.m_dXTEndHeight = h;
      rec.m_dXTEndLength = l;
    } else {
      kind = same ? static_cast<short>(kind + 1) : 1;
      rec.m_dXTStartHeight = h;
      rec.m_dXTStartLength = l;
    }
    rec.m_nXTType = kind;
    // This stays false when the end shares the start's record, so that the shared record is
    // written once.
    endSet = !(same && startSet);
  } else if (heightRc != RTNONE) {
    // Enter at the height leaves this end alone and goes on to the writes. Any other break-off, a
    // missing length included, returns ahead of them and so drops the first end's values too.
    return rc;
  }
  // A write that fails answers an error, so that the handler flags no cantilever.
  if (startSet && !startRec.SetToLiang(first)) return RTERROR;
  if (endSet && !endRec.SetToLiang(last)) return RTERROR;
  return kind != 0 ? RTNORM : RTNONE;
}

int CCADInterCmnLiang::GetGLiang(AcArray<AcDbObjectId>& beams, double& start, double& end, double& rise) {
  CGjSelBase sel;
  SetUp(sel, {CRegistOpSingle::eOpPTLiang, CRegistOpSingle::eOpQLiang, CRegistOpSingle::eOpGLiang}, L"\n请选择梁(非弧形梁):");
  sel.SetOnlyForOneGj(1);
  const int picked = sel.DoUserSingleSel(0);
  if (picked != RTNORM) return picked;
  AcArray<AcDbObjectId> ids;
  sel.GetSelIdArr(ids);
  if (ids.isEmpty()) return RTNONE;
  const AcDbObjectId beam = ids[0];
  beams.append(beam);
  const CGeBorder border = CGeLineOpr::CreateBorder(beam);
  const AcGePoint3d p1 = border.GetPointBegin(), p2 = border.GetPointEnd();
  double length = border.GetLength();
  if (KxFun::ent::IsKindOf(beam, CKxAcGuoLiang::desc())) {
    TKxAcDbOpenAcTion<CKxAcGuoLiang> lintel(beam, AcDb::kForRead, __FILE__, __LINE__);
    if (!lintel) return RTERROR;
    // For a lintel the rise limit uses the length of GetBorderWithGZ, while p1 and p2 remain the
    // ends of the plain border for the two elevation prompts.
    length = lintel->GetBorderWithGZ().GetLength();
  }
  double curStart = 0, curEnd = 0;
  CCompLogicLiang::Instance()->GetBG(beam, curStart, curEnd);
  int type = -1;
  if (!GetLiangComType(beam, type)) type = -1;
  start = curStart;
  int rc = YvPubFun::AskBG_In(type, p1, 0, start, L"\n 设置第一点标高:");
  if (rc != RTNORM) return rc;
  end = curEnd;
  rc = YvPubFun::AskBG_In(type, p2, 1, end, L"\n 设置第二点标高:");
  if (rc != RTNORM) return rc;
  // Both limits bring back the same prompt and keep the two elevations. An answer that is not a
  // number, Enter included, ends the step with rise untouched.
  for (;;) {
    double r = 0;
    rc = acedGetReal(L"\n 设置拱高:", r);
    if (rc != RTNORM) return rc;
    // The rise may reach half the length, with 1.0 of slack. A length of 6000 accepts 3000 (6001
    // against 6000) and refuses 3100 (6001 against 6200).
    if (kxcommon::CompareDbl(length + 1.0, 2 * r) == -1) {
      acutPrintf(L"\n 拱高仅支持不大于梁长的一半。");
      continue;
    }
    // With elevations 3000 and 3300 the rise must exceed 300. The test also turns away zero and
    // negative rises, because the difference is at least 0.
    if (!(std::fabs(start - end) < r)) {
      acutPrintf(L"\n 拱高必须大于起始标高与终止标高差的绝对值");
      continue;
    }
    rise = r;
    return RTNORM;
  }
}

int CCADInterCmnLiang::GetZDianBG(AcArray<AcDbObjectId>& beams, AcGePoint3d& point, double& elevation) {
  int type = -1;
  int rc = CheckZDianBeams(beams, true, type);
  if (rc != RTNORM) return rc;
  CHighLightManager highlight(beams);
  CArray<CGeBorder> chain;
  CCompLogicLiang::Instance()->SortLiang(beams, chain);
  // An empty chain has no ends to drag between, and chain[0] would read past the array.
  if (chain.GetSize() == 0) return RTERROR;
  const AcGePoint3d p1 = chain[0].GetPointBegin(), p2 = chain[chain.GetSize() - 1].GetPointEnd();
  CKxZLiangZDianJig jig;
  if (jig.StartDrag(p1, p2, nullptr, point) == kJigCancelled) return RTERROR;
  // The run's present elevation at the point is put into elevation first, and the prompt then
  // receives it in the same variable.
  elevation = RunElevationAt(beams, point);
  return YvPubFun::AskBG(type, point, 0, elevation, L"\n请设置折点标高:");
}

int CCADInterCmnLiang::GetDelZDian(AcArray<AcDbObjectId>& beams, AcArray<AcGePoint3d>& points) {
  int type = -1;
  int rc = CheckZDianBeams(beams, false, type);
  if (rc != RTNORM) return rc;
  CHighLightManager highlight(beams);
  CVertexManager markers;
  points.setLogicalLength(0);
  for (;;) {
    AcGePoint3d pt;
    rc = KxFun::cad::KxAcedGetPoint(L"\n 请选择要删除的折点:", pt);
    if (rc != RTNORM) break;
    points.append(pt);
    markers.AddVertex(pt, kMarkerSize);
  }
  // Enter closes the list: RTNORM when points were picked, RTNONE when there were none. After Esc
  // points may still hold picks, so the caller has to check the result before using them.
  if (rc == RTNONE && !points.isEmpty()) return RTNORM;
  return rc;
}

int CCADInterCmnLiang::GetResetZDian(AcArray<AcDbObjectId>& beams, AcGePoint3d& point, double& elevation) {
  int type = -1;
  int rc = CheckZDianBeams(beams, false, type);
  if (rc != RTNORM) return rc;
  CHighLightManager highlight(beams);
  // Enter asks again; Esc (also a script that has run out) ends the step.
  do {
    rc = KxFun::cad::KxAcedGetPoint(L"\n 请选择要修改的折点:", point);
    if (rc == RTCAN) return rc;
  } while (rc != RTNORM);
  elevation = RunElevationAt(beams, point);
  return YvPubFun::AskBG(type, point, 0, elevation, L"\n请设置折点标高:");
}

int CCADInterCmnLiang::GetSBGLiang(AcArray<AcDbObjectId>& beams, AcDbObjectId& raft, int& kind, AcArray<AcGePoint3d>& points) {
  CGjSelBase beamSel;
  SetUp(beamSel, {CRegistOpSingle::eOpPTLiang}, L"\n请选择《基础梁/基础连梁/地框梁》:");
  AcArray<int> types;
  types.append(104);
  types.append(113);
  types.append(107);
  beamSel.SetFilterComTypeArr(types);
  int rc = Picked(beamSel, beamSel.DoUserMultiSel(), beams);
  if (rc != RTNORM) return rc;
  CGjSelBase raftSel;
  SetUp(raftSel, {CRegistOpSingle::eOpRaft}, L"\n 请选择满基:");
  AcArray<AcDbObjectId> rafts;
  rc = Picked(raftSel, raftSel.DoUserSingleSel(0), rafts);
  if (rc != RTNORM) return rc;
  raft = rafts[0];
  points.setLogicalLength(0);
  CGjOp* op = CRegistOpSingle::GetMe(CRegistOpSingle::eOpRaft);
  // No registered op and a failed elevation read both end as RTERROR; the null test has to come
  // before the call.
  return op && op->GetBG(raft, kind, points) ? RTNORM : RTERROR;
}

// The group goes as soon as the user agrees, whereas GetBreakLiang waits until its dialogue is
// finished. A beam in no beam group gives 1 without a question.
int CCADInterCmnLiang::ConfirmRemoveGJ(AcDbObjectId beam) {
  AcDbObjectId group;
  if (!AskRemoveGJ(beam, group)) return 0;
  if (!group.isNull()) CCompLogicLiang::Instance()->RemoveLiangGroup(group);
  return 1;
}

int CCADInterCmnLiang::GetBreakLiang(AcDbObjectId& beam, wchar_t& mode, AcArray<AcGePoint3d>& points) {
  for (;;) {
    CGjSelBase sel;
    SetUp(sel, {CRegistOpSingle::eOpPTLiang, CRegistOpSingle::eOpQLiang, CRegistOpSingle::eOpLianLiang, CRegistOpSingle::eOpAnLiang},
          L"\n请选择梁:");
    sel.SetOnlyForOneGj(1);
    const int rc = sel.DoUserSingleSel(0);
    if (rc != RTNORM) return rc;
    AcArray<AcDbObjectId> ids;
    sel.GetSelIdArr(ids);
    // An empty selection or an arched beam brings the prompt back; the loop is left with one
    // usable beam or by a selection that does not answer RTNORM.
    if (ids.isEmpty()) continue;
    beam = ids[0];
    if (!IsArchLiangById(beam)) break;
    acutPrintf(L"不能选择拱梁!");
  }
  // The group is dissolved only when the break is going to run.
  AcDbObjectId group;
  if (!AskRemoveGJ(beam, group)) return RTCAN;
  CHighLightManager highlight(beam);
  acedInitGet(0, L"A B");
  wchar_t word[kAcedDefaultBuffer] = {};
  const int kw = acedGetKword(L"\n选择打断方式[自动打断(A)/手工打断(B)]<B>:", word, kAcedDefaultBuffer);
  if (kw == RTNONE) mode = L'B';
  else if (kw == RTNORM) mode = word[0];
  else return kw;
  // This runs on the two ways to succeed: mode A, and Enter at the break-point prompt. The other
  // returns pass it by, so Esc there keeps the group.
  auto dissolve = [&] {
    if (!group.isNull()) CCompLogicLiang::Instance()->RemoveLiangGroup(group);
    return RTNORM;
  };
  if (mode == L'A') return dissolve();
  const CGeBorder border = CGeLineOpr::CreateBorder(beam);
  const double width = CCompLogicLiang::Instance()->GetWidth(beam);
  CVertexManager markers;
  for (;;) {
    AcGePoint3d p;
    const int rc = acedGetPoint(nullptr, L"\n指定断点位置:", p);
    if (rc == RTNONE) return dissolve();
    if (rc != RTNORM) return rc;
    const AcGePoint3d q = border.GetClosestPoint(p);
    // A pick counts when it lies within half the beam's width of its axis, and the point on the
    // axis is stored, not the pick. At width 300 a pick 120 away is accepted and one 200 away is
    // refused. Points keep the order of picking.
    if (q.distanceTo(p) <= width / 2) {
      markers.AddVertex(q, kMarkerSize);
      points.append(q);
    } else {
      acutPrintf(L"\n点不在范围内,请重新选择");
    }
  }
}

namespace {

// The area-break and join selection: beams less the arched ones, then the warning for the beam
// groups among them (listed in groups).
int SelForBreakOrJoin(AcArray<AcDbObjectId>& beams, bool oneComponent, AcArray<AcDbObjectId>& beamGroups) {
  CGjSelBase sel;
  SetUp(sel, {CRegistOpSingle::eOpPTLiang, CRegistOpSingle::eOpQLiang, CRegistOpSingle::eOpLianLiang, CRegistOpSingle::eOpAnLiang},
        L"\n请选择梁:");
  if (oneComponent) sel.SetOnlyForOneGj(1);
  const int rc = sel.DoUserMultiSel();
  if (rc != RTNORM) return rc;
  AcArray<AcDbObjectId> picked;
  sel.GetSelIdArr(picked);
  beams.setLogicalLength(0);
  // Arched beams are dropped without a message, so beams can come back empty together with RTNORM.
  for (const AcDbObjectId& id : picked)
    if (!IsArchLiangById(id)) beams.append(id);
  AcArray<AcDbObjectId> ungrouped, groups;
  GroupFun::SortObjects(beams, ungrouped, groups);
  // Objects may also sit in groups of other kinds; these are left out, so they neither raise the
  // warning nor get dissolved by SelJoinLiang.
  for (const AcDbObjectId& g : groups)
    if (IsBeamGroup(g)) beamGroups.append(g);
  if (!beamGroups.isEmpty() &&
      UIFunction::KXMessageBox(L"如果有梁存在钢筋，执行本操作将删除相关钢筋的布置!", L"", kYesNoInfo) == IDNO)
    return RTCAN;
  return RTNORM;
}

}  // namespace

int CCADInterCmnLiang::SelBreakAreaLiang(AcArray<AcDbObjectId>& beams) {
  AcArray<AcDbObjectId> groups;
  // The group list is needed for the warning and then dropped: this step dissolves nothing, while
  // SelJoinLiang removes the groups itself.
  return SelForBreakOrJoin(beams, false, groups);
}

int CCADInterCmnLiang::SelJoinLiang(AcArray<AcDbObjectId>& beams) {
  AcArray<AcDbObjectId> groups;
  const int rc = SelForBreakOrJoin(beams, true, groups);
  if (rc != RTNORM) return rc;
  for (const AcDbObjectId& g : groups) CCompLogicLiang::Instance()->RemoveLiangGroup(g);
  return RTNORM;
}
