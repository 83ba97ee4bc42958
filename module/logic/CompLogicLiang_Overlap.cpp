// Beams from drawn geometry: the finishing step of the drawing commands (the elevation bar's value,
// the text position), and the overlap clean-up that cuts a new beam back where beams already in
// the drawing cover it, with the rules of which beams may cut each other.
#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_set>
#include <vector>

#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcOneLineEnt.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxFunEnt.h"
#include "KxBaseClass/KxCommon.h"
#include "KxCadBase/KxCommonGe.h"
#include "KxLogicDataOpr/UIFunction.h"
#include "KxLogicKernel/GeLineOpr.h"
#include "KxLogicKernel/GjOp.h"
#include "KxLogicKernel/KckjPubFun.h"
#include "KxLogicKernel/RegistOpSingle.h"
#include "KxLogicKernel/YvPubCls.h"
#include "KxLogicKernel/YvPubFun.h"
#include "KxProjectDb/ProjectGdtz.h"
#include "KxProjectDb/YvComponentManager.h"
#include "arx/db/Extents.h"
#include "logic/BatchAnswers.h"
#include "logic/CompLogicLiang.h"
#include "shell/DlgBG.h"
#include "shell/KXLiangEnt.h"
#include "shell/LiangCreate.h"
#include "shell/LiangQuery.h"
#include "shell/ManageDlgLiang.h"

