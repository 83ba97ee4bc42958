// AcDbDatabase: stubs by handle, the default content, handle lookup, deep clone, the spatial
// index queries and the host's application services.
#include "arx/db/Database.h"

#include <algorithm>

#include "arx/db/BlockTable.h"
#include "arx/db/DatabaseImpl.h"
#include "arx/db/Dictionary.h"
#include "arx/db/Entity.h"
#include "arx/db/IdMapping.h"
#include "arx/db/LayerTable.h"
#include "arx/db/RegAppTable.h"
#include "arx/db/Resbuf.h"

// Stores drawing objects behind stubs, one per handle, and builds the database's services on them.
// New objects enter through adopt, which takes the next free handle and links stub and object; ids
// point at stubs, so they stay valid while the database lives. The tables, model space and
// dictionaries are ordinary objects whose ids are kept in Impl. Cloning, layer lookup and the
// spatial index all reach objects through those stubs. On destruction the objects go before the
// stubs.
AcDbDatabase::Impl::~Impl() {
  // Objects first: their destructors clear their stubs, which must still exist.
  for (auto& [h, stub] : stubs) {
    AcDbObject* obj = stub->object;
    stub->object = nullptr;
    if (obj) AcDbDatabaseAccess::setStub(obj, nullptr);
    delete obj;
  }
}

AcDbStub* AcDbDatabase::Impl::find(Adesk::UInt64 handle) const {
  auto it = byHandle.find(handle);
  return it == byHandle.end() ? nullptr : it->second;
}

// Finds or makes the stub for a handle. The stubs map owns it and byHandle holds a plain pointer
// to it for lookup, so both must gain the entry together.
AcDbStub* AcDbDatabase::Impl::stubAt(Adesk::UInt64 handle) {
  auto& slot = stubs[handle];
  if (!slot) {
    slot = std::make_unique<AcDbStub>();
    slot->db = self;
    slot->handle = AcDbHandle(handle);
    byHandle.emplace(handle, slot.get());
  }
  // Keeps the seed above any handle used: with the seed at 32, taking handle 80 moves it to 81,
  // while taking handle 10 leaves it at 32.
  handseed = std::max(handseed, handle + 1);
  return slot.get();
}

// Gives the object the first unused handle from the seed on. Neither owner nor open state is set
// here; callers do that where needed, as addAcDbObject does with the writer flag.
AcDbObjectId AcDbDatabase::Impl::adopt(AcDbObject* obj) {
  while (find(handseed)) ++handseed;
  AcDbStub* stub = stubAt(handseed);
  adoptAt(stub, obj);
  return AcDbObjectId(stub);
}

void AcDbDatabase::Impl::adoptAt(AcDbStub* stub, AcDbObject* obj) {
  stub->object = obj;
  AcDbDatabaseAccess::setStub(obj, stub);
}

// Ids of another database answer null, so callers cannot reach a foreign object through this
// lookup.
AcDbObject* AcDbDatabase::Impl::object(AcDbObjectId id) const {
  if (id.isNull() || id.database() != self) return nullptr;
  return id.stub()->object;
}

// Order matters: each table is adopted, and its id stored, before records go in, because
// ensureLayer and ensureRegApp find their table through that id. The group dictionary needs its
// handle before the named-object dictionary can hold an entry for it.
void AcDbDatabase::Impl::buildDefault() {
  auto* bt = new AcDbBlockTable();
  blockTable = adopt(bt);
  auto* ms = new AcDbBlockTableRecord();
  ms->setName(ACDB_MODEL_SPACE);
  AcDbDatabaseAccess::addRecord(bt, modelSpace, ms);

  auto* lt = new AcDbLayerTable();
  layerTable = adopt(lt);
  ensureLayer(L"0");

  auto* rat = new AcDbRegAppTable();
  regAppTable = adopt(rat);
  ensureRegApp(L"ACAD");

  auto* nod = new AcDbDictionary();
  namedObjects = adopt(nod);
  auto* groups = new AcDbDictionary();
  groupDictionary = adopt(groups);
  AcDbDatabaseAccess::setOwner(groups, namedObjects);
  AcDbDatabaseAccess::putEntry(nod, L"ACAD_GROUP", groupDictionary);
}

// Returns the existing record's id or adds a new one, so repeated calls with a name do not make
// duplicates. A null id means an empty name or no layer table.
AcDbObjectId AcDbDatabase::Impl::ensureLayer(const std::wstring& name) {
  auto* table = objectAs<AcDbLayerTable>(layerTable);
  if (!table || name.empty()) return AcDbObjectId();
  AcDbObjectId id;
  if (table->getAt(name.c_str(), id, true) == Acad::eOk) return id;
  auto* rec = new AcDbLayerTableRecord();
  rec->setName(name.c_str());
  AcDbDatabaseAccess::addRecord(table, id, rec);
  return id;
}

bool AcDbDatabase::Impl::isRegApp(const std::wstring& name) const {
  auto* table = objectAs<AcDbRegAppTable>(regAppTable);
  return table && table->has(name.c_str());
}

