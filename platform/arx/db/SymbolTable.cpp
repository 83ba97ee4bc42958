// Symbol tables: records by name and in order, their filing, and the iterator.
#include "arx/db/SymbolTable.h"

#include "arx/db/DatabaseImpl.h"
#include "arx/db/Filer.h"

// Keeps named records in a table through three views: a map from exact spelling, a map from the
// folded key of keyOf, and a list in order of entry. Adding, renaming and reading in must update
// the views together with the name each record carries, since lookups use the maps while filing
// follows the list. Records are refused as duplicates by folded key, so two spellings with one key
// cannot both be added. Iterators walk the table's id list by position, optionally passing over
// erased records.
ACRX_DEFINE_MEMBERS(AcDbSymbolTableRecord, AcDbObject, L"SYMBOLTABLERECORD")
ACRX_DEFINE_MEMBERS(AcDbSymbolTable, AcDbObject, L"SYMBOLTABLE")

std::wstring AcDbSymbolTable::keyOf(const std::wstring& name) { return acdbUpper(name); }

// The pointer refers to the record's own text, so it holds only until the name changes or the
// record goes.
Acad::ErrorStatus AcDbSymbolTableRecord::getName(const ACHAR*& name) const {
  name = name_.c_str();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::setName(const ACHAR* name) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  if (!name || !*name) return Acad::eInvalidInput;
  std::wstring newName(name);
  auto* impl = AcDbDatabaseAccess::impl(this);
  auto* table = impl ? impl->objectAs<AcDbSymbolTable>(ownerId()) : nullptr;
  // Without an owning table there are no maps to keep, and only the record's own name changes.
  if (table) {
    std::wstring oldKey = AcDbSymbolTable::keyOf(name_), newKey = AcDbSymbolTable::keyOf(newName);
    if (newKey != oldKey) {
      // Tested before anything is changed, so a refused rename leaves the maps and the name as
      // they were.
      if (table->byKey_.count(newKey)) return Acad::eDuplicateKey;
      table->byKey_.erase(oldKey);
      table->byKey_[newKey] = objectId();
    }
    // Done even when the key is unchanged: if "Wall" and "WALL" share a key, byKey_ stays while
    // the exact spelling moves. The id test keeps another record's entry from being erased.
    if (auto it = table->byName_.find(name_); it != table->byName_.end() && it->second == objectId()) table->byName_.erase(it);
    table->byName_[newName] = objectId();
  }
  name_ = newName;
  return Acad::eOk;
}

// Copies the name alone; no table's maps are touched, so entering the copy in a table is a
// separate step.
void AcDbSymbolTableRecord::copyFieldsFrom(const AcDbObject& other) {
  AcDbObject::copyFieldsFrom(other);
  if (auto* r = AcDbSymbolTableRecord::cast(&other)) name_ = r->name_;
}

// Tries the exact spelling first, which saves folding the name, then the key. The name must not be
// null, and the result points into a map, so copy the id before changing the table.
const AcDbObjectId* AcDbSymbolTable::find(const ACHAR* name) const {
  if (auto it = byName_.find(std::wstring_view(name)); it != byName_.end()) return &it->second;
  auto it = byKey_.find(keyOf(name));
  return it == byKey_.end() ? nullptr : &it->second;
}

