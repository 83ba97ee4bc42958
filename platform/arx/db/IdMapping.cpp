// The id map of a deep clone.
#include "arx/db/IdMapping.h"

// Keeps the pairs in a vector for their order and a hash index from key to position for lookup.
// Replacing a pair keeps its position, so the index stays valid.
Acad::ErrorStatus AcDbIdMapping::assign(const AcDbIdPair& pair) {
  if (pair.key().isNull()) return Acad::eNullObjectId;
  auto it = index_.find(pair.key());
  if (it != index_.end()) {
    pairs_[it->second] = pair;
    return Acad::eOk;
  }
  index_.emplace(pair.key(), pairs_.size());
  pairs_.push_back(pair);
  return Acad::eOk;
}

bool AcDbIdMapping::compute(AcDbIdPair& pair) const {
  auto it = index_.find(pair.key());
  if (it == index_.end()) return false;
  pair = pairs_[it->second];
  return true;
}

AcDbObjectId AcDbIdMapping::lookup(AcDbObjectId source) const {
  auto it = index_.find(source);
  return it == index_.end() ? AcDbObjectId() : pairs_[it->second].value();
}

// An id that is unmapped, or mapped but not marked as cloned, comes back unchanged, whereas lookup
// gives null or the stored value.
AcDbObjectId AcDbIdMapping::translate(AcDbObjectId id) const {
  auto it = index_.find(id);
  if (it == index_.end() || !pairs_[it->second].isCloned()) return id;
  return pairs_[it->second].value();
}

bool AcDbIdMapping::del(AcDbObjectId key) {
  auto it = index_.find(key);
  if (it == index_.end()) return false;
  size_t pos = it->second;
  pairs_.erase(pairs_.begin() + static_cast<std::ptrdiff_t>(pos));
  // Erasing shifts later pairs down, so their stored positions are rebuilt: deleting position 1 of
  // 4 moves 2 and 3 to 1 and 2.
  index_.clear();
  for (size_t i = 0; i < pairs_.size(); ++i) index_.emplace(pairs_[i].key(), i);
  return true;
}
