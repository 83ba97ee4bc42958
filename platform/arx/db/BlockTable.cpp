// The block table, its records with their entities in insertion order, and their iterator.
#include "arx/db/BlockTable.h"

#include "arx/db/DatabaseImpl.h"
#include "arx/db/Entity.h"
#include "arx/db/Filer.h"
#include "arx/db/IdMapping.h"

ACRX_DEFINE_CREATABLE(AcDbBlockTableRecord, AcDbSymbolTableRecord, L"BLOCK_RECORD")
ACRX_DEFINE_CREATABLE(AcDbBlockTable, AcDbSymbolTable, L"BLOCK_TABLE")

Acad::ErrorStatus AcDbBlockTable::getAt(const ACHAR* name, AcDbBlockTableRecord*& record, AcDb::OpenMode mode, bool openErased) const {
  record = nullptr;
  AcDbObjectId id;
  Acad::ErrorStatus es = AcDbSymbolTable::getAt(name, id, openErased);
  if (es != Acad::eOk) return es;
  return acdbOpenObject(record, id, mode, openErased);
}

Acad::ErrorStatus AcDbBlockTableRecord::appendEntity(AcDbObjectId& id, AcDbEntity* entity) {
  id.setNull();
  auto* impl = AcDbDatabaseAccess::impl(this);
  if (!impl) return Acad::eNoDatabase;
  if (!entity) return Acad::eNullEntityPointer;
  if (entity->isDatabaseResident()) return Acad::eAlreadyInDb;
  if (!impl->appsRegistered(entity)) return Acad::eInvalidInput;
  id = impl->adopt(entity);
  AcDbDatabaseAccess::setOwner(entity, objectId());
  impl->ensureLayer(entity->layer());
  entities_.push_back(id);
  impl->refreshIndex(id.stub());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabaseAccess::appendEntity(AcDbBlockTableRecord* btr, AcDbObjectId& id, AcDbEntity* ent) {
  return btr->appendEntity(id, ent);
}

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity) {
  id.setNull();
  if (!isDatabaseResident()) return Acad::eNoDatabase;
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  Acad::ErrorStatus es = appendEntity(id, entity);
  if (es == Acad::eOk) id.stub()->writer = true;
  return es;
}

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbEntity* entity) {
  AcDbObjectId id;
  return appendAcDbEntity(id, entity);
}

Acad::ErrorStatus AcDbBlockTableRecord::newIterator(AcDbBlockTableRecordIterator*& it, bool atBeginning, bool skipDeleted) const {
  it = new AcDbBlockTableRecordIterator(this, atBeginning, skipDeleted);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
  AcDbSymbolTableRecord::dwgOutFields(filer);
  AcDbObjectIdArray ids;
  ids.vec() = entities_;
  filer->writeObjectIds("entities", ids);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbBlockTableRecord::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  AcDbObjectIdArray ids;
  if (!filer->readObjectIds("entities", ids)) return filer->filerStatus();
  for (const AcDbObjectId& id : ids) {
    if (id.isNull() || !AcDbEntity::cast(id.stub()->object)) {
      filer->setError("field 'entities': " + AcDbDwgFiler::handleText(id) + " is not an entity");
      return filer->filerStatus();
    }
  }
  entities_ = ids.vec();
  return Acad::eOk;
}

void AcDbBlockTableRecord::translateIds(const AcDbIdMapping& map) {
  AcDbSymbolTableRecord::translateIds(map);
  for (auto& id : entities_) id = map.translate(id);
}

AcDbBlockTableRecordIterator::AcDbBlockTableRecordIterator(const AcDbBlockTableRecord* record, bool atBeginning, bool skipDeleted)
    : record_(record) {
  start(atBeginning, skipDeleted);
}

void AcDbBlockTableRecordIterator::start(bool atBeginning, bool skipDeleted) {
  skipDeleted_ = skipDeleted;
  pos_ = atBeginning ? 0 : static_cast<int>(record_->entityIds().size()) - 1;
  skip(atBeginning);
}

bool AcDbBlockTableRecordIterator::done() const {
  return pos_ < 0 || pos_ >= static_cast<int>(record_->entityIds().size());
}

void AcDbBlockTableRecordIterator::step(bool forward, bool skipDeleted) {
  skipDeleted_ = skipDeleted;
  pos_ += forward ? 1 : -1;
  skip(forward);
}

void AcDbBlockTableRecordIterator::skip(bool forward) {
  while (!done() && skipDeleted_ && record_->entityIds()[static_cast<size_t>(pos_)].isErased()) pos_ += forward ? 1 : -1;
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntityId(AcDbObjectId& id) const {
  if (done()) return Acad::eOutOfRange;
  id = record_->entityIds()[static_cast<size_t>(pos_)];
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntity(AcDbEntity*& entity, AcDb::OpenMode mode, bool openErased) const {
  entity = nullptr;
  AcDbObjectId id;
  Acad::ErrorStatus es = getEntityId(id);
  if (es != Acad::eOk) return es;
  return acdbOpenObject(entity, id, mode, openErased);
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::seek(AcDbObjectId id) {
  const auto& ids = record_->entityIds();
  for (size_t i = 0; i < ids.size(); ++i) {
    if (ids[i] == id) {
      pos_ = static_cast<int>(i);
      return Acad::eOk;
    }
  }
  return Acad::eKeyNotFound;
}
