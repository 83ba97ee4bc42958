// The id map of a deep clone: for each source object, its clone, with the databases that the
// clone runs from and into. Pairs are kept in the order they were assigned.
#pragma once
#include <unordered_map>
#include <vector>

#include "arx/db/ObjectId.h"
#include "arx/db/OpenMode.h"

class AcDbIdPair {
 public:
  AcDbIdPair() = default;
  AcDbIdPair(AcDbObjectId key, AcDbObjectId value, bool isCloned, bool isPrimary = false, bool isOwnerXlated = true)
      : key_(key), value_(value), cloned_(isCloned), primary_(isPrimary), ownerXlated_(isOwnerXlated) {}
  AcDbObjectId key() const { return key_; }
  AcDbObjectId value() const { return value_; }
  bool isCloned() const { return cloned_; }
  bool isPrimary() const { return primary_; }
  bool isOwnerXlated() const { return ownerXlated_; }
  void setKey(AcDbObjectId id) { key_ = id; }
  void setValue(AcDbObjectId id) { value_ = id; }
  void setIsCloned(bool v) { cloned_ = v; }
  void setIsPrimary(bool v) { primary_ = v; }
  void setIsOwnerXlated(bool v) { ownerXlated_ = v; }

 private:
  AcDbObjectId key_, value_;
  bool cloned_ = false, primary_ = false, ownerXlated_ = true;
};

class AcDbIdMapping {
 public:
  AcDbIdMapping() = default;
  // Enters the pair; a pair with the same key is replaced in place.
  Acad::ErrorStatus assign(const AcDbIdPair& pair);
  // Looks up pair.key() and fills the pair; false when the key is not mapped.
  bool compute(AcDbIdPair& pair) const;
  // The clone of a source; null when it is not mapped.
  AcDbObjectId lookup(AcDbObjectId source) const;
  // The clone where the source was cloned, else the id itself (how references are translated).
  AcDbObjectId translate(AcDbObjectId id) const;
  bool del(AcDbObjectId key);
  int numPairs() const { return static_cast<int>(pairs_.size()); }
  const std::vector<AcDbIdPair>& pairs() const { return pairs_; }

  Acad::ErrorStatus origDb(AcDbDatabase*& db) const { db = orig_; return orig_ ? Acad::eOk : Acad::eNoDatabase; }
  Acad::ErrorStatus destDb(AcDbDatabase*& db) const { db = dest_; return dest_ ? Acad::eOk : Acad::eNoDatabase; }
  Acad::ErrorStatus setDestDb(AcDbDatabase* db) { dest_ = db; return Acad::eOk; }
  void setOrigDb(AcDbDatabase* db) { orig_ = db; }
  AcDb::DuplicateRecordCloning duplicateRecordCloning() const { return drc_; }
  void setDuplicateRecordCloning(AcDb::DuplicateRecordCloning drc) { drc_ = drc; }

 private:
  std::vector<AcDbIdPair> pairs_;
  std::unordered_map<AcDbObjectId, size_t> index_;
  AcDbDatabase* orig_ = nullptr;
  AcDbDatabase* dest_ = nullptr;
  AcDb::DuplicateRecordCloning drc_ = AcDb::kDrcIgnore;
};

// Walks the pairs of a map in the order they were assigned.
class AcDbIdMappingIter {
 public:
  explicit AcDbIdMappingIter(const AcDbIdMapping& map) : map_(map) {}
  void start() { pos_ = 0; }
  bool done() const { return pos_ >= map_.pairs().size(); }
  bool next() { ++pos_; return !done(); }
  bool getMap(AcDbIdPair& pair) const {
    if (done()) return false;
    pair = map_.pairs()[pos_];
    return true;
  }

 private:
  const AcDbIdMapping& map_;
  size_t pos_ = 0;
};
