// Dictionaries: keyed entries, their filing and deep clone, and the iterator.
#include "arx/db/Dictionary.h"

#include "arx/db/DatabaseImpl.h"
#include "arx/db/Filer.h"
#include "arx/db/Group.h"
#include "arx/db/IdMapping.h"

// Keeps two maps in step: the entries by upper-case key, and the upper-case key of each object id.
// putEntry and dropEntry do the pairing, so setAt, remove, setName and dwgInFields go through
// them. Lookups by key use liveEntry, which hides erased objects, while remove and setName search
// the map itself and so reach hidden entries too. A group stored here is told its name when its
// entry is put or removed.
ACRX_DEFINE_CREATABLE(AcDbDictionary, AcDbObject, L"DICTIONARY")

namespace {

// The group of an entry learns its name from its key.
void nameGroup(AcDbObjectId id, const std::wstring& key);

}  // namespace

// A stub can exist without an object, so that is tested besides the erased mark. The pointer
// returned points into entries_ and holds only until the entry is dropped.
const AcDbDictionary::Entry* AcDbDictionary::liveEntry(const ACHAR* key) const {
  if (!key) return nullptr;
  auto it = entries_.find(acdbUpper(key));
  if (it == entries_.end() || it->second.id.isErased() || !it->second.id.stub()->object) return nullptr;
  return &it->second;
}