namespace {

using BeamOpen = TKxAcDbOpenAcTion<CKxAcLiang>;

// Two centre lines closer than this are one line: the rounding of stored coordinates, far below
// any beam width; a cover or remainder this short is no beam.
constexpr double kOverlapTol = 1.0;
// Borders proposed to the exported interface count as parallel within this angle (radians).
constexpr double kProposedAngTol = 0.001;
// The stage clocks of the candidate search and of the cutting.
constexpr int kClockSearch = 11, kClockCut = 12;
constexpr int kCantileverStart = 1, kCantileverEnd = 2;

// A beam around the new one that may cover it, with its centre line.
struct Neighbour {
  AcDbObjectId id;
  CGeBorder border;
};

// The beams around the new one that may cover it: the entities the spatial index gives for the
// band's box, in drawing order, that the operation of the beam's component type serves. A beam of the
// new beam's own class is taken as well, so that none is missed where that operation does not
// (yet) tell its entities; an operation that answers agrees with its class. Each comes with its
// centre line, read in the same open; an entity without one cannot take a part of the beam's and
// is left out at once, before the operation is asked about it. The beam itself is not among them.
void neighboursOf(AcDbObjectId beam, int type, AcRxClass* own, const AcDbExtents& band, std::vector<Neighbour>& out) {
  const int kind = CRegistOpSingle::GetOpType(CRegistOpSingle::GetMeByComType(type));
  CGjOp* op = kind >= 0 ? CRegistOpSingle::GetMe(kind) : nullptr;
  AcArray<AcDbObjectId> near, taken;
  YvPubFun::GetObjInPerhaps(KxFun::ent::GetDbFromId(beam), band, near);
  out.reserve(static_cast<size_t>(near.length()));
  // The beam itself is among them but takes nothing off itself: it is not opened again.
  bool self = false;
  for (const AcDbObjectId& id : near) {
    if (id == beam) {
      self = true;
      taken.append(id);
      continue;
    }
    Neighbour n{id, CGeBorder()};
    // Without an operation only the beam's own class can be a candidate: another class is
    // passed over without opening it.
    AcRxClass* cls = id.objectClass();
    if (!op && cls != own) continue;
    bool ownClass = false;
    {
      TKxAcDbOpenAcTion<CKxAcOneLineEnt> ent(id, AcDb::kForRead, __FILE__, __LINE__);
      if (!ent) continue;
      ownClass = ent->isA() == own;
      if (ownClass) {
        n.border = ent->GetBorder();
        n.border.SetAttachObj(id);
      }
    }
    if (!ownClass) {
      if (!op || !op->IsOpEntity(id)) continue;
      n.border = CGeLineOpr::CreateBorder(id);
    }
    out.push_back(n);
    taken.append(id);
  }
  KckjPubFun::RemoveKcSubEnt(taken);
  if (taken.length() != static_cast<int>(out.size()) + (self ? 1 : 0)) {
    const std::unordered_set<AcDbObjectId> keep(taken.begin(), taken.end());
    out.erase(std::remove_if(out.begin(), out.end(), [&keep](const Neighbour& n) { return keep.count(n.id) == 0; }), out.end());
  }
}

// A beam standing for the new one, with its centre line.
struct Piece {
  AcDbObjectId id;
  CGeBorder border;
};

// What the pieces of a cut beam take over from it, read once: its component with that
// component's elevation rule, the section, flags and layer that CopyLiangProp copies, and its
// stored record (elevations, arch rise, cantilevers), with the centre line it was read on.
struct Source {
  int comId = -1;
  double width = 0, height = 0, leftWidth = 0;
  int sloped = 0, bjm = 0, recognise = 0;
  std::wstring layer;
  CKXLiangEnt record;
  CGeBorder whole;
  bool haveRule = false;
  int ruleMode = 0;
};

// Reads p as its pieces need it; false when p is no beam.
bool readSource(AcDbObjectId p, const CGeBorder& whole, Source& s) {
  {
    BeamOpen from(p, AcDb::kForRead, __FILE__, __LINE__);
    if (!from) return false;
    s.comId = from->GetComId();
    s.width = from->GetWidth();
    s.height = from->GetHeight();
    s.leftWidth = from->GetLeftWidth();
    s.sloped = from->IsXLiang();
    s.bjm = from->IsBJM();
    s.layer = from->layer();
    s.recognise = from->IsRecognise();
    s.record.GetFromLiang(*from);
  }
  s.whole = whole;
  double startParm = 0, endParm = 0;
  s.haveRule = CProjectGdtz::GetBg(s.comId, s.ruleMode, startParm, endParm) != 0;
  return true;
}

// Gives a piece of p, before it goes into the drawing, what CopyLiangProp copies from p and what
// p's stored record holds (elevations, and the cantilevers of the ends the piece keeps), placed
// as SetToLiang places a record: elevations by the component's rule (left as they are without
// one), no arch rise, the cantilever data with its type bit.
void takeOver(CKxAcLiang& piece, const Source& s) {
  piece.setWidth(s.width);
  piece.SetHeight(s.height);
  piece.SetLeftWidth(s.leftWidth);
  piece.SetXLiang(s.sloped);
  piece.SetBJM(s.bjm);
  piece.setLayer(s.layer.c_str());
  piece.SetRecognise(s.recognise);

  CKXLiangEnt own = s.record;
  own.m_dGongGao = 0;
  auto same = [](const AcGePoint3d& a, const AcGePoint3d& b) { return kxcommon::Compare(a, b) != 0; };
  if (!same(piece.GetBeginPoint(), s.whole.GetPointBegin())) {
    own.m_nXTType &= ~kCantileverStart;
    own.m_dXTStartHeight = own.m_dXTStartLength = 0;
  }
  if (!same(piece.GetEndPoint(), s.whole.GetPointEnd())) {
    own.m_nXTType &= ~kCantileverEnd;
    own.m_dXTEndHeight = own.m_dXTEndLength = 0;
  }
  own.SetToLiang(piece, s.haveRule, s.ruleMode);
  if (own.m_nXTType) piece.SetLiangType(piece.GetLiangType() | CKxAcLiang::LT_XTLIANG);
}

// A piece of p along part, made with all it takes over from p, its centre line as made in out.
// The update of the creation places the text by the piece's elevations; where an earlier step of
// that update gave up (a beam laid along walls with no wall), the text is placed all the same.
bool makePiece(const Source& s, const CGeBorder& part, Piece& out) {
  AcDbObjectId piece;
  if (!CreateLiangEnt(s.comId, part.GetPointBegin(), part.GetPointEnd(), part.GetBulge(),
                      [&s](CKxAcLiang& beam) { takeOver(beam, s); }, piece))
    return false;
  out.id = piece;
  bool placed = true;
  {
    TKxAcDbOpenAcTion<CKxAcOneLineEnt> made(piece, AcDb::kForRead, __FILE__, __LINE__);
    if (made) {
      out.border = made->GetBorder();
      out.border.SetAttachObj(piece);
      placed = made->GetTextPos() != AcGePoint3d::kOrigin;
    }
  }
  if (!placed) CCompLogicLiang::Instance()->UpdateTextOffset(piece);
  return true;
}

// Whether e's centre line takes a part off p's, with what is left of p's in rest. Only geometry:
// it is asked first, as most beams near one another merely meet.
bool takesPart(const CGeBorder& pb, const CGeBorder& eb, CArray<CGeBorder>& rest) {
  // Most neighbours lie off the line: what they would leave is the whole line, which takes
  // nothing, so the subtraction is not made for them. (Only for a finite line longer than the
  // tolerance: a shorter one would be dropped whole.)
  const AcGePoint3d b = pb.GetPointBegin(), e = pb.GetPointEnd();
  if (!pb.IsNull() && std::isfinite(b.x + b.y + b.z + e.x + e.y + e.z + pb.GetBulge()) && pb.GetLength() > kOverlapTol &&
      !CGeLineOpr::CoversPart(pb, eb, kOverlapTol))
    return false;
  if (!CGeLineOpr::Subtract(pb, eb, rest, kOverlapTol)) return false;
  if (rest.GetSize() != 1) return true;
  // What nothing covers comes back as a copy of the line. For a straight line with finite ends
  // that is equal at once: every distance IsEqual measures is 0.
  const CGeBorder& r = rest[0];
  const AcGePoint3d rb = r.GetPointBegin(), re = r.GetPointEnd();
  if (r.GetBulge() == 0 && pb.GetBulge() == 0 && rb.x == b.x && rb.y == b.y && re.x == e.x && re.y == e.y &&
      std::isfinite(b.x + e.x) && std::isfinite(b.y + e.y))
    return false;
  return !r.IsEqual(pb, kOverlapTol);
}

// What e does to p, given what takesPart left of p's centre line pb: 0 when p cannot be cut; 1
// when p is to go, with the beams that replace it appended to pieces (none when e covers it),
// each with its centre line as made.
int cutBy(AcDbObjectId p, const CGeBorder& pb, const CArray<CGeBorder>& rest, std::vector<Piece>& pieces) {
  if (IsArchLiangById(p)) return 0;
  if (rest.GetSize() == 0) return 1;
  Source source;
  if (!readSource(p, pb, source)) return 0;
  AcArray<AcDbObjectId> made;
  const size_t first = pieces.size();
  for (int i = 0; i < static_cast<int>(rest.GetSize()); ++i) {
    if (rest[i].IsNull()) continue;
    Piece piece;
    if (!makePiece(source, rest[i], piece)) {
      // A part that cannot be a beam would be lost with p: p stays whole instead.
      KxFun::ent::Erase(made);
      pieces.resize(first);
      return 0;
    }
    made.append(piece.id);
    pieces.push_back(piece);
  }
  if (made.isEmpty()) return 0;
  CCompLogicLiang::Instance()->UpdateDJLinks(p, made);
  return 1;
}

// The finishing step shared by the drawing commands.
void finishDrawn(AcArray<AcDbObjectId>& ids) {
  const BatchAnswers::Scope answers;
  CCompLogicLiang& logic = *CCompLogicLiang::Instance();
  YvPubCls::GjLayerParam_T layer;
  GetCurComLayerInfo(layer);
  YvPubCls::CSetMyLayer current(layer);

  int follow = 1;
  double value = -1;
  if (CDlgBG* bar = CManageDlgLiang::Instance()->GetBGDlg()) {
    if (bar->GetBG(value)) {
      follow = bar->IsFollowProp();
    } else {
      // An elevation nobody typed is not made up: the beams keep their component's.
      UIFunction::KXMessageBox(L"标高输入的格式不对", L"", 64);
      value = -1;
    }
  }
  for (const AcDbObjectId& id : ids) {
    CKXLiangEnt record;
    record.m_bFollowCom = follow ? 1 : 0;
    record.m_dStartBG = record.m_dEndBG = value;
    record.SetToLiang(id);
    logic.UpdateFromDb(id, CCompLogicLiang::kUpdTextPos, 0);
  }
  AcArray<AcDbObjectId> standing;
  for (AcDbObjectId id : AcArray<AcDbObjectId>(ids)) {
    AcArray<AcDbObjectId> kept;
    logic.CutOverlapLiang(id, kept);
    standing.append(kept);
  }
  ids = standing;
}

}  // namespace

