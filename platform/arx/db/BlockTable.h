// The block table and its records. Model space ("*Model_Space") is the record that holds the
// drawing's entities, in the order they were appended; its iterator walks them in that order.
#pragma once
#include <vector>

#include "arx/db/SymbolTable.h"

class AcDbEntity;
class AcDbBlockTableRecord;

// Walks the entities of a block table record in insertion order, skipping erased ones unless
// asked. Entities appended while walking are reached; the caller deletes the iterator.
class AcDbBlockTableRecordIterator {
 public:
  explicit AcDbBlockTableRecordIterator(const AcDbBlockTableRecord* record, bool atBeginning = true, bool skipDeleted = true);
  void start(bool atBeginning = true, bool skipDeleted = true);
  bool done() const;
  void step(bool forward = true, bool skipDeleted = true);
  Acad::ErrorStatus getEntityId(AcDbObjectId& id) const;
  Acad::ErrorStatus getEntity(AcDbEntity*& entity, AcDb::OpenMode mode, bool openErased = false) const;
  // Moves to the entity; eKeyNotFound (position unchanged) when the record does not hold it.
  Acad::ErrorStatus seek(AcDbObjectId id);

 private:
  void skip(bool forward);
  const AcDbBlockTableRecord* record_;
  int pos_ = 0;
  bool skipDeleted_ = true;
};

class AcDbBlockTableRecord : public AcDbSymbolTableRecord {
  ACRX_DECLARE_MEMBERS(AcDbBlockTableRecord)
 public:
  // Appends an entity that is in no database: the record must be open for write
  // (eNotOpenForWrite) and resident (eNoDatabase). The entity gets a handle, this record as its
  // owner, its layer in the layer table and, in model space, its box in the spatial index; it is
  // left open for write and the caller closes it.
  Acad::ErrorStatus appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity);
  Acad::ErrorStatus appendAcDbEntity(AcDbEntity* entity);
  Acad::ErrorStatus newIterator(AcDbBlockTableRecordIterator*& it, bool atBeginning = true, bool skipDeleted = true) const;
  // The entity ids in insertion order, erased ones included.
  const std::vector<AcDbObjectId>& entityIds() const { return entities_; }

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  void translateIds(const AcDbIdMapping& map) override;

 private:
  friend struct AcDbDatabaseAccess;
  // Appends without the open checks (deep clone, the database's own use).
  Acad::ErrorStatus appendEntity(AcDbObjectId& id, AcDbEntity* entity);
  std::vector<AcDbObjectId> entities_;
};

class AcDbBlockTable : public AcDbSymbolTable {
  ACRX_DECLARE_MEMBERS(AcDbBlockTable)
 public:
  using AcDbSymbolTable::getAt;
  Acad::ErrorStatus getAt(const ACHAR* name, AcDbBlockTableRecord*& record, AcDb::OpenMode mode, bool openErased = false) const;

 protected:
  AcRxClass* recordClass() const override { return AcDbBlockTableRecord::desc(); }
};
