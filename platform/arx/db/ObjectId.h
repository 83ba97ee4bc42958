// Object ids: the currency of every interface. An id names one object of one database for the
// life of that database (it survives erase and unerase); the null id names nothing. Ids compare
// and hash by identity, so they serve as map keys.
#pragma once
#include <functional>
#include <vector>

#include "arx/db/Handle.h"

class AcDbDatabase;
class AcDbObject;
class AcRxClass;
struct AcDbStub;  // the database's record of one object; see Database.h

class AcDbObjectId {
 public:
  AcDbObjectId() = default;
  explicit AcDbObjectId(AcDbStub* stub) : stub_(stub) {}
  static const AcDbObjectId kNull;

  bool isNull() const { return stub_ == nullptr; }
  void setNull() { stub_ = nullptr; }
  // Not null and not erased.
  bool isValid() const;
  bool isErased() const;
  AcDbHandle handle() const;
  AcDbDatabase* database() const;
  // The class of the object, without opening it; null for the null id or an id whose object is
  // gone.
  AcRxClass* objectClass() const;
  Adesk::IntPtr asOldId() const { return reinterpret_cast<Adesk::IntPtr>(stub_); }
  AcDbStub* stub() const { return stub_; }

  bool operator==(const AcDbObjectId& o) const { return stub_ == o.stub_; }
  bool operator!=(const AcDbObjectId& o) const { return stub_ != o.stub_; }
  // Orders by handle (then by database), so sorted ids follow creation order.
  bool operator<(const AcDbObjectId& o) const;

 private:
  AcDbStub* stub_ = nullptr;
};

template <>
struct std::hash<AcDbObjectId> {
  size_t operator()(const AcDbObjectId& id) const noexcept { return std::hash<const void*>()(id.stub()); }
};