void CCompLogicLiang::FinishDrawLiang_Mouth(AcArray<AcDbObjectId>& ids) { finishDrawn(ids); }
void CCompLogicLiang::FinishDrawLiang_Rect(AcArray<AcDbObjectId>& ids) { finishDrawn(ids); }
void CCompLogicLiang::FinishDrawLiang_Circle(AcArray<AcDbObjectId>& ids) { finishDrawn(ids); }
void CCompLogicLiang::FinishDrawLiang_Axis(AcArray<AcDbObjectId>& ids) { finishDrawn(ids); }
void CCompLogicLiang::FinishDrawLiang_AxisLine(AcArray<AcDbObjectId>& ids) { finishDrawn(ids); }
void CCompLogicLiang::FinishDrawLiang_Line(AcArray<AcDbObjectId>& ids) { finishDrawn(ids); }

void CCompLogicLiang::CutOverlapLiang(AcDbObjectId& id) {
  AcArray<AcDbObjectId> kept;
  CutOverlapLiang(id, kept);
}

namespace {

// CutOverlapLiang, with what a batch has read of the beam (known; null: read here).
void cutOverlap(CCompLogicLiang& logic, AcDbObjectId& id, AcArray<AcDbObjectId>& kept, const CCompLogicLiang::KnownBeam* known);

}  // namespace

