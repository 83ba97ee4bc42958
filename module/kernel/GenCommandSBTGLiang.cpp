// The follow-slab generic command and the follow-slab algorithm.
#include "kernel/GenCommandSBTGLiang.h"

#include "KxAcEntBase/KxAcBan.h"
#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcLiangZZ.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxFunEnt.h"
#include "KxLogicDataOpr/UIFunction.h"
#include "KxLogicKernel/CmdLogic.h"
#include "KxLogicKernel/ComAct.h"
#include "KxProjectDb/ProjectVar.h"
#include "KxWuboProjectArx/GroupFun.h"
#include "kernel/GenCommandLiang.h"
#include "logic/CompLogicLiang.h"
#include "shell/KXLiangEnt.h"
#include "shell/LiangCreate.h"
#include "shell/LiangQuery.h"

// Makes a beam take its elevation from the slabs over it, splitting it where the slabs divide its
// line. FollowSlab either moves the beam as a whole or replaces it by new pieces, each following
// its own slab, and erases the original. ExecuteOP runs it for the command's entity without
// joining pieces or collecting results. AfterOP then breaks the spans in the groups of the
// processed beams by elevation and renews the flags of the beams in the resulting groups.
IMPLEMENT_DYNCREATE(CGenCommandSBTGLiang, CGenCommandSBTG)

namespace {

bool isSlab(AcDbObjectId id) { return KxFun::ent::IsKindOf(id, CKxAcBan::desc()) != 0; }

// Ring beams, lintels, coupling and concealed beams are not grouped after a split.
bool isOrdinaryType(int type) { return type != 105 && type != 106 && type != 111 && type != 112; }

// Drops the cantilevers that now lie inside the split beam: the first piece keeps only its
// start, the last only its end, a middle piece none. A single piece keeps both.
void clearInnerCantilevers(AcDbObjectId piece, int index, int count) {
  if (count < 2) return;
  TKxAcDbOpenAcTion<CKxAcLiang> beam(piece, AcDb::kForWrite, __FILE__, __LINE__);
  if (!beam) return;
  // With three pieces, index 0 loses its end cantilever, index 1 both and index 2 its start.
  if (index > 0) beam->DisStartXT();
  if (index < count - 1) beam->DisEndXT();
}

// Joins the pieces that meet where neighbours lie at one level; pieces at different levels
// stay apart, as the split was made for them. Runs of neighbours are joined in order.
void joinLevelRuns(const AcArray<AcDbObjectId>& pieces, AcArray<AcDbObjectId>& out) {
  CCompLogicLiang* logic = CCompLogicLiang::Instance();
  int i = 0;
  while (i < pieces.length()) {
    AcArray<AcDbObjectId> run;
    run.append(pieces[i]);
    // Each piece is compared with the one before it, not with the first of the run. For levels
    // 3.0, 3.0, 2.9 the first two are combined and the third goes to out unchanged.
    int j = i + 1;
    while (j < pieces.length() && logic->IsSameLevelLiang(pieces[j - 1], pieces[j])) run.append(pieces[j++]);
    if (run.length() == 1) out.append(run.first());
    else logic->CombineLiang(run, out);
    i = j;
  }
}

}  // namespace

int CGenCommandSBTGLiang::IsValidGJ(AcDbObjectId id) {
  if (!CGenCommandLiang::Instance()->IsValidGJ(id)) return 0;
  TKxAcDbOpenAcTion<CKxAcEntity> ent(id, AcDb::kForRead, __FILE__, __LINE__);
  if (!ent) return 0;
  // Lintels are refused by class, even when the running command would otherwise accept them.
  return CKxAcGuoLiang::cast(ent.get()) ? 0 : 1;
}

int CGenCommandSBTGLiang::IsSameGJ(AcDbObjectId id) { return CGenCommandLiang::Instance()->IsSameKind(m_idCommand, id); }

int CGenCommandSBTGLiang::IsSameCom(AcDbObjectId id) { return CGenCommandLiang::Instance()->IsSameCom(m_idCommand, id); }

int CGenCommandSBTGLiang::ExecuteOP() {
  AcArray<AcDbObjectId> unused;
  return FollowSlab(m_idCommand, m_arrAttachObj, IsLiangFollowBanDi(), IsSingleGJSBTG(), 0, unused);
}

void CGenCommandSBTGLiang::SetNeedDelDJ(AcDbObjectId beam, int flag) {
  TKxAcDbOpenAcTion<CKxAcLiang> ent(beam, AcDb::kForWrite, __FILE__, __LINE__);
  // A beam that does not open for write is passed over silently.
  if (ent) ent->SetbNeedDelDJ(flag);
}