// An erased entry counts as not found unless getErased is set; on failure id stays null.
Acad::ErrorStatus AcDbSymbolTable::getAt(const ACHAR* name, AcDbObjectId& id, bool getErased) const {
  id.setNull();
  if (!name) return Acad::eInvalidInput;
  const AcDbObjectId* found = find(name);
  if (!found || (found->isErased() && !getErased)) return Acad::eKeyNotFound;
  id = *found;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::getAt(const ACHAR* name, AcDbSymbolTableRecord*& record, AcDb::OpenMode mode, bool openErased) const {
  record = nullptr;
  AcDbObjectId id;
  Acad::ErrorStatus es = getAt(name, id, openErased);
  if (es != Acad::eOk) return es;
  return acdbOpenObject(record, id, mode, openErased);
}

bool AcDbSymbolTable::has(const ACHAR* name) const {
  AcDbObjectId id;
  return getAt(name, id) == Acad::eOk;
}

// Looks the record's name up in this table and compares ids, so a record of another table with the
// same name does not pass.
bool AcDbSymbolTable::has(AcDbObjectId id) const {
  auto* rec = AcDbSymbolTableRecord::cast(id.isNull() ? nullptr : id.stub()->object);
  if (!rec || id.isErased()) return false;
  const AcDbObjectId* found = find(rec->getName());
  return found && *found == id;
}

Acad::ErrorStatus AcDbSymbolTable::addRecord(AcDbObjectId& id, AcDbSymbolTableRecord* record) {
  id.setNull();
  auto* impl = AcDbDatabaseAccess::impl(this);
  if (!impl) return Acad::eNoDatabase;
  if (!record) return Acad::eNullObjectPointer;
  if (record->isDatabaseResident()) return Acad::eAlreadyInDb;
  if (!record->isKindOf(recordClass())) return Acad::eWrongObjectType;
  if (record->name_.empty()) return Acad::eInvalidInput;
  std::wstring key = keyOf(record->name_);
  // Erasure is not looked at here: a key still held by an erased record is refused too.
  if (byKey_.count(key)) return Acad::eDuplicateKey;
  // The checks all come before this point, so a refused record is neither adopted nor entered in
  // any view.
  id = impl->adopt(record);
  AcDbDatabaseAccess::setOwner(record, objectId());
  byKey_[key] = id;
  byName_[record->name_] = id;
  order_.push_back(id);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabaseAccess::addRecord(AcDbSymbolTable* table, AcDbObjectId& id, AcDbSymbolTableRecord* rec) {
  return table->addRecord(id, rec);
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbObjectId& id, AcDbSymbolTableRecord* record) {
  id.setNull();
  if (!isDatabaseResident()) return Acad::eNoDatabase;
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  Acad::ErrorStatus es = addRecord(id, record);
  // Marks the new record as having a writer; addRecord alone does not do this.
  if (es == Acad::eOk) id.stub()->writer = true;
  return es;
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbSymbolTableRecord* record) {
  AcDbObjectId id;
  return add(id, record);
}

// The iterator is allocated with new and keeps a pointer to this table, so it must not be used
// after the table is gone.
Acad::ErrorStatus AcDbSymbolTable::newIterator(AcDbSymbolTableIterator*& it, bool atBeginning, bool skipDeleted) const {
  it = new AcDbSymbolTableIterator(this, atBeginning, skipDeleted);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::dwgOutFields(AcDbDwgFiler* filer) const {
  AcDbObject::dwgOutFields(filer);
  nlohmann::json records = nlohmann::json::array();
  // Written in list order, which dwgInFields restores by appending in turn.
  for (const AcDbObjectId& id : order_) {
    auto* rec = AcDbSymbolTableRecord::cast(id.stub()->object);
    if (!rec || (filer->dropsErased() && id.stub()->erased)) continue;
    records.push_back({AcDbDwgFiler::toUtf8(rec->name_), AcDbDwgFiler::handleText(id)});
  }
  filer->fields()["records"] = std::move(records);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTable::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  std::vector<std::pair<std::wstring, AcDbObjectId>> pairs;
  if (!filer->readNamedIds("records", pairs)) return filer->filerStatus();
  // Cleared only once the list has been read, so a failed read keeps the former content.
  order_.clear();
  byKey_.clear();
  byName_.clear();
  for (auto& [name, id] : pairs) {
    auto* rec = AcDbSymbolTableRecord::cast(id.stub()->object);
    if (!rec || !rec->isKindOf(recordClass())) {
      filer->setError("field 'records': " + AcDbDwgFiler::handleText(id) + " is not a record of this table");
      return filer->filerStatus();
    }
    std::wstring key = keyOf(name);
    if (name.empty() || byKey_.count(key)) {
      filer->setError("field 'records': the name '" + AcDbDwgFiler::toUtf8(name) + "' is empty or used twice");
      return filer->filerStatus();
    }
    // The name comes from the table's list, which keeps the record and the maps in agreement.
    rec->name_ = name;
    byKey_[key] = id;
    byName_[name] = id;
    order_.push_back(id);
  }
  return Acad::eOk;
}

AcDbSymbolTableIterator::AcDbSymbolTableIterator(const AcDbSymbolTable* table, bool atBeginning, bool skipDeleted) : table_(table) {
  start(atBeginning, skipDeleted);
}

void AcDbSymbolTableIterator::start(bool atBeginning, bool skipDeleted) {
  skipDeleted_ = skipDeleted;
  // For an empty table this gives 0 or -1, and done() holds for both.
  pos_ = atBeginning ? 0 : static_cast<int>(table_->recordIds().size()) - 1;
  skip(atBeginning);
}

bool AcDbSymbolTableIterator::done() const { return pos_ < 0 || pos_ >= static_cast<int>(table_->recordIds().size()); }

void AcDbSymbolTableIterator::step(bool forward, bool skipDeleted) {
  skipDeleted_ = skipDeleted;
  pos_ += forward ? 1 : -1;
  skip(forward);
}

// Moves on in the direction of travel. With three records, the middle one erased, a forward step
// from 0 reaches 1 and goes on to 2; done() ends the walk at either end.
void AcDbSymbolTableIterator::skip(bool forward) {
  while (!done() && skipDeleted_ && table_->recordIds()[static_cast<size_t>(pos_)].isErased()) pos_ += forward ? 1 : -1;
}

Acad::ErrorStatus AcDbSymbolTableIterator::getRecordId(AcDbObjectId& id) const {
  if (done()) return Acad::eOutOfRange;
  id = table_->recordIds()[static_cast<size_t>(pos_)];
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableIterator::getRecord(AcDbSymbolTableRecord*& record, AcDb::OpenMode mode, bool openErased) const {
  record = nullptr;
  AcDbObjectId id;
  Acad::ErrorStatus es = getRecordId(id);
  if (es != Acad::eOk) return es;
  return acdbOpenObject(record, id, mode, openErased);
}
