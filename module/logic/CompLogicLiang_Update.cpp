// The update of beams from the project database: attached wall or opening, size, name, text
// position, layer display and span widths, for one beam or a list; and the removal of groups
// left with a single beam, with the overlap trimming that follows it.
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <unordered_set>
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
#include "logic/BatchAnswers.h"
#include "logic/CompLogicLiang.h"
#include "mfc/Crt.h"
#include "shell/KXLiangEnt.h"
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

// What the batch reads of each id once: the class of its object (null where it cannot be opened
// as a beam), for the four kinds; its component (none: no beam; the batch changes no beam's
// component); and whether it may be in a group (false once it was seen with no persistent
// reactor: a group's member has its group among them).
struct BatchBeam {
  AcRxClass* cls = nullptr;
  std::optional<int> comId;
  bool mayBeGrouped = true;
  // What the clean-up at the batch's end needs of the beam, as the batch wrote it last.
  std::optional<CCompLogicLiang::KnownBeam> known;
};

// The beams of the ids as the batch begins; haunchRecords: whether any keeps records of
// haunches at columns.
std::vector<BatchBeam> beamsOf(const AcArray<AcDbObjectId>& ids, bool& haunchRecords) {
  std::vector<BatchBeam> out(static_cast<size_t>(ids.length()));
  haunchRecords = false;
  for (int i = 0; i < ids.length(); ++i) {
    BeamOpen beam(ids[i], AcDb::kForRead, __FILE__, __LINE__);
    if (!beam) continue;
    out[static_cast<size_t>(i)].cls = beam->isA();
    out[static_cast<size_t>(i)].comId = beam->GetComId();
    if (beam->GetJYRecordCount() > 0) haunchRecords = true;
  }
  return out;
}

// The beams the operation of the kind serves. The beam operations may not tell their own
// entities yet (or none is registered, as in a bare drawing), so the beams of the kind's class
// are taken as well: an operation that answers agrees with its class, and the union loses none.
// The ordinary-beam kind takes its class exactly, not the subclasses.
void beamsOfKind(int kind, const AcArray<AcDbObjectId>& ids, const std::vector<BatchBeam>& beams,
                 AcArray<AcDbObjectId>& out) {
  AcArray<AcDbObjectId> served;
  YvPubFun::GetObjsSuitGjOp(kind, ids, served);
  std::set<AcDbObjectId> byOp(served.begin(), served.end());
  for (int i = 0; i < ids.length(); ++i) {
    const AcDbObjectId id = ids[i];
    AcRxClass* cls = beams[static_cast<size_t>(i)].cls;
    bool take = byOp.count(id) != 0;
    if (!take && cls) {
      switch (kind) {
        case kKindLiang: take = cls == CKxAcLiang::desc(); break;
        case kKindGuoLiang: take = cls->isDerivedFrom(CKxAcGuoLiang::desc()); break;
        case kKindQuanLiang: take = cls->isDerivedFrom(CKxAcQuanLiang::desc()); break;
        case kKindAnLiang: take = cls->isDerivedFrom(CKxAcAnLiang::desc()); break;
        default: break;
      }
    }
    if (take) out.append(id);
  }
}

int zzKuaWidth(const AcArray<AcDbObjectId>& ids, const std::vector<BatchBeam>& beams);
// RemoveSingleGroups, told by beams (when given) which of the ids the batch saw in no group.
int removeSingleGroups(CCompLogicLiang& logic, const AcArray<AcDbObjectId>& ids, const std::vector<BatchBeam>* beams);

// The plan length of the centre line; 0 when the id gives no border.
double planLength(AcDbObjectId id) {
  const CGeBorder border = CGeLineOpr::CreateBorder(id);
  return border.IsNull() ? 0 : border.GetLength();
}

// Where the beam's text goes along its line: by the elevation at its start, within a third of
// its length either way.
double textOffsetOf(CCompLogicLiang& logic, AcDbObjectId id, std::optional<int> comId = std::nullopt) {
  double start = 0, end = 0;
  if (!(comId ? logic.GetBG(id, *comId, start, end) : logic.GetBG(id, start, end))) start = end = 0;
  const double len = planLength(id);
  return logic.GetTextOffset(-len / 3, len / 3, start);
}

