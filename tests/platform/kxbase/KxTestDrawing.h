// A small drawing for the tests of the base libraries: a database made current (document and
// working database) for the life of the fixture, with helpers to append entities.
#pragma once
#include "testkit/TestKit.h"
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
    return testkit::appendToModelSpace(db, ent);
  }
};
