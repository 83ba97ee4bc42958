// Script helpers for tests.
#include "testkit/TestKit.h"

#include "arx/db/BlockTable.h"
#include "arx/db/Database.h"
#include "arx/db/Entity.h"
#include "arx/db/LayerTable.h"
#include "script/InputQueue.h"
#include "script/Transcript.h"

namespace testkit {

// Clears and resets before feeding, so input left over from an earlier script cannot run ahead of
// this text.
void startScript(const std::string& text) {
  script::Transcript::instance().clear();
  script::InputQueue::instance().reset();
  script::InputQueue::instance().feed(text);
}

void indexAll(AcDbDatabase& db) {
  // Any query brings the index in line first; a point far off finds nothing.
  db.queryBox(AcDbExtents(AcGePoint3d(-1e12, -1e12, 0), AcGePoint3d(-1e12, -1e12, 0)));
}

// Takes over the entity in every case: the caller must not use or delete the pointer afterwards.
AcDbObjectId appendToModelSpace(AcDbDatabase& db, AcDbEntity* entity) {
  AcDbBlockTableRecord* ms = nullptr;
  AcDbObjectId id;
  if (acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite) != Acad::eOk) {
    delete entity;
    return id;
  }
  Acad::ErrorStatus es = ms->appendAcDbEntity(id, entity);
  // Closed before the status is looked at, so a refused entity does not leave model space open for
  // write.
  ms->close();
  if (es != Acad::eOk) {
    delete entity;
    return AcDbObjectId();
  }
  // Once appended, the entity belongs to the database, so it is closed here and not deleted.
  entity->close();
  return id;
}

void colourLayer(AcDbDatabase& db, const wchar_t* name, int colour) {
  AcDbLayerTable* table = nullptr;
  if (acdbOpenObject(table, db.layerTableId(), AcDb::kForRead) != Acad::eOk) return;
  AcDbLayerTableRecord* rec = nullptr;
  // Only the record is opened for write; read access to the table is enough to reach it.
  if (table->getAt(name, rec, AcDb::kForWrite) == Acad::eOk) {
    rec->setColorIndex(static_cast<Adesk::UInt16>(colour));
    rec->close();
  }
  table->close();
}

}  // namespace testkit
