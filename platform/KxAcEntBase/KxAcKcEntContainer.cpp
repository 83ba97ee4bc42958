// The drawing's openings container.
#include "KxAcEntBase/KxAcKcEntContainer.h"

#include "arx/db/Database.h"
#include "arx/db/Dictionary.h"
#include "arx/db/Filer.h"

// Keeps an ordered list of object ids in one object stored in the named-object dictionary. Find
// looks that object up by kDictKey and FindOrCreate adds it on first use; both answer an id, so a
// caller opens the container itself before it calls Add, Remove or GetAll.
ACRX_DEFINE_CREATABLE(CKxAcKcEntContainer, AcDbObject, L"KXACKCENTCONTAINER")

void CKxAcKcEntContainer::GetAll(AcArray<AcDbObjectId>& out) const {
  out.setLogicalLength(0);
  // out is emptied before this check, so a container that is not open for reading gives an empty
  // list rather than the caller's old ids.
  if (assertReadEnabled() != Acad::eOk) return;
  // Ids that fail isValid are passed over but stay in ids_.
  for (int i = 0; i < ids_.length(); ++i)
    if (ids_[i].isValid()) out.append(ids_[i]);
}

Acad::ErrorStatus CKxAcKcEntContainer::Add(AcDbObjectId entity) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  if (entity.isNull()) return Acad::eNullObjectId;
  // A repeated id keeps its first place and still answers eOk.
  if (!ids_.contains(entity)) ids_.append(entity);
  return Acad::eOk;
}

Acad::ErrorStatus CKxAcKcEntContainer::Remove(AcDbObjectId entity) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  // The result is not looked at: removing an id that is not listed answers eOk too.
  ids_.remove(entity);
  return Acad::eOk;
}

AcDbObjectId CKxAcKcEntContainer::Find(AcDbDatabase* db) {
  AcDbObjectId id;
  if (!db) return id;
  AcDbDictionary* nod = nullptr;
  if (acdbOpenObject(nod, db->namedObjectsDictionaryId(), AcDb::kForRead) != Acad::eOk) return id;
  AcDbObjectId found;
  if (nod->getAt(kDictKey, found) == Acad::eOk) id = found;
  nod->close();
  return id;
}

AcDbObjectId CKxAcKcEntContainer::FindOrCreate(AcDbDatabase* db) {
  AcDbObjectId id = Find(db);
  if (!id.isNull() || !db) return id;
  AcDbDictionary* nod = nullptr;
  // Find has closed the dictionary again by now; an object still open for read could not be opened
  // for write here.
  if (acdbOpenObject(nod, db->namedObjectsDictionaryId(), AcDb::kForWrite) != Acad::eOk) return id;
  auto* container = new CKxAcKcEntContainer();
  // On success the database owns the container, so it is closed and not deleted; on failure it
  // still belongs to this function and must be deleted.
  if (nod->setAt(kDictKey, container, id) == Acad::eOk) {
    container->close();
  } else {
    delete container;
    id.setNull();
  }
  nod->close();
  return id;
}

Acad::ErrorStatus CKxAcKcEntContainer::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeObjectIds("entities", ids_);
  return filer->filerStatus();
}

Acad::ErrorStatus CKxAcKcEntContainer::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  filer->readObjectIds("entities", ids_);
  return filer->filerStatus();
}

void CKxAcKcEntContainer::copyFieldsFrom(const AcDbObject& other) {
  AcDbObject::copyFieldsFrom(other);
  if (const CKxAcKcEntContainer* o = CKxAcKcEntContainer::cast(&other)) ids_ = o->ids_;
}