// textOffsetOf read from the beam held open. A lintel's elevation may come from its opening,
// found by its stored record (withStored: read from the beam held open when it is needed); where
// the record names none, the search reads the lintel again, so a lintel is held open for read
// only.
double textOffsetIn(CCompLogicLiang& logic, const CKxAcLiang& beam, AcDbObjectId id, int comId, bool withStored = false) {
  CKXLiangEnt record;
  record.GetFromLiang(beam);
  double start = 0, end = 0;
  if (!logic.GetBG(record, id, comId, start, end, withStored ? &beam : nullptr)) start = end = 0;
  const CGeBorder border = beam.GetBorder();
  const double len = border.IsNull() ? 0 : border.GetLength();
  return logic.GetTextOffset(-len / 3, len / 3, start);
}

// A lintel's text offset, read in one open for read with its stored record.
double lintelTextOffset(CCompLogicLiang& logic, AcDbObjectId id, int comId) {
  BeamOpen beam(id, AcDb::kForRead, __FILE__, __LINE__);
  if (!beam) return textOffsetOf(logic, id, comId);
  return textOffsetIn(logic, *beam, id, comId, true);
}

}  // namespace

int CCompLogicLiang::UpdateFromDb(AcDbObjectId id, int flags, int reserved) {
  (void)reserved;
  int comId = -1;
  const bool isBeam = GetLiangComId(id, comId) != 0;
  const int type = comTypeOf(comId);
  int ok = 1;

  if (flags & kUpdAttach) {
    if (type == kTypeQuanLiang) {
      CString vectorId;
      // Only a ring beam laid along walls has a wall to keep; one drawn freely keeps none.
      if (BatchAnswers::GetComAttribute(comId, L"VectorID_Gj", vectorId) && vectorId == L"10511")
        ok = UpdateAttachQiang(id, 0);
    } else if (type == kTypeGuoLiang) {
      ok = UpdateAttachObj_GL(id, 0);
    } else if (type == kTypeAnLiang) {
      ok = UpdateAttachQiang(id, 0);
    }
  }
  if (ok && (flags & kUpdSize)) ok = type == kTypeGuoLiang ? UpdateSizeInfo_GL(id) : UpdateSizeInfo(id);

  // The name, the text position and the display go to the beam in one write, as in the batch:
  // attaching and sizing leave the beam's component as it was, and what each of the three reads
  // (the component's name, the elevations, the centre line and left width) none of them changes.
  // What does not open as a beam would not open for that write either.
  if (!isBeam) return 0;
  CString name, text;
  const bool naming = ok && (flags & kUpdName);
  if (naming) {
    ok = CYvComponentManager::Instance()->GetComName(comId, name);
    if (ok) text = BatchAnswers::GetJZBZInfo(comId);
  }
  const bool placing = ok && (flags & kUpdTextPos);
  // A lintel's text offset is read before the write, as in the batch.
  const bool placeBefore = placing && type == kTypeGuoLiang;
  double offset = 0;
  if (placeBefore) offset = lintelTextOffset(*this, id, comId);
  int display = 0;
  const int found = layerDisplayFlags(type, display);
  std::vector<BatchBeam> beams(1);
  {
    BeamOpen beam(id, AcDb::kForWrite, __FILE__, __LINE__);
    if (!beam) return 0;
    if (naming && ok) {
      beam->SetName(name);
      beam->SetJZBZ(text);
      beam->Invalidate();
    }
    if (placing && !placeBefore) offset = textOffsetIn(*this, *beam, id, comId);
    if (placing) beam->InitTextPosition(offset);
    if (!found) return 0;
    beam->Invalidate();
    beam->SetShowInfo(display);
    beams[0].comId = comId;
    beams[0].mayBeGrouped = !beam->persistentReactorIds().empty();
  }
  zzKuaWidth(AcArray<AcDbObjectId>{id}, beams);
  return found;
}

