// Symbol tables and their records: named records (blocks, layers, registered applications) kept
// by a table that finds them by name. Names compare without regard to case and keep the case
// they were given; the table keeps its records in the order they were added.
#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "arx/db/Object.h"

class AcDbSymbolTable;

class AcDbSymbolTableRecord : public AcDbObject {
  ACRX_DECLARE_MEMBERS(AcDbSymbolTableRecord)
 public:
  Acad::ErrorStatus getName(const ACHAR*& name) const;
  const ACHAR* getName() const { return name_.c_str(); }
  // Renaming a record of a table keeps the table's lookup current; a name that the table has
  // already is eDuplicateKey, an empty one eInvalidInput.
  Acad::ErrorStatus setName(const ACHAR* name);

  // The name is filed by the table (the record's key), not here.
  void copyFieldsFrom(const AcDbObject& other) override;

 private:
  friend class AcDbSymbolTable;
  std::wstring name_;
};

// Walks the records of a table in the order they were added; erased ones are skipped unless asked.
class AcDbSymbolTableIterator {
 public:
  explicit AcDbSymbolTableIterator(const AcDbSymbolTable* table, bool atBeginning = true, bool skipDeleted = true);
  void start(bool atBeginning = true, bool skipDeleted = true);
  bool done() const;
  void step(bool forward = true, bool skipDeleted = true);
  Acad::ErrorStatus getRecordId(AcDbObjectId& id) const;
  Acad::ErrorStatus getRecord(AcDbSymbolTableRecord*& record, AcDb::OpenMode mode, bool openErased = false) const;

 private:
  void skip(bool forward);
  const AcDbSymbolTable* table_;
  int pos_ = 0;
  bool skipDeleted_ = true;
};

class AcDbSymbolTable : public AcDbObject {
  ACRX_DECLARE_MEMBERS(AcDbSymbolTable)
 public:
  // eKeyNotFound when no record has the name (an erased record counts only with getErased).
  Acad::ErrorStatus getAt(const ACHAR* name, AcDbObjectId& id, bool getErased = false) const;
  Acad::ErrorStatus getAt(const ACHAR* name, AcDbSymbolTableRecord*& record, AcDb::OpenMode mode, bool openErased = false) const;
  bool has(const ACHAR* name) const;
  bool has(AcDbObjectId id) const;
  // Adds a new record: the table must be open for write (eNotOpenForWrite), the record not in a
  // database (eAlreadyInDb), of the table's record class (eWrongObjectType), named (eInvalidInput)
  // with a name not yet used, erased records included (eDuplicateKey). The record is then open
  // for write; the caller closes it.
  Acad::ErrorStatus add(AcDbObjectId& id, AcDbSymbolTableRecord* record);
  Acad::ErrorStatus add(AcDbSymbolTableRecord* record);
  Acad::ErrorStatus newIterator(AcDbSymbolTableIterator*& it, bool atBeginning = true, bool skipDeleted = true) const;
  // The record ids in the order they were added, erased ones included.
  const std::vector<AcDbObjectId>& recordIds() const { return order_; }

  // Files the records as [name, handle] pairs, in order.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

  // The lookup key of a name (upper case).
  static std::wstring keyOf(const std::wstring& name);

 protected:
  // The class of the records this table takes.
  virtual AcRxClass* recordClass() const { return AcDbSymbolTableRecord::desc(); }

 private:
  friend class AcDbSymbolTableRecord;
  friend struct AcDbDatabaseAccess;
  // Adds without the open checks (the database's own bookkeeping).
  Acad::ErrorStatus addRecord(AcDbObjectId& id, AcDbSymbolTableRecord* record);
  // Names as spelled, found without a copy of the name asked for.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::wstring_view s) const { return std::hash<std::wstring_view>()(s); }
  };
  // The record of a name: first by the spelling of a record's own name (the usual question,
  // asked without upper-casing it), then by the key.
  const AcDbObjectId* find(const ACHAR* name) const;
  std::vector<AcDbObjectId> order_;
  std::unordered_map<std::wstring, AcDbObjectId> byKey_;
  // Every record under its name as it stands (one per record: equal spellings have equal keys).
  std::unordered_map<std::wstring, AcDbObjectId, NameHash, std::equal_to<>> byName_;
};
