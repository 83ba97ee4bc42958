// Handle conversions.
#include "KxArxBase/KxFunHandle.h"

#include "arx/db/Database.h"

namespace KxFun {
namespace cad {

// Converts between handles and ids and turns a handle into text; both lookups write their output
// only on success, so the caller's old value survives a 0.
int Handle2Id(AcDbDatabase* db, AcDbHandle handle, AcDbObjectId& id) {
  if (!db || handle.isNull()) return 0;
  AcDbObjectId found;
  if (db->getAcDbObjectId(found, false, handle) != Acad::eOk || found.isNull()) return 0;
  // A non-null id whose stub holds no object counts as not found.
  if (!found.stub()->object) return 0;
  id = found;
  return 1;
}

int Id2Handle(AcDbObjectId id, AcDbHandle& handle) {
  if (id.isNull()) return 0;
  handle = id.handle();
  return 1;
}

int Handle2Str(AcDbHandle handle, CString& text) {
  text = CString(handle.text().c_str());
  return 1;
}

}  // namespace cad
}  // namespace KxFun