AcDbObjectId AcDbDatabase::Impl::ensureRegApp(const std::wstring& name) {
  auto* table = objectAs<AcDbRegAppTable>(regAppTable);
  if (!table || name.empty()) return AcDbObjectId();
  AcDbObjectId id;
  if (table->getAt(name.c_str(), id, true) == Acad::eOk) return id;
  auto* rec = new AcDbRegAppTableRecord();
  rec->setName(name.c_str());
  AcDbDatabaseAccess::addRecord(table, id, rec);
  return id;
}

// Brings the index in line with one stub's present state, so it can be called after any kind of
// change. An entity without extents is taken out, not left with its old box.
void AcDbDatabase::Impl::refreshIndex(AcDbStub* stub) {
  auto* ent = AcDbEntity::cast(stub->object);
  // The null test on modelSpace matters because an entity without an owner would otherwise match a
  // null model space.
  if (!ent || stub->erased || modelSpace.isNull() || ent->ownerId() != modelSpace) {
    index.remove(stub);
    return;
  }
  AcDbExtents e;
  if (ent->getGeomExtents(e) == Acad::eOk) index.set(stub, e);
  else index.remove(stub);
}

// Collects all boxes first and hands them over in one go. The conditions for being indexed must
// stay the same as in refreshIndex, or an entity would come and go depending on which of the two
// ran last.
void AcDbDatabase::Impl::rebuildIndex() {
  std::vector<std::pair<AcDbStub*, AcDbExtents>> entries;
  auto* ms = objectAs<AcDbBlockTableRecord>(modelSpace);
  if (ms) {
    entries.reserve(ms->entityIds().size());
    for (const AcDbObjectId& id : ms->entityIds()) {
      auto* ent = AcDbEntity::cast(id.stub()->object);
      if (!ent || id.stub()->erased || ent->ownerId() != modelSpace) continue;
      AcDbExtents e;
      if (ent->getGeomExtents(e) == Acad::eOk) entries.emplace_back(id.stub(), e);
    }
  }
  index.rebuild(entries);
}

// Exchanges the whole contents of two databases. A new data member of Impl has to be swapped here
// too, or it would stay behind with the wrong drawing.
void AcDbDatabase::Impl::swapWith(Impl& other) {
  std::swap(stubs, other.stubs);
  std::swap(byHandle, other.byHandle);
  std::swap(handseed, other.handseed);
  std::swap(blockTable, other.blockTable);
  std::swap(modelSpace, other.modelSpace);
  std::swap(layerTable, other.layerTable);
  std::swap(regAppTable, other.regAppTable);
  std::swap(namedObjects, other.namedObjects);
  std::swap(groupDictionary, other.groupDictionary);
  std::swap(clayer, other.clayer);
  std::swap(index, other.index);
  // The stubs moved but still name their former database; self was not swapped, so each side
  // claims its new stubs. Ids held elsewhere follow their stubs, and database() on them then
  // answers the other database.
  for (auto& [h, s] : stubs) s->db = self;
  for (auto& [h, s] : other.stubs) s->db = other.self;
}

AcDbDatabase::AcDbDatabase(bool buildDefaultDrawing) : impl_(std::make_unique<Impl>(this)) {
  if (buildDefaultDrawing) impl_->buildDefault();
}

AcDbDatabase::~AcDbDatabase() = default;

AcDbObjectId AcDbDatabase::blockTableId() const { return impl_->blockTable; }
AcDbObjectId AcDbDatabase::modelSpaceId() const { return impl_->modelSpace; }
AcDbObjectId AcDbDatabase::layerTableId() const { return impl_->layerTable; }
AcDbObjectId AcDbDatabase::regAppTableId() const { return impl_->regAppTable; }
AcDbObjectId AcDbDatabase::namedObjectsDictionaryId() const { return impl_->namedObjects; }
AcDbObjectId AcDbDatabase::groupDictionaryId() const { return impl_->groupDictionary; }

Acad::ErrorStatus AcDbDatabase::getAcDbObjectId(AcDbObjectId& id, bool createIfNotFound, const AcDbHandle& handle, Adesk::UInt32) {
  id.setNull();
  if (handle.isNull()) return Acad::eNullHandle;
  if (AcDbStub* s = impl_->find(handle.value())) {
    id = AcDbObjectId(s);
    return Acad::eOk;
  }
  if (!createIfNotFound) return Acad::eUnknownHandle;
  // Making the stub also moves the handle seed past this handle, so adopt will not give it to
  // another object.
  id = AcDbObjectId(impl_->stubAt(handle.value()));
  return Acad::eOk;
}

// Every 1001 item in the extended data must name an application registered here; an item with a
// null name fails. An object without such data passes.
bool AcDbDatabase::Impl::appsRegistered(const AcDbObject* obj) const {
  for (const resbuf* rb = AcDbDatabaseAccess::xdata(obj); rb; rb = rb->rbnext)
    if (rb->restype == 1001 && (!rb->resval.rstring || !isRegApp(rb->resval.rstring))) return false;
  return true;
}

