// The ordinary-beam operation's fix-up after a floor copy: beam groups and span entities of
// the copied beams are rebuilt in the destination.
#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/KxAcLiangZZ.h"
#include "KxArxBase/GUtilDb.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxFunEnt.h"
#include "KxLogicKernel/YvPubFun.h"
#include "KxWuboProjectArx/GroupFun.h"
#include "arx/db/IdMapping.h"
#include "kernel/PTLiangOpBase.h"
#include "logic/CompLogicLiang.h"
#include "mfc/CString.h"

namespace {

// The databases of the copy: the map's own, else those of its first cloned pair.
void databasesOf(const AcDbIdMapping& mapping, AcDbDatabase*& orig, AcDbDatabase*& dest) {
  mapping.origDb(orig);
  mapping.destDb(dest);
  if (orig && dest) return;
  AcDbIdMappingIter it(mapping);
  for (it.start(); !it.done(); it.next()) {
    AcDbIdPair pair;
    if (!it.getMap(pair) || !pair.isCloned()) continue;
    if (!orig) orig = pair.key().database();
    if (!dest) dest = pair.value().database();
    return;
  }
}

}  // namespace

int CPTLiangOpBase::AfterCopyFloorImp(const AcDbIdMapping& mapping) {
  AcDbDatabase *origDb = nullptr, *destDb = nullptr;
  databasesOf(mapping, origDb, destDb);
  if (!origDb || !destDb) return 0;
  if (CGUtilDb::GetRecordOwnerId(destDb).isNull()) return 0;

  AcArray<AcRxClass*> classes;
  classes.append(CKxAcLiang::desc());
  classes.append(CKxAcLiangZZ::desc());
  AcArray<AcDbObjectId> sources, clones;
  YvPubFun::GetIdsCreateInCloneMap(mapping, classes, sources, clones);

  for (const AcDbObjectId& clone : clones) {
    TKxAcDbOpenAcTion<CKxAcLiang> beam(clone, AcDb::kForWrite, __FILE__, __LINE__);
    if (beam) beam->SetLiangBanZS(0);
  }

  AcArray<AcDbObjectId> ungrouped, groups;
  GroupFun::SortObjects(sources, ungrouped, groups);
  CCompLogicLiang* logic = CCompLogicLiang::Instance();
  bool allNamed = true;
  for (const AcDbObjectId& g : groups) {
    AcArray<AcDbObjectId> srcMembers;
    if (!GroupFun::GetObjsInGroup(g, srcMembers) || srcMembers.isEmpty()) continue;
    AcArray<AcDbObjectId> members;
    AcDbObjectId span;
    bool spanCloned = false;
    for (const AcDbObjectId& m : srcMembers) {
      const bool isSpan = KxFun::ent::IsKindOf(m, CKxAcLiangZZ::desc()) != 0;
      if (isSpan) span = m;
      int at = -1;
      if (!sources.find(m, at)) continue;
      members.append(clones[at]);
      if (isSpan) spanCloned = true;
    }
    if (!span.isNull() && !spanCloned) {
      AcArray<AcDbObjectId> one, copies;
      one.append(span);
      KxFun::ent::WBlockCloneObjs(origDb, one, destDb, copies);
      YvPubFun::RemoveObjsNotClass(copies, CKxAcLiangZZ::desc());
      members.append(copies);
    }
    if (members.isEmpty()) continue;
    CString name;
    // A group whose name cannot be made ("分组溢出!" was shown) stays ungrouped; the others are
    // still made, so one crowded name does not leave every later multi-span beam without its group.
    if (!logic->CreateGroupName(destDb, members.first(), name)) {
      allNamed = false;
      continue;
    }
    AcDbObjectId made;
    GroupFun::createGroup(destDb, members, name, made);
  }
  logic->PurgeZZGroups(destDb);
  return allNamed ? 1 : 0;
}
