// Temporary entities erased at the end of a scope.
#include "KxWuboProjectArx/EraseEnt.h"

#include "arx/db/Object.h"

CEraseEnt::CEraseEnt(const AcArray<AcDbObjectId>& ids) { Append(ids); }
CEraseEnt::CEraseEnt(AcDbObjectId id) { Append(id); }
CEraseEnt::~CEraseEnt() { EraseAll(); }

void CEraseEnt::Append(const AcArray<AcDbObjectId>& ids) {
  for (const AcDbObjectId& id : ids) ids_.push_back(id);
}

int CEraseEnt::EraseAll() {
  int n = 0;
  for (const AcDbObjectId& id : ids_) {
    AcDbObject* obj = nullptr;
    // An id that is already erased does not open without openErased, so it is passed over.
    if (id.isNull() || acdbOpenObject(obj, id, AcDb::kForWrite) != Acad::eOk) continue;
    if (obj->erase() == Acad::eOk) ++n;
    obj->close();
  }
  ids_.clear();
  return n;
}
