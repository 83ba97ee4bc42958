// A small drawing for the tests of the base libraries: a database made current (document and
// working database) for the life of the fixture, with helpers to append entities.
#pragma once
#include "arx/db/BlockTable.h"
#include "arx/db/Database.h"
#include "arx/db/Entity.h"
#include "arx/doc/DocManager.h"

struct KxTestDrawing {
  AcDbDatabase db;
  KxTestDrawing() { acDocManager->setCurrentDatabase(&db); }
  ~KxTestDrawing() {
    acDocManager->setCurrentDatabase(nullptr);
    acDocManager->closeDocument(&db);
  }
  KxTestDrawing(const KxTestDrawing&) = delete;
  KxTestDrawing& operator=(const KxTestDrawing&) = delete;

  // Appends and closes the entity; the drawing owns it.
  AcDbObjectId add(AcDbEntity* ent) {
    AcDbBlockTableRecord* ms = nullptr;
    acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite);
    AcDbObjectId id;
    ms->appendAcDbEntity(id, ent);
    ms->close();
    ent->close();
    return id;
  }
};