int CCompLogicLiang::UpdateLiangs(const AcArray<AcDbObjectId>& ids, int flags) {
  const BatchAnswers::Scope answers;
  AcArray<AcDbObjectId> plain, rings, lintels, concealed;
  bool haunchRecords = false;
  std::vector<BatchBeam> beams = beamsOf(ids, haunchRecords);
  beamsOfKind(kKindLiang, ids, beams, plain);
  beamsOfKind(kKindQuanLiang, ids, beams, rings);
  beamsOfKind(kKindGuoLiang, ids, beams, lintels);
  beamsOfKind(kKindAnLiang, ids, beams, concealed);

  if (flags & kUpdAttach) {
    if (lintels.length()) UpdateAttachObjAll_GL(lintels);
    // Ring and concealed beams look for their walls among the same walls: one list for both,
    // the ring beams first.
    AcArray<AcDbObjectId> alongWalls = rings;
    const std::set<AcDbObjectId> ring(rings.begin(), rings.end());
    for (const AcDbObjectId& id : concealed)
      if (!ring.count(id)) alongWalls.append(id);
    if (alongWalls.length()) UpdateAttachQiangAll(alongWalls);
  }
  // The columns are looked for only where a beam keeps a haunch record to check against them.
  if (plain.length() && haunchRecords) {
    AcArray<AcDbObjectId> columns;
    YvPubFun::GetObjsOfComtype(KxFun::ent::GetDbFromId(plain[0]), AcArray<int>{kTypeColumn}, columns);
    UpdateJiaYeCommZhu(plain, columns);
  }

  int result = 1;
  std::map<int, std::pair<bool, int>> displayOf;
  struct ComTexts {
    int named = 0;
    CString name, text;
  };
  std::map<int, ComTexts> textsOf;
  for (int i = 0; i < ids.length(); ++i) {
    const AcDbObjectId id = ids[i];
    // Not a beam when the batch began (attaching, haunch records and sizes erase none).
    if (!beams[static_cast<size_t>(i)].comId) continue;
    const int comId = *beams[static_cast<size_t>(i)].comId;
    const int type = comTypeOf(comId);
    int ok = 1;
    if (flags & kUpdSize) ok = type == kTypeGuoLiang ? UpdateSizeInfo_GL(id) : UpdateSizeInfo(id);
    // The name, the text position and the display go to the beam in one write: what each step
    // reads (the component's name, the elevations, the centre line) none of them changes.
    // Components do not change in a batch: each one's name and text are read once.
    auto texts = textsOf.find(comId);
    if (texts == textsOf.end()) {
      ComTexts t;
      t.named = CYvComponentManager::Instance()->GetComName(comId, t.name);
      t.text = BatchAnswers::GetJZBZInfo(comId);
      texts = textsOf.emplace(comId, std::move(t)).first;
    }
    const CString& name = texts->second.name;
    const bool naming = ok && (flags & kUpdName);
    if (naming) ok = texts->second.named;
    const bool placing = ok && (flags & kUpdTextPos);
    // A lintel's elevation may come from its opening, which opens the lintel again: its text
    // offset is read before the write. Every other beam's comes from the beam held open below.
    const bool placeBefore = placing && type == kTypeGuoLiang;
    double offset = 0;
    if (placeBefore) offset = lintelTextOffset(*this, id, comId);
    // A type without a layer entry leaves this beam's display as it was; the beams after it
    // still need their update, so the batch goes on and reports the failure at the end. The
    // project's layer table does not change in a batch: each type's entry is read once.
    auto entry = displayOf.find(type);
    if (entry == displayOf.end()) {
      int flags = 0;
      const bool found = layerDisplayFlags(type, flags) != 0;
      entry = displayOf.emplace(type, std::make_pair(found, flags)).first;
    }
    const bool shown = entry->second.first;
    const int display = entry->second.second;
    if (!shown) result = 0;
    if (!(naming && ok) && !placing && !shown) continue;
    const CString& text = texts->second.text;
    BeamOpen beam(id, AcDb::kForWrite, __FILE__, __LINE__);
    if (!beam) continue;
    BatchBeam& b = beams[static_cast<size_t>(i)];
    b.mayBeGrouped = !beam->persistentReactorIds().empty();
    if (b.cls) {
      CGeBorder line = beam->GetBorder();
      line.SetAttachObj(id);
      b.known = CCompLogicLiang::KnownBeam{b.cls, comId, line, b.mayBeGrouped};
    }
    if (naming && ok) {
      beam->SetName(name);
      beam->SetJZBZ(text);
    }
    if (placing && !placeBefore) offset = textOffsetIn(*this, *beam, id, comId);
    if (placing) beam->InitTextPosition(offset);
    if ((naming && ok) || shown) beam->Invalidate();
    if (shown) {
      beam->SetShowInfo(display);
      beam->SetJZBZ(text);
    }
  }
  zzKuaWidth(ids, beams);
  if (flags & kUpdSingleGroups) removeSingleGroups(*this, ids, &beams);
  return result;
}

