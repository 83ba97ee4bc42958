// Entity functions by id of the drawing library: validity of an id and the database it lives in.
#pragma once
#include "arx/db/ObjectId.h"

class AcDbDatabase;

namespace KxFun {
namespace ent {

// Nonzero when the id names an object that exists and is not erased (a stub whose handle was
// only reserved names none).
int IsObjectValid(AcDbObjectId id);
// The database of the id; null for the null id.
AcDbDatabase* GetDbFromId(AcDbObjectId id);

}  // namespace ent
}  // namespace KxFun
