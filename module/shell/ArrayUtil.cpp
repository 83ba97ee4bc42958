// Dropping repeated object ids from an id array.
#include "shell/ArrayUtil.h"

#include <unordered_set>

void RemoveSameIds(AcArray<AcDbObjectId>& ids) {
  std::vector<AcDbObjectId>& v = ids.vec();
  std::unordered_set<AcDbObjectId> seen;
  seen.reserve(v.size());
  size_t kept = 0;
  for (size_t i = 0; i < v.size(); ++i)
    if (seen.insert(v[i]).second) v[kept++] = v[i];
  v.resize(kept);
}
