// The beam-group part of the interface for sibling modules: the group a beam belongs to, with
// its members. A process-wide object, made on first use and released at unload.
#pragma once
#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"

class CLiangGroup {
 public:
  static CLiangGroup* Instance();
  static void Release();
  static bool Exists();
  virtual ~CLiangGroup() = default;

  // The entity's beam group (the first group whose name holds "WUBO_LIANG_", else its first
  // group) with its members appended. The entity's persistent reactors are walked in order; a
  // reactor that cannot be opened ends the walk, and only the groups met before it count. When
  // the walk finds no beam group, all the entity's groups are taken instead. 0 when the entity
  // cannot be opened or is in no group; nothing is appended then.
  int GetGroup(AcDbObjectId entity, AcDbObjectId& group, AcArray<AcDbObjectId>& members);

 private:
  CLiangGroup() = default;
};
