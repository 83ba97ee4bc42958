// The beam-group lookup for sibling modules.
#include "kernel/LiangGroup.h"

#include "KxWuboProjectArx/GroupFun.h"
#include "arx/db/Group.h"
#include "arx/db/Object.h"
#include "mfc/CString.h"

namespace {
CLiangGroup* g_group = nullptr;
const wchar_t* const kBeamGroupPrefix = L"WUBO_LIANG_";

bool isBeamGroup(AcDbObjectId group) {
  CString name;
  return GroupFun::GetGroupName(group, name) && name.Find(kBeamGroupPrefix) >= 0;
}
}  // namespace

CLiangGroup* CLiangGroup::Instance() {
  if (!g_group) g_group = new CLiangGroup();
  return g_group;
}

bool CLiangGroup::Exists() { return g_group != nullptr; }

void CLiangGroup::Release() {
  delete g_group;
  g_group = nullptr;
}

int CLiangGroup::GetGroup(AcDbObjectId entity, AcDbObjectId& group, AcArray<AcDbObjectId>& members) {
  AcDbObject* ent = nullptr;
  if (acdbOpenAcDbObject(ent, entity, AcDb::kForRead) != Acad::eOk) return 0;
  AcDbObjectIdArray groups;
  bool walkEnded = true;
  for (const AcDbObjectId& reactor : ent->persistentReactorIds()) {
    AcDbObject* obj = nullptr;
    if (acdbOpenAcDbObject(obj, reactor, AcDb::kForRead) != Acad::eOk) {
      walkEnded = false;
      break;
    }
    if (AcDbGroup::cast(obj)) groups.append(reactor);
    obj->close();
  }
  ent->close();

  if (walkEnded) {
    bool found = false;
    for (const AcDbObjectId& g : groups) found = found || isBeamGroup(g);
    if (!found) {
      groups.removeAll();
      GroupFun::GetGroup(entity, groups);
    }
  }
  if (groups.isEmpty()) return 0;

  AcDbObjectId chosen = groups.first();
  for (const AcDbObjectId& g : groups)
    if (isBeamGroup(g)) {
      chosen = g;
      break;
    }
  group = chosen;
  GroupFun::GetObjsInGroup(chosen, members);
  return 1;
}
