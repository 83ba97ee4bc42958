// A scope object of selection feedback: the entities given to it are highlighted until it is
// destroyed, when those it highlighted are unhighlighted again (erased ones are passed over).
#pragma once
#include <unordered_set>
#include <vector>

#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"

class CHighLightManager {
 public:
  CHighLightManager() = default;
  explicit CHighLightManager(const AcArray<AcDbObjectId>& ids);
  explicit CHighLightManager(AcDbObjectId id);
  ~CHighLightManager();
  CHighLightManager(const CHighLightManager&) = delete;
  CHighLightManager& operator=(const CHighLightManager&) = delete;

  // Highlights more; an id given twice counts once, one that cannot be opened is skipped.
  void Append(const AcArray<AcDbObjectId>& ids);
  void Append(AcDbObjectId id);
  // The ids highlighted by this manager, in the order given.
  const std::vector<AcDbObjectId>& Ids() const { return ids_; }

 private:
  std::vector<AcDbObjectId> ids_;
  std::unordered_set<AcDbObjectId> seen_;
};
