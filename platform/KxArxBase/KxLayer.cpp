// Layer functions of the drawing library.
#include "KxArxBase/KxLayer.h"

#include "arx/db/Database.h"
#include "arx/db/Entity.h"
#include "arx/db/LayerTable.h"

namespace KxLayer {

int EnsureLayer(AcDbDatabase* db, const wchar_t* layer, int colour, AcDbObjectId& id) {
  if (!db || !layer || !*layer) return 0;
  AcDbLayerTable* table = nullptr;
  if (acdbOpenObject(table, db->layerTableId(), AcDb::kForRead) != Acad::eOk) return 0;
  AcDbObjectId found;
  if (table->getAt(layer, found) == Acad::eOk) {
    table->close();
    id = found;
    return 1;
  }
  if (colour < 1 || colour > 255 || table->upgradeOpen() != Acad::eOk) {
    table->close();
    return 0;
  }
  auto* record = new AcDbLayerTableRecord;
  record->setName(layer);
  record->setColorIndex(static_cast<Adesk::UInt16>(colour));
  Acad::ErrorStatus es = table->add(found, record);
  table->close();
  if (es != Acad::eOk) {
    delete record;
    return 0;
  }
  record->close();
  id = found;
  return 1;
}

int SetLayer(AcDbEntity* ent, const wchar_t* layer, int colour) {
  if (!ent || !layer || !*layer || colour < 0 || colour > 256) return 0;
  AcDbDatabase* db = ent->database() ? ent->database() : acdbHostApplicationServices()->workingDatabase();
  AcDbObjectId id;
  // A colour that cannot colour a layer (by block, by layer) still names the entity's colour;
  // the layer is then made with the default colour.
  EnsureLayer(db, layer, colour >= 1 && colour <= 255 ? colour : 7, id);
  if (ent->setLayer(layer) != Acad::eOk) return 0;
  if (ent->setColorIndex(static_cast<Adesk::UInt16>(colour)) != Acad::eOk) return 0;
  return 1;
}

}  // namespace KxLayer
