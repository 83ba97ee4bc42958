// Handle conversions of the drawing library: handle to id within a database, id to handle, and
// handle to its hexadecimal text.
#pragma once
#include "arx/db/Handle.h"
#include "arx/db/ObjectId.h"
#include "mfc/CString.h"

class AcDbDatabase;

namespace KxFun {
namespace cad {

// 1 when the handle names an object of db (an erased one counts: it still exists, and callers
// that care test IsObjectValid); 0 for a null database, the null handle or a handle that names
// nothing, with id left as it was. No id is made for an unused handle.
int Handle2Id(AcDbDatabase* db, AcDbHandle handle, AcDbObjectId& id);
// 1 with the id's handle; 0 for the null id (handle left as it was).
int Id2Handle(AcDbObjectId id, AcDbHandle& handle);
// 1 with the upper-case hexadecimal text of the handle ("0" for the null handle).
int Handle2Str(AcDbHandle handle, CString& text);

}  // namespace cad
}  // namespace KxFun
