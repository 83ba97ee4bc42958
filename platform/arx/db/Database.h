// The drawing database: a working object store. It hands out ids and handles, keeps every
// object with its open state, owns model space (entities in insertion order), the layer table,
// the registered-application table and the named-object dictionary with the group dictionary,
// and keeps a spatial index of entity extents (an R-tree) current on append, on close after a
// write, on erase and on unerase.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "arx/AcArray.h"
#include "arx/db/Extents.h"
#include "arx/db/ObjectId.h"
#include "arx/db/OpenMode.h"

class AcDbObject;
class AcDbEntity;
class AcDbIdMapping;

// The database's record of one object. Ids point at stubs; a stub lives as long as its database.
struct AcDbStub {
  AcDbDatabase* db = nullptr;
  AcDbHandle handle;
  AcDbObject* object = nullptr;
  bool erased = false;
  int readers = 0;
  bool writer = false;
  // The plan box the spatial index holds for the entity (minimum x, y, maximum x, y), when
  // indexed: kept here so that a refresh compares without a lookup. indexWaiting: the box
  // changed since the index's trees last took it. indexSlot: the entity's place in the index's
  // packed tree, when it has one there.
  bool indexed = false;
  bool indexWaiting = false;
  std::uint32_t indexSlot = 0xFFFFFFFFu;
  double indexBox[4] = {0, 0, 0, 0};
};

class AcDbDatabase {
 public:
  // buildDefaultDrawing: model space, layer "0", the tables and the named-object dictionary.
  explicit AcDbDatabase(bool buildDefaultDrawing = true);
  ~AcDbDatabase();
  AcDbDatabase(const AcDbDatabase&) = delete;
  AcDbDatabase& operator=(const AcDbDatabase&) = delete;

  AcDbObjectId blockTableId() const;
  AcDbObjectId modelSpaceId() const;
  AcDbObjectId layerTableId() const;
  AcDbObjectId regAppTableId() const;
  AcDbObjectId namedObjectsDictionaryId() const;
  AcDbObjectId groupDictionaryId() const;

  // The current layer, on which new entities are put by setDatabaseDefaults: layer "0" until
  // another is set (and again when the set one is erased). setClayer takes a layer record of this
  // database (eNullObjectId, eWrongDatabase, eNotThatKindOfClass). Not saved with the drawing.
  AcDbObjectId clayer() const;
  Acad::ErrorStatus setClayer(AcDbObjectId layer);

  // Handle to id (eNullHandle, eUnknownHandle). createIfNotFound makes a stub for a handle not
  // yet used; it stays without an object (opening it answers eUnknownHandle) and is not saved.
  Acad::ErrorStatus getAcDbObjectId(AcDbObjectId& id, bool createIfNotFound, const AcDbHandle& handle, Adesk::UInt32 reserved = 0);
  // Adds a non-entity object (its owner is set by the caller); the database owns it from then on,
  // and it is open for write until closed.
  Acad::ErrorStatus addAcDbObject(AcDbObjectId& id, AcDbObject* obj);
  // The next handle to be given out.
  AcDbHandle handseed() const;

  // Deep clone of objects into an owner of this database (model space for entities), with the
  // id map filled with (source, clone) pairs and references among the clones translated. Null,
  // erased and already mapped ids are passed over. deferXlation leaves the translation to a later
  // call on the same map, which translates every pair of the map. The clones are closed.
  Acad::ErrorStatus deepCloneObjects(const AcDbObjectIdArray& ids, AcDbObjectId owner, AcDbIdMapping& map, bool deferXlation = false);
  // The same from another database into this one (the sources' layers and applications are
  // added here as needed); the duplicate-record rule is recorded in the map and not otherwise used.
  Acad::ErrorStatus wblockCloneObjects(const AcDbObjectIdArray& ids, AcDbObjectId owner, AcDbIdMapping& map,
                                       AcDb::DuplicateRecordCloning drc = AcDb::kDrcIgnore, bool deferXlation = false);

  // Spatial index: the entities of model space whose extents meet the box (touching counts),
  // erased ones left out, in no particular order.
  AcDbObjectIdArray queryBox(const AcDbExtents& box) const;
  // Every object id in handle order (erased included when asked), for filing and tests.
  std::vector<AcDbObjectId> allObjectIds(bool includeErased = false) const;

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

// The host's application services: the working database that commands act on. Until one is
// set, the services make a default drawing of their own and answer that (never null).
class AcDbHostApplicationServices {
 public:
  AcDbDatabase* workingDatabase() const;
  // Null goes back to the services' own drawing; the caller keeps ownership of db.
  void setWorkingDatabase(AcDbDatabase* db) { working_ = db; }

 private:
  AcDbDatabase* working_ = nullptr;
  mutable AcDbDatabase* own_ = nullptr;
};
AcDbHostApplicationServices* acdbHostApplicationServices();
