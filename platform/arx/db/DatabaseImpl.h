// The inside of a drawing database, shared by the database's own source files (objects, tables,
// the drawing file): the stubs by handle, the root objects, the spatial index, and access to the
// bookkeeping members of objects without the open rules. Not for use outside arx/db.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "arx/db/Database.h"
#include "arx/db/Object.h"
#include "arx/db/SpatialIndex.h"

class AcDbEntity;
class AcDbLayerTable;
class AcDbRegAppTable;
class AcDbBlockTableRecord;
class AcDbDictionary;
class AcDbGroup;
class AcDbSymbolTable;
class AcDbSymbolTableRecord;

struct AcDbDatabase::Impl {
  explicit Impl(AcDbDatabase* owner) : self(owner) {}
  ~Impl();

  AcDbDatabase* self;
  std::map<Adesk::UInt64, std::unique_ptr<AcDbStub>> stubs;  // by handle value, in handle order
  std::unordered_map<Adesk::UInt64, AcDbStub*> byHandle;      // the same stubs, for lookups
  Adesk::UInt64 handseed = 1;
  AcDbObjectId blockTable, modelSpace, layerTable, regAppTable, namedObjects, groupDictionary;
  AcDbObjectId clayer;  // null: layer "0"
  AcDbSpatialIndex index;

  AcDbStub* find(Adesk::UInt64 handle) const;
  // A stub at the handle (made when absent), the handle seed kept above it.
  AcDbStub* stubAt(Adesk::UInt64 handle);
  // Takes a non-resident object into the database under a new handle; not opened.
  AcDbObjectId adopt(AcDbObject* obj);
  // Takes an object into the stub of a known handle (the loader's use).
  void adoptAt(AcDbStub* stub, AcDbObject* obj);
  // The object of an id of this database without the open rules; null when absent.
  AcDbObject* object(AcDbObjectId id) const;
  template <class T>
  T* objectAs(AcDbObjectId id) const { return T::cast(object(id)); }
  // Gives the database's default content: block table with model space, layer table with
  // layer "0", registered-application table, named-object dictionary with the group dictionary.
  void buildDefault();
  // The layer record of a name, added to the layer table when absent; null for an empty name.
  AcDbObjectId ensureLayer(const std::wstring& name);
  bool isRegApp(const std::wstring& name) const;
  // Every application of the object's extension data is registered here.
  bool appsRegistered(const AcDbObject* obj) const;
  AcDbObjectId ensureRegApp(const std::wstring& name);
  // Keeps the spatial index entry of a model-space entity current.
  void refreshIndex(AcDbStub* stub);
  // Rebuilds the spatial index from model space (after a load).
  void rebuildIndex();
  // Moves the whole content of other into this database (the loader's swap); other is left
  // empty, and this one's former content goes to other.
  void swapWith(Impl& other);
};

// Access to the members of objects that the database keeps for them.
struct AcDbDatabaseAccess {
  static AcDbStub* stub(const AcDbObject* o) { return o->stub_; }
  static void setStub(AcDbObject* o, AcDbStub* s) { o->stub_ = s; }
  static void setOwner(AcDbObject* o, AcDbObjectId id) { o->ownerId_ = id; }
  static void setExtDict(AcDbObject* o, AcDbObjectId id) { o->extDict_ = id; }
  static std::vector<AcDbObjectId>& reactors(AcDbObject* o) { return o->reactorIds_; }
  static resbuf*& xdata(AcDbObject* o) { return o->xdata_; }
  static const resbuf* xdata(const AcDbObject* o) { return o->xdata_; }
  static void setNew(AcDbObject* o, bool v) { o->isNew_ = v; }
  static AcDbDatabase::Impl* impl(AcDbDatabase* db) { return db ? &db->impl() : nullptr; }
  static AcDbDatabase::Impl* impl(const AcDbObject* o) { return o->stub_ ? &o->stub_->db->impl() : nullptr; }
  // The containers' own bookkeeping, without the open rules.
  static Acad::ErrorStatus appendEntity(AcDbBlockTableRecord* btr, AcDbObjectId& id, AcDbEntity* ent);
  static void putEntry(AcDbDictionary* dict, const std::wstring& key, AcDbObjectId id);
  static Acad::ErrorStatus addRecord(AcDbSymbolTable* table, AcDbObjectId& id, AcDbSymbolTableRecord* rec);
  static void setGroupName(AcDbGroup* group, const std::wstring& name);
  // Erases or unerases without the open rules (the object's subErase still has its say).
  static Acad::ErrorStatus erase(AcDbObject* o, bool erasing);
};

// Splits an extension-data chain into its applications; false when an item comes before the
// first 1001. Each part is a copy that the caller frees.
bool acdbSplitXData(const resbuf* chain, std::vector<resbuf*>& perApp);
std::wstring acdbUpper(const std::wstring& s);