int CGenCommandSBTGLiang::FollowSlab(AcDbObjectId beam, const AcArray<AcDbObjectId>& slabs, int mode, int single, int opForm,
                                     AcArray<AcDbObjectId>& result) {
  CCompLogicLiang* logic = CCompLogicLiang::Instance();
  CArray<CGeBorder> pieces;
  // With single set or no slabs, pieces stays empty and the beam is handled whole below.
  if (!single && !slabs.isEmpty()) CCmdLogic::SplitLine(slabs, beam, pieces);

  // One piece means the line was not divided, so the beam keeps its identity and only its
  // elevation is changed. A lone piece attached to something other than a slab changes nothing,
  // yet the answer is still 1.
  if (pieces.GetSize() <= 1) {
    bool followed = false;
    if (pieces.GetSize() == 1) {
      const AcDbObjectId slab = pieces[0].GetAttachObj();
      if (isSlab(slab)) {
        logic->FollowSlabBG(beam, slab, mode);
        followed = true;
      }
    } else if (!slabs.isEmpty()) {
      // With no pieces at all, the first slab of the list decides.
      logic->FollowSlabBG(beam, slabs.first(), mode);
      followed = true;
    }
    if (opForm && followed) result.append(beam);
    return 1;
  }

  // Component, type and record are read while the original still exists, as it is erased further
  // down.
  int comId = -1, type = 0;
  GetLiangComId(beam, comId);
  GetLiangComType(beam, type);
  CKXLiangEnt record;
  record.GetFromLiang(beam);
  struct Made {
    AcDbObjectId id;
    AcDbObjectId slab;
  };
  // Each new beam is stored with its slab, because a piece that fails is skipped and the indexes
  // no longer match those of pieces.
  std::vector<Made> made;
  for (INT_PTR i = 0; i < pieces.GetSize(); ++i) {
    AcDbObjectId id;
    if (!CreateLiangEnt(comId, pieces[i].GetPointBegin(), pieces[i].GetPointEnd(), pieces[i].GetBulge(), id) ||
        !KxFun::ent::IsObjectValid(id))
      continue;
    logic->CopyLiangProp(id, beam);
    record.SetToLiang(id);
    made.push_back({id, pieces[i].GetAttachObj()});
  }
  // With no piece made nothing would stand for the beam: it stays as it was.
  if (made.empty()) return 0;
  AcArray<AcDbObjectId> created;
  for (size_t i = 0; i < made.size(); ++i) {
    // Position and count refer to the pieces really made, so if the first one failed, the next
    // keeps the start cantilever.
    clearInnerCantilevers(made[i].id, static_cast<int>(i), static_cast<int>(made.size()));
    if (isSlab(made[i].slab)) logic->FollowSlabBG(made[i].id, made[i].slab, mode);
    created.append(made[i].id);
  }

  if (isOrdinaryType(type)) {
    AcArray<AcDbObjectId> beams;
    if (opForm) {
      // Joining comes after the pieces have followed their slabs, since it compares their final
      // levels. From here on, beams and not created names the entities that stand for the
      // original.
      joinLevelRuns(created, beams);
      result.append(beams);
    } else {
      beams = created;
    }
    AcArray<AcDbObjectId> grouped;
    // The original is grouped together with its successors and taken out again once the group is
    // known.
    grouped.append(beam);
    grouped.append(beams);
    AcDbObjectId group;
    logic->GroupLiang(grouped, group);
    GroupFun::RemoveEntGroup(beam, group);
    // The links are passed on, and the flag is cleared, while the original can still be opened;
    // both must stay ahead of Erase.
    logic->UpdateDJLinks(beam, beams);
    SetNeedDelDJ(beam, 0);
    KxFun::ent::Erase(beam, true);
    AcArray<AcDbObjectId> members;
    GroupFun::GetObjsInGroup(group, members);
    // This check only reports: each member that is no longer valid brings up one message, and the
    // answer remains 1.
    for (const AcDbObjectId& m : members)
      if (!KxFun::ent::IsObjectValid(m)) UIFunction::KXMessageBox(L"错误的分组", L"", MB_OK);
  } else {
    // These types get neither a group nor a link update; their pieces are returned unjoined.
    if (opForm) result.append(created);
    KxFun::ent::Erase(beam, true);
  }
  return 1;
}

void CGenCommandSBTGLiang::AfterOP(const AcArray<AcDbObjectId>& processed) {
  CCompLogicLiang* logic = CCompLogicLiang::Instance();
  // Several processed beams can share a group, so each span is collected once and broken once.
  AcArray<AcDbObjectId> spans;
  for (const AcDbObjectId& id : processed) {
    AcDbObjectId group;
    AcArray<AcDbObjectId> members;
    if (!GroupFun::GetGroup(id, group, members)) continue;
    for (const AcDbObjectId& m : members)
      if (!spans.contains(m) && KxFun::ent::IsKindOf(m, CKxAcLiangZZ::desc())) spans.append(m);
  }
  for (const AcDbObjectId& zz : spans) {
    AcDbObjectId group;
    AcArray<AcDbObjectId> members;
    // The group is looked up anew for each span, as breaking an earlier span hands back new
    // groups.
    if (!GroupFun::GetGroup(zz, group, members)) continue;
    members.remove(zz);
    // A span alone in its group has no beams to be broken by.
    if (members.isEmpty()) continue;
    AcArray<AcDbObjectId> newGroups;
    logic->BreakZZByBG(group, zz, members, newGroups);
    for (const AcDbObjectId& g : newGroups) {
      AcArray<AcDbObjectId> chain;
      GroupFun::GetObjsInGroup(g, chain);
      AcArray<AcDbObjectId> beams;
      for (const AcDbObjectId& m : chain)
        if (!KxFun::ent::IsKindOf(m, CKxAcLiangZZ::desc())) beams.append(m);
      // The flags are renewed per new group and for its beams only, with the spans filtered out.
      logic->UpdateZLiangFlags(beams);
    }
    // Recolouring uses the member list taken before the break, without the span itself.
    ComAct::SetUnRecognisedLiangClr(members, CProjectVar::Instance()->GetRunMode());
  }
}
