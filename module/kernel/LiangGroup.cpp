// The beam-group lookup for sibling modules.
#include "kernel/LiangGroup.h"

#include "KxWuboProjectArx/GroupFun.h"
#include "arx/db/Group.h"
#include "arx/db/Object.h"
#include "mfc/CString.h"

// Finds the group an entity belongs to by walking the persistent reactors stored on it and testing
// the names of the groups among them. The list lookup does the walk, the single-group lookup
// chooses from its list, and the member lookup builds on that choice. The lookup taking an open
// object walks the reactors itself and has no fallback to GroupFun.
CLiangGroup* CLiangGroup::m_pInstance = nullptr;

namespace {
const wchar_t* const kBeamGroupPrefix = L"WUBO_LIANG_";

bool isBeamGroupName(const AcDbGroup* group) {
  const ACHAR* name = group->name();
  return name && CString(name).Find(kBeamGroupPrefix) >= 0;
}

// The persistent reactors of an object held open, copied before anything else is opened.
AcDbObjectIdArray persistentReactors(const AcDbObject* object) {
  AcDbObjectIdArray out;
  const AcDbVoidPtrArray* reactors = const_cast<AcDbObject*>(object)->reactors();
  if (!reactors) return out;
  // The reactor list mixes transient pointers with tagged object ids; only the tagged entries may
  // be turned into ids.
  for (int i = 0; i < reactors->length(); ++i)
    if (acdbIsPersistentReactor(reactors->at(i))) out.append(acdbPersistentReactorObjectId(reactors->at(i)));
  return out;
}
}  // namespace

CLiangGroup* CLiangGroup::Instance() {
  if (!m_pInstance) m_pInstance = new CLiangGroup();
  return m_pInstance;
}

bool CLiangGroup::Exists() { return m_pInstance != nullptr; }

void CLiangGroup::Release() {
  delete m_pInstance;
  // Clearing the pointer makes Exists answer false and lets a later Instance build a new object
  // instead of returning the deleted one.
  m_pInstance = nullptr;
}

int CLiangGroup::GetGroup(AcDbObjectId id, AcDbObjectIdArray& groups) {
  AcDbObject* ent = nullptr;
  if (acdbOpenAcDbObject(ent, id, AcDb::kForRead) != Acad::eOk) return 0;
  const bool hasReactors = ent->reactors() != nullptr;
  AcDbObjectIdArray reactors = persistentReactors(ent);
  ent->close();
  if (!hasReactors) return 0;

  bool appended = false;
  for (const AcDbObjectId& r : reactors) {
    AcDbGroup* group = nullptr;
    if (acdbOpenObject(group, r, AcDb::kForRead) != Acad::eOk) continue;
    if (isBeamGroupName(group)) {
      groups.append(r);
      appended = true;
    }
    group->close();
  }
  if (!appended) GroupFun::GetGroup(id, groups);
  return groups.isEmpty() ? 0 : 1;
}

int CLiangGroup::GetGroup(AcDbObjectId id, AcDbObjectId& group) {
  AcDbObjectIdArray groups;
  if (!GetGroup(id, groups)) return 0;
  for (const AcDbObjectId& g : groups) {
    CString name;
    // Names are tested again because the list may come from the GroupFun fallback.
    if (GroupFun::GetGroupName(g, name) && name.Find(kBeamGroupPrefix) >= 0) {
      group = g;
      return 1;
    }
  }
  // The list is not empty here, since the lookup above returned 1, so first() has an element.
  group = groups.first();
  return 1;
}

int CLiangGroup::GetGroup(AcDbObjectId id, AcDbObjectId& group, AcDbObjectIdArray& members) {
  if (!GetGroup(id, group)) return 0;
  GroupFun::GetObjsInGroup(group, members);
  return 1;
}

int CLiangGroup::GetGroup(const AcDbObject* object, AcDbObjectId& group) {
  if (!object || !const_cast<AcDbObject*>(object)->reactors()) return 0;
  for (const AcDbObjectId& r : persistentReactors(object)) {
    AcDbGroup* g = nullptr;
    if (acdbOpenObject(g, r, AcDb::kForRead) != Acad::eOk) continue;
    // Set before the name is tested: with reactors on group A, then beam group B, it holds A, then
    // B.
    group = r;
    const bool beam = isBeamGroupName(g);
    g->close();
    if (beam) return 1;
  }
  return 0;
}
