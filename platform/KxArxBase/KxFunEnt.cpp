// Entity functions by id.
#include "KxArxBase/KxFunEnt.h"

#include "arx/db/Database.h"

namespace KxFun {
namespace ent {

int IsObjectValid(AcDbObjectId id) {
  if (!id.isValid()) return 0;
  return id.stub()->object != nullptr ? 1 : 0;
}

AcDbDatabase* GetDbFromId(AcDbObjectId id) { return id.isNull() ? nullptr : id.database(); }

}  // namespace ent
}  // namespace KxFun
