// Dictionaries: objects owned under text keys (the named-object dictionary, the group dictionary,
// extension dictionaries). Keys compare without regard to case and keep the case they were given;
// iteration runs in key order. Entries whose object is erased are skipped by lookups, counts and
// iteration, and come back with unerase.
#pragma once
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "arx/db/Object.h"

class AcDbDictionaryIterator;

class AcDbDictionary : public AcDbObject {
  ACRX_DECLARE_MEMBERS(AcDbDictionary)
 public:
  // eKeyNotFound when no live entry has the key.
  Acad::ErrorStatus getAt(const ACHAR* key, AcDbObjectId& id) const;
  Acad::ErrorStatus getAt(const ACHAR* key, AcDbObject*& obj, AcDb::OpenMode mode) const;
  // The key of an entry (eKeyNotFound when the object is not one).
  Acad::ErrorStatus nameAt(AcDbObjectId id, std::wstring& key) const;
  bool has(const ACHAR* key) const;
  bool has(AcDbObjectId id) const;
  Adesk::UInt32 numEntries() const;

  // Puts the object under the key: the dictionary must be open for write (eNotOpenForWrite) and
  // resident (eNoDatabase); the object is added to the database when it is not in one (and is
  // then open for write; the caller closes it), or must have no owner yet
  // (eInvalidOwnerObject). An object already under the key is replaced and erased.
  Acad::ErrorStatus setAt(const ACHAR* key, AcDbObject* obj, AcDbObjectId& newId);
  // Takes the entry out (the object stays, without an owner); eKeyNotFound when absent.
  Acad::ErrorStatus remove(const ACHAR* key);
  Acad::ErrorStatus remove(const ACHAR* key, AcDbObjectId& removedId);
  Acad::ErrorStatus remove(AcDbObjectId id);
  // Renames an entry (eKeyNotFound, eDuplicateKey).
  Acad::ErrorStatus setName(const ACHAR* oldKey, const ACHAR* newKey);
  // A walk over a snapshot of the live entries in key order; the caller deletes it.
  AcDbDictionaryIterator* newIterator() const;

  // Clones the dictionary and, under the same keys, every live entry.
  Acad::ErrorStatus deepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& map, bool isPrimary = true) const override;
  // Files the entries as [key, handle] pairs in key order, erased ones included.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

 private:
  friend struct AcDbDatabaseAccess;
  struct Entry {
    std::wstring key;
    AcDbObjectId id;
  };
  // Puts an entry without the open checks; an earlier object under the key is dropped from the
  // dictionary (not erased).
  void putEntry(const std::wstring& key, AcDbObjectId id);
  void dropEntry(const std::wstring& upperKey);
  const Entry* liveEntry(const ACHAR* key) const;
  std::map<std::wstring, Entry> entries_;           // by upper-case key
  std::unordered_map<AcDbObjectId, std::wstring> keyOfId_;  // id -> upper-case key
};

class AcDbDictionaryIterator {
 public:
  const ACHAR* name() const;
  AcDbObjectId objectId() const;
  Acad::ErrorStatus getObject(AcDbObject*& obj, AcDb::OpenMode mode) const;
  bool done() const { return pos_ >= entries_.size(); }
  // Moves on; false once past the last entry.
  bool next();

 private:
  friend class AcDbDictionary;
  std::vector<std::pair<std::wstring, AcDbObjectId>> entries_;
  size_t pos_ = 0;
};
