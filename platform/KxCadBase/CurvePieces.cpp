// Appending the pieces of broken and exploded curves.
#include "KxCadBase/CurvePieces.h"

#include "arx/db/BlockTable.h"
#include "arx/db/Database.h"
#include "arx/db/Entity.h"

namespace kxpieces {

// Takes ownership of piece, so a caller must not use the pointer afterwards.
void Append(AcDbDatabase* db, AcDbEntity* piece, AcArray<AcDbObjectId>& out) {
  AcDbBlockTableRecord* ms = nullptr;
  if (!db || acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForWrite) != Acad::eOk) {
    delete piece;
    return;
  }
  piece->setDatabaseDefaults(db);
  AcDbObjectId id;
  const Acad::ErrorStatus es = ms->appendAcDbEntity(id, piece);
  // The record is closed before the result is looked at, so neither outcome leaves model space
  // open for write.
  ms->close();
  if (es != Acad::eOk) {
    delete piece;
    return;
  }
  piece->close();
  out.append(id);
}

}  // namespace kxpieces