int CCompLogicLiang::UpdateName(AcDbObjectId id) {
  int comId = -1;
  GetLiangComId(id, comId);
  CString name;
  if (!CYvComponentManager::Instance()->GetComName(comId, name)) return 0;
  const CString text = BatchAnswers::GetJZBZInfo(comId);
  BeamOpen beam(id, AcDb::kForWrite, __FILE__, __LINE__);
  if (!beam) return 0;
  beam->SetName(name);
  beam->SetJZBZ(text);
  beam->Invalidate();
  return 1;
}

int CCompLogicLiang::UpdateTextOffset(AcDbObjectId id) {
  const double offset = textOffsetOf(*this, id);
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

namespace {

// The span widths of the groups of the ids, with each id's component as read.
int zzKuaWidth(const AcArray<AcDbObjectId>& ids, const std::vector<BatchBeam>& beams) {
  std::vector<std::pair<AcDbObjectId, int>> pairs;
  std::set<AcDbObjectId> seen;
  for (int i = 0; i < ids.length(); ++i) {
    const BatchBeam& b = beams[static_cast<size_t>(i)];
    if (!b.comId || !b.mayBeGrouped) continue;
    const int comId = *b.comId;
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
    if (BatchAnswers::GetComAttribute(comId, CComParmsSet_ParmName::Vector_ParmType, CComParmsSet_ParmName::Width,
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

}  // namespace

int CCompLogicLiang::UpdateZZKuaWidth(const AcArray<AcDbObjectId>& ids) {
  std::vector<BatchBeam> beams(static_cast<size_t>(ids.length()));
  for (int i = 0; i < ids.length(); ++i) {
    int comId = -1;
    if (GetLiangComId(ids[i], comId)) beams[static_cast<size_t>(i)].comId = comId;
  }
  return zzKuaWidth(ids, beams);
}

int CCompLogicLiang::RemoveSingleGroups(const AcArray<AcDbObjectId>& ids) { return removeSingleGroups(*this, ids, nullptr); }

namespace {

int removeSingleGroups(CCompLogicLiang& logic, const AcArray<AcDbObjectId>& ids, const std::vector<BatchBeam>* beams) {
  AcArray<AcDbObjectId> loose, groups;
  // What the batch read of each loose beam, for the clean-up (null: read it afresh).
  std::vector<const CCompLogicLiang::KnownBeam*> known;
  if (!beams) {
    GroupFun::SortObjects(ids, loose, groups);
  } else {
    // As SortObjects sorts them, without asking the beams the batch saw with no persistent
    // reactor for a group: they are in none.
    std::unordered_set<AcDbObjectId> met;
    for (int i = 0; i < ids.length(); ++i) {
      const BatchBeam& b = (*beams)[static_cast<size_t>(i)];
      AcDbObjectId group;
      if (b.mayBeGrouped && GroupFun::GetGroup(ids[i], group)) {
        if (met.insert(group).second) groups.append(group);
        continue;
      }
      loose.append(ids[i]);
      known.push_back(b.known ? &*b.known : nullptr);
    }
  }
  for (int i = 0; i < groups.length(); ++i) {
    AcArray<AcDbObjectId> members;
    GroupFun::GetObjsInGroup(groups[i], members);
    if (members.length() != 1) continue;
    {
      BeamOpen beam(members[0], AcDb::kForRead, __FILE__, __LINE__);
      if (!beam) continue;
    }
    GroupFun::RemoveGroup(groups[i], 0);
    // Its group just went: it is read afresh.
    loose.append(members[0]);
  }
  logic.CutOverlapLiangs(loose, known);
  return 1;
}

}  // namespace
