// A scope object for temporary entities: the entities given to it are erased when it is
// destroyed. Ids already erased, null or not openable for write are passed over; an id given
// twice is erased once.
#pragma once
#include <vector>

#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"

class CEraseEnt {
 public:
  CEraseEnt() = default;
  explicit CEraseEnt(const AcArray<AcDbObjectId>& ids);
  explicit CEraseEnt(AcDbObjectId id);
  ~CEraseEnt();
  CEraseEnt(const CEraseEnt&) = delete;
  CEraseEnt& operator=(const CEraseEnt&) = delete;

  void Append(const AcArray<AcDbObjectId>& ids);
  void Append(AcDbObjectId id) { ids_.push_back(id); }
  // Erases now what is held (the destructor then has nothing left); the number erased.
  int EraseAll();

 private:
  std::vector<AcDbObjectId> ids_;
};
