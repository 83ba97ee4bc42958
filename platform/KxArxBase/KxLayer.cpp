// Layer functions of the drawing library.
#include "KxArxBase/KxLayer.h"

#include <cwctype>
#include <memory>
#include <string>

#include "KxArxBase/GUtilDb.h"
#include "arx/db/BlockTable.h"
#include "arx/db/Database.h"
#include "arx/db/Entity.h"
#include "arx/db/LayerTable.h"

namespace KxLayer {

// Finds or makes layers, puts entities on them, and switches or queries layers by name. Name
// lookups on the working drawing go through openLayer, which returns an open record that its
// caller must close. SetLayer calls EnsureLayer first, so that the layer can exist before the
// entity refers to it. Table and record pointers are closed on each path that opened them.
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
  // The colour is tested only once the layer is known to be missing, so an existing layer is found
  // even with colour 0 or 300. The table is upgraded to write just for the add; a plain lookup
  // needs only the read open.
  if (colour < 1 || colour > 255 || table->upgradeOpen() != Acad::eOk) {
    table->close();
    return 0;
  }
  auto* record = new AcDbLayerTableRecord;
  record->setName(layer);
  record->setColorIndex(static_cast<Adesk::UInt16>(colour));
  Acad::ErrorStatus es = table->add(found, record);
  table->close();
  // The database owns the record only after a successful add: a refused record must be deleted
  // here, an added one closed instead.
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
  // An entity not yet added to a drawing has no database of its own.
  AcDbDatabase* db = ent->database() ? ent->database() : acdbHostApplicationServices()->workingDatabase();
  AcDbObjectId id;
  // A colour that cannot colour a layer (by block, by layer) still names the entity's colour;
  // the layer is then made with the default colour.
  EnsureLayer(db, layer, colour >= 1 && colour <= 255 ? colour : 7, id);
  if (ent->setLayer(layer) != Acad::eOk) return 0;
  if (ent->setColorIndex(static_cast<Adesk::UInt16>(colour)) != Acad::eOk) return 0;
  return 1;
}

namespace {

// The layer record of the working drawing, open in the mode; null when there is none.
AcDbLayerTableRecord* openLayer(const wchar_t* layer, AcDb::OpenMode mode) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db || !layer || !*layer) return nullptr;
  AcDbLayerTable* table = nullptr;
  if (acdbOpenObject(table, db->layerTableId(), AcDb::kForRead) != Acad::eOk) return nullptr;
  AcDbLayerTableRecord* record = nullptr;
  const Acad::ErrorStatus es = table->getAt(layer, record, mode);
  // Closed before the status is looked at, so that success and failure both release the table; the
  // record stays open for the caller.
  table->close();
  return es == Acad::eOk ? record : nullptr;
}

// Compares without regard to case, one character at a time. The length test comes first so that
// index i is valid in both strings.
bool sameName(const std::wstring& a, const wchar_t* b) {
  const std::wstring bb = b;
  if (a.size() != bb.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::towlower(a[i]) != std::towlower(bb[i])) return false;
  return true;
}

}  // namespace

int HideLayer(const wchar_t* layer, int hide) {
  AcDbLayerTableRecord* record = openLayer(layer, AcDb::kForWrite);
  if (!record) return 0;
  const Acad::ErrorStatus es = record->setIsOff(hide != 0);
  record->close();
  return es == Acad::eOk ? 1 : 0;
}

int HasLayer(const wchar_t* layer) {
  AcDbLayerTableRecord* record = openLayer(layer, AcDb::kForRead);
  if (!record) return 0;
  record->close();
  return 1;
}

int IsLayerHide(const wchar_t* layer) {
  AcDbLayerTableRecord* record = openLayer(layer, AcDb::kForRead);
  if (!record) return 0;
  // HideLayer changes only the off flag, so a frozen layer still answers 1 here after
  // HideLayer(layer, 0).
  const bool hidden = record->isOff() || record->isFrozen();
  record->close();
  return hidden ? 1 : 0;
}

int GetObjectsOnLayer(const wchar_t* layer, AcArray<AcDbObjectId>& out) {
  if (!layer) return 0;
  std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator());
  if (!it) return 0;
  int n = 0;
  for (; !it->done(); it->step()) {
    AcDbEntity* ent = nullptr;
    // An entity that cannot be opened is skipped and not counted.
    if (it->getEntity(ent, AcDb::kForRead) != Acad::eOk) continue;
    const bool on = sameName(ent->layer(), layer);
    // The id is taken while the entity is open, since the pointer must not be used after close.
    const AcDbObjectId id = ent->objectId();
    ent->close();
    if (on) {
      out.append(id);
      ++n;
    }
  }
  return n;
}

}  // namespace KxLayer
