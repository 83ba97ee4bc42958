// The registered-application table: the names under which extension data is stored. An
// application's name must be here before an object takes extension data under it.
#pragma once
#include "arx/db/SymbolTable.h"

class AcDbDatabase;

class AcDbRegAppTableRecord : public AcDbSymbolTableRecord {
  ACRX_DECLARE_MEMBERS(AcDbRegAppTableRecord)
};

class AcDbRegAppTable : public AcDbSymbolTable {
  ACRX_DECLARE_MEMBERS(AcDbRegAppTable)
 public:
  using AcDbSymbolTable::getAt;
  Acad::ErrorStatus getAt(const ACHAR* name, AcDbRegAppTableRecord*& record, AcDb::OpenMode mode, bool openErased = false) const;

 protected:
  AcRxClass* recordClass() const override { return AcDbRegAppTableRecord::desc(); }
};

// Registers an application name in the database's table; eOk also when it is there already
// (eNoDatabase for a null database, eInvalidInput for an empty name). Works whatever the open
// state of the table.
Acad::ErrorStatus acdbRegApp(AcDbDatabase* db, const ACHAR* name);
