// Highlight for the life of a scope.
#include "KxWuboProjectArx/HighLightManager.h"

#include "arx/db/Entity.h"

namespace {

bool setHighlight(AcDbObjectId id, bool on) {
  AcDbEntity* e = nullptr;
  if (id.isNull() || acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) return false;
  if (on) e->highlight();
  else e->unhighlight();
  e->close();
  return true;
}

}  // namespace

CHighLightManager::CHighLightManager(const AcArray<AcDbObjectId>& ids) { Append(ids); }
CHighLightManager::CHighLightManager(AcDbObjectId id) { Append(id); }

CHighLightManager::~CHighLightManager() {
  for (const AcDbObjectId& id : ids_) setHighlight(id, false);
}

void CHighLightManager::Append(const AcArray<AcDbObjectId>& ids) {
  for (const AcDbObjectId& id : ids) Append(id);
}

void CHighLightManager::Append(AcDbObjectId id) {
  if (seen_.count(id) || !setHighlight(id, true)) return;
  seen_.insert(id);
  ids_.push_back(id);
}