void CCompLogicLiang::CutOverlapLiang(AcDbObjectId& id, AcArray<AcDbObjectId>& kept) { cutOverlap(*this, id, kept, nullptr); }

namespace {

void cutOverlap(CCompLogicLiang& logic, AcDbObjectId& id, AcArray<AcDbObjectId>& kept, const CCompLogicLiang::KnownBeam* known) {
  kept.setLogicalLength(0);
  if (!KxFun::ent::IsObjectValid(id)) return;
  kept.append(id);
  // What is neither a beam nor a lintel has nothing around it to take; a lintel is not cut.
  AcRxClass* own = nullptr;
  CGeBorder whole;
  int comId = -1;
  bool grouped = false;
  if (known && known->cls) {
    if (known->cls->isDerivedFrom(CKxAcGuoLiang::desc())) return;
    own = known->cls;
    comId = known->comId;
    whole = known->border;
    grouped = known->mayBeGrouped;
  } else {
    BeamOpen beam(id, AcDb::kForRead, __FILE__, __LINE__);
    if (!beam || CKxAcGuoLiang::cast(beam.get())) return;
    own = beam->isA();
    comId = beam->GetComId();
    whole = beam->GetBorder();
    whole.SetAttachObj(id);
    // A group holds its members by persistent reactors: without any, the beam is in none.
    grouped = !beam->persistentReactorIds().empty();
  }
  if (grouped && logic.HasZZInGroup(id)) return;
  // The search band around the centre line just read; only its box is asked of the index.
  AcDbExtents band;
  if (!CCompLogicLiang::GetSearchBandBox(whole, band)) return;

  kxcommon::BeginClock(kClockSearch);
  std::vector<Neighbour> neighbours;
  neighboursOf(id, CYvComponentManager::Instance()->GetComType(comId), own, band, neighbours);
  kxcommon::EndClock(kClockSearch);

  // The standing pieces of the beam with their centre lines, read once when each is made.
  std::vector<Piece> working{{id, whole}};
  AcArray<AcDbObjectId> erase;
  CArray<CGeBorder> rest;
  std::vector<Piece> pieces;
  kxcommon::BeginClock(kClockCut);
  for (const Neighbour& e : neighbours) {
    for (size_t i = 0; i < working.size();) {
      const Piece p = working[i];
      pieces.clear();
      if (p.id == e.id || !takesPart(p.border, e.border, rest) || !logic.CanCutEachOtherById(e.id, p.id) ||
          !cutBy(p.id, p.border, rest, pieces)) {
        ++i;
        continue;
      }
      working.insert(working.end(), pieces.begin(), pieces.end());
      erase.append(p.id);
      working.erase(working.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  kxcommon::EndClock(kClockCut);
  for (const AcDbObjectId& p : erase) {
    if (!KxFun::ent::IsObjectValid(p)) continue;
    logic.DissolveLiangGroup(p);
    KxFun::ent::Erase(p, true);
  }
  kept.setLogicalLength(0);
  for (const Piece& p : working) kept.append(p.id);
}

}  // namespace

void CCompLogicLiang::CutOverlapLiangs(AcArray<AcDbObjectId>& ids) { CutOverlapLiangs(ids, {}); }

void CCompLogicLiang::CutOverlapLiangs(AcArray<AcDbObjectId>& ids, const std::vector<const KnownBeam*>& known) {
  const BatchAnswers::Scope answers;
  kxcommon::ReleaseAllClock();
  const AcArray<AcDbObjectId> list(ids);
  for (int i = 0; i < list.length(); ++i) {
    AcDbObjectId id = list[i];
    if (!KxFun::ent::IsObjectValid(id)) continue;
    AcArray<AcDbObjectId> kept;
    cutOverlap(*this, id, kept, static_cast<size_t>(i) < known.size() ? known[static_cast<size_t>(i)] : nullptr);
  }
  kxcommon::ShowAllClock();
}

int CCompLogicLiang::CanCutEachOtherById(AcDbObjectId e, AcDbObjectId p) {
  int te = -1, tp = -1;
  if (!GetLiangComType(e, te)) te = -1;
  if (!GetLiangComType(p, tp)) tp = -1;
  if (!CanCutEachOther(tp, te)) return 0;
  return IsSameLevelLiang(p, e);
}

int CCompLogicLiang::IsOverlapExisting(int comId, CGeBorder border, AcArray<AcDbObjectId>& ids) {
  const int t = CYvComponentManager::Instance()->GetComType(comId);
  for (const AcDbObjectId& e : ids) {
    int eComId = -1;
    GetLiangComId(e, eComId);
    if (!CanCutEachOther(t, CYvComponentManager::Instance()->GetComType(eComId))) continue;
    const CGeBorder eb = CGeLineOpr::CreateBorder(e);
    if (!eb.IsParallelTo(border, kProposedAngTol, kOverlapTol)) continue;
    CArray<CGeBorder> rest;
    if (!CGeLineOpr::Subtract(eb, border, rest, kOverlapTol)) continue;
    if (rest.GetSize() == 1 && rest[0].IsEqual(eb, kOverlapTol)) continue;
    double top = 0, topEnd = 0, bottom = 0, bottomEnd = 0, defBottom = 0, defTop = 0;
    GetDingBG(e, top, topEnd);
    GetDiBG(e, bottom, bottomEnd);
    if (!GetDefaultBG(comId, defBottom, defTop)) defBottom = defTop = 0;
    if (CGeLineOpr::IsRangeInsect(bottom, top, defBottom, defTop, 0, kOverlapTol)) return 1;
  }
  return 0;
}

int CCompLogicLiang::CanCutEachOther(int t1, int t2) {
  if (t1 == t2) return 1;
  auto alone = [](int t) { return t == 105 || t == 106 || t == 111 || t == 112 || t == 113; };
  if (alone(t1) || alone(t2)) return 0;
  auto floorBeam = [](int t) { return t == 101 || t == 102; };
  auto foundation = [](int t) { return t == 104 || t == 107; };
  if ((floorBeam(t1) && foundation(t2)) || (foundation(t1) && floorBeam(t2))) return 0;
  return 1;
}
