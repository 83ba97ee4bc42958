// The registered-application table and the registration helper.
#include "arx/db/RegAppTable.h"

#include "arx/db/DatabaseImpl.h"

ACRX_DEFINE_CREATABLE(AcDbRegAppTableRecord, AcDbSymbolTableRecord, L"APPID")
ACRX_DEFINE_CREATABLE(AcDbRegAppTable, AcDbSymbolTable, L"APPID_TABLE")

Acad::ErrorStatus AcDbRegAppTable::getAt(const ACHAR* name, AcDbRegAppTableRecord*& record, AcDb::OpenMode mode, bool openErased) const {
  record = nullptr;
  AcDbObjectId id;
  Acad::ErrorStatus es = AcDbSymbolTable::getAt(name, id, openErased);
  if (es != Acad::eOk) return es;
  return acdbOpenObject(record, id, mode, openErased);
}

Acad::ErrorStatus acdbRegApp(AcDbDatabase* db, const ACHAR* name) {
  if (!db) return Acad::eNoDatabase;
  if (!name || !*name) return Acad::eInvalidInput;
  return db->impl().ensureRegApp(name).isNull() ? Acad::eInvalidInput : Acad::eOk;
}
