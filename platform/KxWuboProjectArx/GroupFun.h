// Group functions over the database's groups: the groups an object belongs to, their names and
// members, creating, filling and removing groups. An object's groups are found through its
// persistent reactors (a group is a reactor of each member), in the order they were joined;
// members come in the group's order, erased ones left out.
#pragma once
#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"
#include "mfc/CString.h"

class AcDbDatabase;
class AcDbObject;

namespace GroupFun {

// The first group of the object, with its members appended; 0 when it is in none (or cannot be
// opened), the outputs then untouched.
int GetGroup(AcDbObjectId id, AcDbObjectId& group, AcArray<AcDbObjectId>& members);
int GetGroup(AcDbObjectId id, AcDbObjectId& group);
// Every group of the object, appended; 0 when none.
int GetGroup(AcDbObjectId id, AcDbObjectIdArray& groups);
// The first group of an object the caller holds open.
int GetGroup(const AcDbObject* obj, AcDbObjectId& group);

// The group's members (not erased), appended; 0 when the id is no group.
int GetObjsInGroup(AcDbObjectId group, AcArray<AcDbObjectId>& members);
int GetGroupName(AcDbObjectId group, CString& name);
bool IsGroupId(AcDbObjectId id);
bool IsGroupExist(AcDbDatabase* db, const wchar_t* name);
int GetGroupId(AcDbDatabase* db, const wchar_t* name, AcDbObjectId& group);

// A new group of that name in the group dictionary holding the ids; 0 when the name is taken
// or empty or an id cannot join. The working database when db is null.
int createGroup(AcDbDatabase* db, const AcArray<AcDbObjectId>& ids, const wchar_t* name, AcDbObjectId& group);
int createGroup(const AcArray<AcDbObjectId>& ids, const wchar_t* name, AcDbObjectId& group);
// Adds the ids (those already in it are passed over); 0 when the group cannot be opened.
int GroupObjects(const AcArray<AcDbObjectId>& ids, AcDbObjectId group);
int AppendObject(AcDbObjectId id, AcDbObjectId group);
// Takes one object out of the group; 0 when it was not in it.
int RemoveEntGroup(AcDbObjectId ent, AcDbObjectId group);
// Erases the group: eraseMembers 0 keeps the members, 1 erases them as well.
int RemoveGroup(AcDbObjectId group, int eraseMembers);
// Splits ids into those in no group and the distinct groups holding the others (first-seen order).
void SortObjects(const AcArray<AcDbObjectId>& ids, AcArray<AcDbObjectId>& ungrouped, AcArray<AcDbObjectId>& groups);

}  // namespace GroupFun
