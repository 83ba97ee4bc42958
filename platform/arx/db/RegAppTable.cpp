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
  // A name registered already (erased records included, as ensureRegApp finds them) is the
  // usual case: answered from the table without a copy of the name.
  AcDbDatabase::Impl& impl = db->impl();
  AcDbObjectId id;
  if (auto* table = impl.objectAs<AcDbRegAppTable>(impl.regAppTable); table && table->getAt(name, id, true) == Acad::eOk) return Acad::eOk;
  return impl.ensureRegApp(name).isNull() ? Acad::eInvalidInput : Acad::eOk;
}
