// Layers hidden for the life of a scope.
#include "KxLogicKernel/KxLayerManager.h"

#include <algorithm>

#include "arx/db/Database.h"
#include "arx/db/LayerTable.h"

namespace {

// Sets a layer's off flag; the previous flag through wasOff. False when there is no such layer.
bool setLayerOff(AcDbDatabase* db, const wchar_t* name, bool off, bool* wasOff) {
  if (!db || !name) return false;
  AcDbLayerTable* table = nullptr;
  if (acdbOpenObject(table, db->layerTableId(), AcDb::kForRead) != Acad::eOk) return false;
  AcDbLayerTableRecord* rec = nullptr;
  Acad::ErrorStatus es = table->getAt(name, rec, AcDb::kForWrite);
  table->close();
  if (es != Acad::eOk) return false;
  if (wasOff) *wasOff = rec->isOff();
  rec->setIsOff(off);
  rec->close();
  return true;
}

}  // namespace

CKxLayerManager::CKxLayerManager(AcDbDatabase* db) : db_(db ? db : acdbHostApplicationServices()->workingDatabase()) {}

CKxLayerManager::~CKxLayerManager() {
  for (auto it = hidden_.rbegin(); it != hidden_.rend(); ++it) setLayerOff(db_, it->c_str(), false, nullptr);
}

int CKxLayerManager::HideLayerOnly(const wchar_t* layer) {
  bool wasOff = false;
  if (!setLayerOff(db_, layer, true, &wasOff)) return 0;
  if (!wasOff && std::find(hidden_.begin(), hidden_.end(), layer) == hidden_.end()) hidden_.emplace_back(layer);
  return 1;
}