// All refusals come before adopt, so on an error the object has not joined the database and still
// belongs to the caller.
Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObjectId& id, AcDbObject* obj) {
  id.setNull();
  if (!obj) return Acad::eNullObjectPointer;
  if (obj->isDatabaseResident()) return Acad::eAlreadyInDb;
  if (!impl_->appsRegistered(obj)) return Acad::eInvalidInput;
  id = impl_->adopt(obj);
  id.stub()->writer = true;
  return Acad::eOk;
}

AcDbHandle AcDbDatabase::handseed() const { return AcDbHandle(impl_->handseed); }

Acad::ErrorStatus AcDbDatabase::deepCloneObjects(const AcDbObjectIdArray& ids, AcDbObjectId ownerId, AcDbIdMapping& map, bool deferXlation) {
  AcDbObject* owner = impl_->object(ownerId);
  // A null owner id is told apart from one that is foreign or has no object.
  if (!owner) return ownerId.isNull() ? Acad::eNullObjectId : Acad::eInvalidOwnerObject;
  map.setDestDb(this);
  std::vector<AcDbObject*> primaries;
  Acad::ErrorStatus result = Acad::eOk;
  for (const AcDbObjectId& id : ids) {
    // The map lookup also covers an id listed twice: once the first has been cloned and mapped,
    // the second is passed over.
    if (id.isNull() || !id.stub()->object || id.isErased() || !map.lookup(id).isNull()) continue;
    AcDbDatabase* orig = nullptr;
    if (map.origDb(orig) != Acad::eOk) map.setOrigDb(id.database());
    AcDbObject* clone = nullptr;
    result = id.stub()->object->deepClone(owner, clone, map, true);
    // A failure ends the loop but not the call: clones already made are still translated and
    // closed below, and the failing status is returned.
    if (result != Acad::eOk) break;
    primaries.push_back(clone);
  }
  if (!deferXlation) {
    // Runs after all cloning, since a reference can only be translated once its target has a pair.
    // If A refers to B and both are cloned, the clone of A can point at the clone of B only when B
    // has been mapped as well.
    for (const AcDbIdPair& pair : map.pairs()) {
      if (!pair.isCloned() || pair.value().database() != this || !pair.value().stub()->object) continue;
      pair.value().stub()->object->translateIds(map);
    }
  }
  // Closed last, so that translation happens while the clones are still open.
  for (AcDbObject* clone : primaries) clone->close();
  return result;
}

Acad::ErrorStatus AcDbDatabase::wblockCloneObjects(const AcDbObjectIdArray& ids, AcDbObjectId owner, AcDbIdMapping& map,
                                                   AcDb::DuplicateRecordCloning drc, bool deferXlation) {
  map.setDuplicateRecordCloning(drc);
  return deepCloneObjects(ids, owner, map, deferXlation);
}

// The stored id is checked at each call and not cleared when its layer is erased, so unerasing the
// layer makes it current again. The fallback may add layer "0" if the table lacks it.
AcDbObjectId AcDbDatabase::clayer() const {
  if (!impl_->clayer.isNull() && impl_->object(impl_->clayer) && !impl_->clayer.stub()->erased) return impl_->clayer;
  return impl_->ensureLayer(L"0");
}

Acad::ErrorStatus AcDbDatabase::setClayer(AcDbObjectId layer) {
  if (layer.isNull()) return Acad::eNullObjectId;
  // Tested before the lookup, because object() answers null for a foreign id and the two cases
  // could then not be told apart.
  if (layer.database() != this) return Acad::eWrongDatabase;
  if (!AcDbLayerTableRecord::cast(impl_->object(layer))) return Acad::eNotThatKindOfClass;
  impl_->clayer = layer;
  return Acad::eOk;
}

AcDbObjectIdArray AcDbDatabase::queryBox(const AcDbExtents& box) const {
  // Erased entities are out of the index already (erase takes them out, unerase puts them back).
  AcDbObjectIdArray out;
  // Room for what a window of a bay or two finds, so that the hits are not copied as they come.
  out.vec().reserve(32);
  impl_->index.query(box, [&out](AcDbStub* s) { out.vec().emplace_back(s); });
  return out;
}

// Stubs without an object, such as those made by getAcDbObjectId, are left out even when erased
// ones are asked for.
std::vector<AcDbObjectId> AcDbDatabase::allObjectIds(bool includeErased) const {
  std::vector<AcDbObjectId> out;
  out.reserve(impl_->stubs.size());
  for (auto& [h, s] : impl_->stubs)
    if (s->object && (includeErased || !s->erased)) out.emplace_back(s.get());
  return out;
}

AcDbDatabase* AcDbHostApplicationServices::workingDatabase() const {
  // A database set by the host wins; own_ is made at the first call that needs it and kept, so
  // going back to null later answers the same drawing.
  if (working_) return working_;
  // Never deleted: objects of a module's classes may outlive the module at exit.
  if (!own_) own_ = new AcDbDatabase(true);
  return own_;
}

AcDbHostApplicationServices* acdbHostApplicationServices() {
  // Made at the first call and never deleted, so the pointer stays usable during static
  // destruction at exit.
  static auto* services = new AcDbHostApplicationServices();
  return services;
}