Acad::ErrorStatus AcDbDictionary::getAt(const ACHAR* key, AcDbObjectId& id) const {
  id.setNull();
  const Entry* e = liveEntry(key);
  if (!e) return Acad::eKeyNotFound;
  id = e->id;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::getAt(const ACHAR* key, AcDbObject*& obj, AcDb::OpenMode mode) const {
  obj = nullptr;
  AcDbObjectId id;
  Acad::ErrorStatus es = getAt(key, id);
  if (es != Acad::eOk) return es;
  return acdbOpenAcDbObject(obj, id, mode);
}

Acad::ErrorStatus AcDbDictionary::nameAt(AcDbObjectId id, std::wstring& key) const {
  auto it = keyOfId_.find(id);
  if (it == keyOfId_.end()) return Acad::eKeyNotFound;
  key = entries_.at(it->second).key;
  return Acad::eOk;
}

bool AcDbDictionary::has(const ACHAR* key) const { return liveEntry(key) != nullptr; }
bool AcDbDictionary::has(AcDbObjectId id) const { return keyOfId_.count(id) && !id.isErased(); }

Adesk::UInt32 AcDbDictionary::numEntries() const {
  Adesk::UInt32 n = 0;
  for (auto& [k, e] : entries_)
    if (!e.id.isErased() && e.id.stub()->object) ++n;
  return n;
}

// The argument may be a reference into either map (remove passes the map's own key, putEntry the
// text held in keyOfId_), so only the find reads it and both erasures go by the iterator. keyOfId_
// comes first, while the entry still holds the id.
void AcDbDictionary::dropEntry(const std::wstring& upperKey) {
  auto it = entries_.find(upperKey);
  if (it == entries_.end()) return;
  keyOfId_.erase(it->second.id);
  entries_.erase(it);
}

// An id has one key at most: putting an object already entered under A at key B drops A as well as
// whatever B held.
void AcDbDictionary::putEntry(const std::wstring& key, AcDbObjectId id) {
  std::wstring upper = acdbUpper(key);
  dropEntry(upper);
  auto old = keyOfId_.find(id);
  if (old != keyOfId_.end()) dropEntry(old->second);
  entries_[upper] = Entry{key, id};
  keyOfId_[id] = upper;
  nameGroup(id, key);
}

void AcDbDatabaseAccess::putEntry(AcDbDictionary* dict, const std::wstring& key, AcDbObjectId id) { dict->putEntry(key, id); }

Acad::ErrorStatus AcDbDictionary::setAt(const ACHAR* key, AcDbObject* obj, AcDbObjectId& newId) {
  newId.setNull();
  auto* impl = AcDbDatabaseAccess::impl(this);
  if (!impl) return Acad::eNoDatabase;
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  if (!key || !*key) return Acad::eInvalidInput;
  if (!obj) return Acad::eNullObjectPointer;
  if (obj == this) return Acad::eSelfReference;
  if (obj->isDatabaseResident()) {
    if (obj->database() != database()) return Acad::eWrongDatabase;
    // An object this dictionary already owns passes, so setAt can also move it to another key.
    if (!obj->ownerId().isNull() && obj->ownerId() != objectId()) return Acad::eInvalidOwnerObject;
  }
  // The object replaced under the key goes with the entry, as the host does.
  AcDbObjectId replaced;
  // Putting an object again under its own key must not erase it, hence the comparison. An entry
  // already erased is not found by getAt; putEntry then drops it, and unerasing that object no
  // longer brings it back here.
  if (getAt(key, replaced) == Acad::eOk && replaced != obj->objectId()) AcDbDatabaseAccess::erase(replaced.stub()->object, true);
  if (!obj->isDatabaseResident()) {
    newId = impl->adopt(obj);
    newId.stub()->writer = true;
  } else {
    newId = obj->objectId();
  }
  AcDbDatabaseAccess::setOwner(obj, objectId());
  putEntry(key, newId);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::remove(const ACHAR* key) {
  AcDbObjectId id;
  return remove(key, id);
}

Acad::ErrorStatus AcDbDictionary::remove(const ACHAR* key, AcDbObjectId& removedId) {
  removedId.setNull();
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  if (!key) return Acad::eInvalidInput;
  auto it = entries_.find(acdbUpper(key));
  if (it == entries_.end()) return Acad::eKeyNotFound;
  removedId = it->second.id;
  dropEntry(it->first);
  if (AcDbObject* obj = removedId.stub()->object) {
    AcDbDatabaseAccess::setOwner(obj, AcDbObjectId());
    nameGroup(removedId, L"");
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::remove(AcDbObjectId id) {
  auto it = keyOfId_.find(id);
  if (it == keyOfId_.end()) return Acad::eKeyNotFound;
  std::wstring key = entries_.at(it->second).key;
  return remove(key.c_str());
}

Acad::ErrorStatus AcDbDictionary::setName(const ACHAR* oldKey, const ACHAR* newKey) {
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  if (!oldKey || !newKey || !*newKey) return Acad::eInvalidInput;
  auto it = entries_.find(acdbUpper(oldKey));
  if (it == entries_.end()) return Acad::eKeyNotFound;
  std::wstring upperNew = acdbUpper(newKey);
  // A change of case alone, such as Door to DOOR, gives the same upper-case key and is let
  // through. An erased entry still holds its key, so renaming onto it is refused.
  if (upperNew != it->first && entries_.count(upperNew)) return Acad::eDuplicateKey;
  AcDbObjectId id = it->second.id;
  dropEntry(it->first);
  putEntry(newKey, id);
  return Acad::eOk;
}

// The entries are copied, so the dictionary may change during the walk; an object erased meanwhile
// is still visited.
AcDbDictionaryIterator* AcDbDictionary::newIterator() const {
  auto* it = new AcDbDictionaryIterator();
  for (auto& [k, e] : entries_)
    if (!e.id.isErased() && e.id.stub()->object) it->entries_.emplace_back(e.key, e.id);
  return it;
}

// The base call comes first, as the entries need the new dictionary for their owner. Entries the
// map already knows are passed over, so an object met before is not cloned again.
Acad::ErrorStatus AcDbDictionary::deepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& map, bool isPrimary) const {
  Acad::ErrorStatus es = AcDbObject::deepClone(owner, clone, map, isPrimary);
  if (es != Acad::eOk) return es;
  for (auto& [k, e] : entries_) {
    if (e.id.isErased() || !e.id.stub()->object || !map.lookup(e.id).isNull()) continue;
    AcDbObject* entryClone = nullptr;
    if (e.id.stub()->object->deepClone(clone, entryClone, map, false) == Acad::eOk) entryClone->close();
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::dwgOutFields(AcDbDwgFiler* filer) const {
  AcDbObject::dwgOutFields(filer);
  std::vector<std::pair<std::wstring, AcDbObjectId>> pairs;
  for (auto& [k, e] : entries_) pairs.emplace_back(e.key, e.id);
  filer->writeNamedIds("entries", pairs);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbDictionary::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  std::vector<std::pair<std::wstring, AcDbObjectId>> pairs;
  if (!filer->readNamedIds("entries", pairs)) return filer->filerStatus();
  entries_.clear();
  keyOfId_.clear();
  for (auto& [key, id] : pairs) {
    std::wstring upper = acdbUpper(key);
    // Tested before putEntry, which would quietly replace an earlier entry: with the keys Door and
    // DOOR, the second finds DOOR in entries_ and the read fails.
    if (key.empty() || id.isNull() || entries_.count(upper) || keyOfId_.count(id)) {
      filer->setError("field 'entries': the key '" + AcDbDwgFiler::toUtf8(key) + "' is empty, used twice or names nothing");
      return filer->filerStatus();
    }
    putEntry(key, id);
  }
  return Acad::eOk;
}

const ACHAR* AcDbDictionaryIterator::name() const { return done() ? L"" : entries_[pos_].first.c_str(); }
AcDbObjectId AcDbDictionaryIterator::objectId() const { return done() ? AcDbObjectId() : entries_[pos_].second; }

Acad::ErrorStatus AcDbDictionaryIterator::getObject(AcDbObject*& obj, AcDb::OpenMode mode) const {
  obj = nullptr;
  if (done()) return Acad::eOutOfRange;
  return acdbOpenAcDbObject(obj, entries_[pos_].second, mode);
}

bool AcDbDictionaryIterator::next() {
  if (!done()) ++pos_;
  return !done();
}

namespace {

// The drawing loader makes all objects before it reads any fields, so a group is found here even
// if its own fields are still unread.
void nameGroup(AcDbObjectId id, const std::wstring& key) {
  if (auto* group = AcDbGroup::cast(id.isNull() ? nullptr : id.stub()->object)) AcDbDatabaseAccess::setGroupName(group, key);
}

}  // namespace
