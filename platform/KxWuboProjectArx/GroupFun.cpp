// Group functions over AcDbGroup and the group dictionary.
#include "KxWuboProjectArx/GroupFun.h"

#include <unordered_set>

#include "arx/db/Database.h"
#include "arx/db/Dictionary.h"
#include "arx/db/Group.h"

namespace GroupFun {

namespace {

// The group reactors of an object held open, in order.
void groupsOf(const AcDbObject* obj, AcDbObjectIdArray& out) {
  for (const AcDbObjectId& r : obj->persistentReactorIds()) {
    if (!r.isValid()) continue;
    AcDbGroup* g = nullptr;
    if (acdbOpenObject(g, r, AcDb::kForRead) == Acad::eOk) {
      out.append(r);
      g->close();
    }
  }
}

bool groupsOf(AcDbObjectId id, AcDbObjectIdArray& out) {
  AcDbObject* obj = nullptr;
  if (acdbOpenAcDbObject(obj, id, AcDb::kForRead) != Acad::eOk) return false;
  groupsOf(obj, out);
  obj->close();
  return true;
}

AcDbDatabase* orWorking(AcDbDatabase* db) { return db ? db : acdbHostApplicationServices()->workingDatabase(); }

}  // namespace

int GetGroup(AcDbObjectId id, AcDbObjectId& group, AcArray<AcDbObjectId>& members) {
  AcDbObjectId g;
  if (!GetGroup(id, g)) return 0;
  group = g;
  GetObjsInGroup(g, members);
  return 1;
}

int GetGroup(AcDbObjectId id, AcDbObjectId& group) {
  AcDbObjectIdArray groups;
  if (!groupsOf(id, groups) || groups.isEmpty()) return 0;
  group = groups.first();
  return 1;
}

int GetGroup(AcDbObjectId id, AcDbObjectIdArray& groups) {
  AcDbObjectIdArray found;
  if (!groupsOf(id, found) || found.isEmpty()) return 0;
  groups.append(found);
  return 1;
}

int GetGroup(const AcDbObject* obj, AcDbObjectId& group) {
  if (!obj) return 0;
  AcDbObjectIdArray groups;
  groupsOf(obj, groups);
  if (groups.isEmpty()) return 0;
  group = groups.first();
  return 1;
}

int GetObjsInGroup(AcDbObjectId group, AcArray<AcDbObjectId>& members) {
  AcDbGroup* g = nullptr;
  if (acdbOpenObject(g, group, AcDb::kForRead) != Acad::eOk) return 0;
  AcDbObjectIdArray ids;
  g->allEntityIds(ids);
  g->close();
  members.append(ids);
  return 1;
}

int GetGroupName(AcDbObjectId group, CString& name) {
  AcDbGroup* g = nullptr;
  if (acdbOpenObject(g, group, AcDb::kForRead) != Acad::eOk) return 0;
  name = g->name();
  g->close();
  return 1;
}

bool IsGroupId(AcDbObjectId id) {
  AcDbGroup* g = nullptr;
  if (acdbOpenObject(g, id, AcDb::kForRead) != Acad::eOk) return false;
  g->close();
  return true;
}

int GetGroupId(AcDbDatabase* db, const wchar_t* name, AcDbObjectId& group) {
  db = orWorking(db);
  if (!db || !name || !*name) return 0;
  AcDbDictionary* dict = nullptr;
  if (acdbOpenObject(dict, db->groupDictionaryId(), AcDb::kForRead) != Acad::eOk) return 0;
  AcDbObjectId id;
  Acad::ErrorStatus es = dict->getAt(name, id);
  dict->close();
  if (es != Acad::eOk) return 0;
  group = id;
  return 1;
}

bool IsGroupExist(AcDbDatabase* db, const wchar_t* name) {
  AcDbObjectId id;
  return GetGroupId(db, name, id) != 0;
}

int createGroup(AcDbDatabase* db, const AcArray<AcDbObjectId>& ids, const wchar_t* name, AcDbObjectId& group) {
  db = orWorking(db);
  if (!db || !name || !*name || IsGroupExist(db, name)) return 0;
  AcDbDictionary* dict = nullptr;
  if (acdbOpenObject(dict, db->groupDictionaryId(), AcDb::kForWrite) != Acad::eOk) return 0;
  auto* g = new AcDbGroup();
  AcDbObjectId gid;
  Acad::ErrorStatus es = dict->setAt(name, g, gid);
  dict->close();
  if (es != Acad::eOk) {
    delete g;
    return 0;
  }
  bool ok = true;
  for (const AcDbObjectId& id : ids)
    if (!g->has(id) && g->append(id) != Acad::eOk) ok = false;
  g->close();
  if (!ok) {
    // A group that could not take all its members is not left behind half made.
    RemoveGroup(gid, 0);
    return 0;
  }
  group = gid;
  return 1;
}

int createGroup(const AcArray<AcDbObjectId>& ids, const wchar_t* name, AcDbObjectId& group) {
  return createGroup(nullptr, ids, name, group);
}

int GroupObjects(const AcArray<AcDbObjectId>& ids, AcDbObjectId group) {
  AcDbGroup* g = nullptr;
  if (acdbOpenObject(g, group, AcDb::kForWrite) != Acad::eOk) return 0;
  int ok = 1;
  for (const AcDbObjectId& id : ids)
    if (!g->has(id) && g->append(id) != Acad::eOk) ok = 0;
  g->close();
  return ok;
}

int AppendObject(AcDbObjectId id, AcDbObjectId group) {
  AcArray<AcDbObjectId> one;
  one.append(id);
  return GroupObjects(one, group);
}

int RemoveEntGroup(AcDbObjectId ent, AcDbObjectId group) {
  AcDbGroup* g = nullptr;
  if (acdbOpenObject(g, group, AcDb::kForWrite) != Acad::eOk) return 0;
  Acad::ErrorStatus es = g->remove(ent);
  g->close();
  return es == Acad::eOk ? 1 : 0;
}

int RemoveGroup(AcDbObjectId group, int eraseMembers) {
  AcDbGroup* g = nullptr;
  if (acdbOpenObject(g, group, AcDb::kForWrite) != Acad::eOk) return 0;
  AcDbObjectIdArray members;
  g->allEntityIds(members);
  g->clear();
  Acad::ErrorStatus es = g->erase();
  g->close();
  if (eraseMembers) {
    for (const AcDbObjectId& m : members) {
      AcDbObject* obj = nullptr;
      if (acdbOpenAcDbObject(obj, m, AcDb::kForWrite) == Acad::eOk) {
        obj->erase();
        obj->close();
      }
    }
  }
  return es == Acad::eOk ? 1 : 0;
}

void SortObjects(const AcArray<AcDbObjectId>& ids, AcArray<AcDbObjectId>& ungrouped, AcArray<AcDbObjectId>& groups) {
  // The groups met so far (those in groups already count as met), for a lookup that does not
  // walk the list.
  std::unordered_set<AcDbObjectId> met(groups.begin(), groups.end());
  for (const AcDbObjectId& id : ids) {
    AcDbObjectId g;
    if (GetGroup(id, g)) {
      if (met.insert(g).second) groups.append(g);
    } else {
      ungrouped.append(id);
    }
  }
}

}  // namespace GroupFun
