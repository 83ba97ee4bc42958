// The component selector over the editor's interactive selection.
#include "KxLogicKernel/GjSelBase.h"

#include "KxLogicKernel/GjOp.h"
#include "KxLogicKernel/YvPubFun.h"
#include "KxWuboProjectArx/GroupFun.h"
#include "arx/Acad.h"
#include "arx/db/Database.h"
#include "arx/db/Entity.h"
#include "arx/db/Object.h"
#include "arx/ed/Selection.h"

// Admits judges each entity twice: while the editor picks and again in Select's loop, which adds
// the rules that depend on order (duplicates, one component, group members). GetAllGjByFilter puts
// the whole working drawing through the same test. An empty list of classes, operations or types
// sets no condition.
void CGjSelBase::SetGjOp(CGjOp* op) {
  ops_.setLogicalLength(0);
  if (op) ops_.append(op);
}

void CGjSelBase::SetClassForbade(AcRxClass* cls) {
  if (cls) forbidden_.append(cls);
}

bool CGjSelBase::Admits(const AcDbObjectId& id) const {
  // The class test needs the object open, so it is closed before either outcome; an id that cannot
  // be opened is refused.
  if (!forbidden_.isEmpty()) {
    AcDbObject* obj = nullptr;
    if (acdbOpenObject(obj, id, AcDb::kForRead) != Acad::eOk) return false;
    bool refused = false;
    for (AcRxClass* cls : forbidden_) refused = refused || obj->isKindOf(cls);
    obj->close();
    if (refused) return false;
  }
  if (!ops_.isEmpty() && !YvPubFun::GetGJOpSuitable(id, ops_)) return false;
  if (!types_.isEmpty()) {
    int type = 0;
    YvPubFun::GetComTypeFromObjId(id, type);
    if (!types_.contains(type)) return false;
  }
  return true;
}

int CGjSelBase::Select(bool single) {
  AcDbObjectIdArray picked;
  const aced::PickAccept admits = [this](const AcDbObjectId& id) { return Admits(id); };
  const int rc = aced::getSelection(prompt_.IsEmpty() ? nullptr : prompt_.GetString(), picked, admits, single);
  // Esc returns before the clearing below, so the previous selection survives it; any other ending
  // replaces or empties it.
  if (rc == RTCAN) return RTCAN;
  selected_.setLogicalLength(0);
  if (rc != RTNORM) return RTNONE;
  bool haveCom = false;
  int firstCom = -1;
  for (INT_PTR i = 0; i < picked.length(); ++i) {
    const AcDbObjectId id = picked[i];
    // Group members inserted below have not passed the editor's filter, hence the second Admits.
    if (selected_.contains(id) || !Admits(id)) continue;
    if (oneGj_) {
      int comId = -1;
      YvPubFun::GetComIdFromObjId(id, comId);
      // A flag of its own marks the first component, because -1 is also what comId keeps when the
      // lookup sets nothing.
      if (!haveCom) {
        haveCom = true;
        firstCom = comId;
      } else if (comId != firstCom) {
        continue;
      }
    }
    selected_.append(id);
    AcDbObjectId group;
    AcArray<AcDbObjectId> members;
    if (groupSel_ && GroupFun::GetGroup(id, group, members)) {
      // The members join the picked ones, under the same rules, right after the member picked.
      AcDbObjectIdArray rest;
      for (const AcDbObjectId& m : members)
        if (m != id && !picked.contains(m)) rest.append(m);
      // With picked A, B and A's group A, C, D the list becomes A, C, D, B, and the loop reaches C
      // and D next.
      for (int k = 0; k < rest.length(); ++k) picked.insertAt(static_cast<int>(i) + 1 + k, rest[k]);
      if (single) {
        // Cuts off everything after the group, then clears single so that the loop visits the
        // members instead of stopping.
        picked.setLogicalLength(static_cast<int>(i) + 1 + rest.length());
        single = false;
      }
    }
    if (single) break;
  }
  return selected_.isEmpty() ? RTNONE : RTNORM;
}

int CGjSelBase::DoUserMultiSel() { return Select(false); }

int CGjSelBase::DoUserSingleSel(int) { return Select(true); }

int CGjSelBase::GetAllGjByFilter(AcArray<AcDbObjectId>& out) const {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return 0;
  AcArray<AcDbObjectId> all;
  YvPubFun::GetObjsOfKey(db, AcDbEntity::desc(), all);
  for (int i = 0; i < all.length(); ++i)
    if (Admits(all[i])) out.append(all[i]);
  return 1;
}
