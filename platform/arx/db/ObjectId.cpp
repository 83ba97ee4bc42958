// Object ids read their state from the database's stub of the object.
#include "arx/db/ObjectId.h"

#include "arx/db/Database.h"
#include "arx/db/Object.h"

const AcDbObjectId AcDbObjectId::kNull;

bool AcDbObjectId::isValid() const { return stub_ && stub_->object && !stub_->erased; }
bool AcDbObjectId::isErased() const { return stub_ && stub_->erased; }
AcDbHandle AcDbObjectId::handle() const { return stub_ ? stub_->handle : AcDbHandle(); }
AcDbDatabase* AcDbObjectId::database() const { return stub_ ? stub_->db : nullptr; }
AcRxClass* AcDbObjectId::objectClass() const { return stub_ && stub_->object ? stub_->object->isA() : nullptr; }

bool AcDbObjectId::operator<(const AcDbObjectId& o) const {
  AcDbHandle a = handle(), b = o.handle();
  if (a != b) return a < b;
  return std::less<const void*>()(database(), o.database());
}
