// AcDbObject: the open rules, erase, extension data, extension dictionaries, persistent reactors,
// clone and deep clone.
#include "arx/db/Object.h"

#include <cstdlib>
#include <cwctype>

#include "arx/db/BlockTable.h"
#include "arx/db/DatabaseImpl.h"
#include "arx/db/Dictionary.h"
#include "arx/db/Entity.h"
#include "arx/db/IdMapping.h"
#include "arx/db/Resbuf.h"

ACRX_DEFINE_MEMBERS(AcDbObject, AcRxObject, L"OBJECT")

using Access = AcDbDatabaseAccess;

std::wstring acdbUpper(const std::wstring& s) {
  std::wstring out(s);
  for (auto& c : out) c = static_cast<wchar_t>(std::towupper(c));
  return out;
}

bool acdbSplitXData(const resbuf* chain, std::vector<resbuf*>& perApp) {
  perApp.clear();
  resbuf** tail = nullptr;
  for (const resbuf* rb = chain; rb; rb = rb->rbnext) {
    if (rb->restype == 1001) {
      perApp.push_back(nullptr);
      tail = &perApp.back();
    } else if (!tail) {
      for (resbuf* p : perApp) acutRelRb(p);
      perApp.clear();
      return false;
    }
    resbuf one = *rb;
    one.rbnext = nullptr;
    *tail = acutDupRbChain(&one);
    tail = &(*tail)->rbnext;
  }
  return true;
}

namespace {

std::wstring appName(const resbuf* part) {
  return part && part->resval.rstring ? std::wstring(part->resval.rstring) : std::wstring();
}

// Whether the application name a 1001 item holds is upper, ignoring case.
bool namesApp(const resbuf* item, const std::wstring& upper) {
  const wchar_t* name = item->resval.rstring ? item->resval.rstring : L"";
  size_t i = 0;
  for (; name[i] && i < upper.size(); ++i)
    if (static_cast<wchar_t>(std::towupper(name[i])) != upper[i]) return false;
  return !name[i] && i == upper.size();
}

resbuf* concatenate(std::vector<resbuf*>& parts) {
  resbuf* head = nullptr;
  resbuf** tail = &head;
  for (resbuf* p : parts) {
    if (!p) continue;
    *tail = p;
    while (*tail) tail = &(*tail)->rbnext;
  }
  parts.clear();
  return head;
}

void* tagReactor(AcDbStub* stub) { return reinterpret_cast<void*>(reinterpret_cast<Adesk::UIntPtr>(stub) | 1u); }

}  // namespace

AcDbObject::AcDbObject() = default;

AcDbObject::~AcDbObject() {
  acutRelRb(xdata_);
  if (stub_ && stub_->object == this) stub_->object = nullptr;
}

AcDbObjectId AcDbObject::objectId() const { return AcDbObjectId(stub_); }
AcDbDatabase* AcDbObject::database() const { return stub_ ? stub_->db : nullptr; }

Acad::ErrorStatus AcDbObject::setOwnerId(AcDbObjectId owner) {
  ownerId_ = owner;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::close() {
  if (!stub_) return Acad::eOk;
  if (stub_->writer) {
    stub_->writer = false;
    subClose();
    isNew_ = false;
    stub_->db->impl().refreshIndex(stub_);
    return Acad::eOk;
  }
  if (stub_->readers > 0) {
    --stub_->readers;
    return Acad::eOk;
  }
  return Acad::eNotOpenForRead;
}

Acad::ErrorStatus AcDbObject::upgradeOpen() {
  if (!stub_) return Acad::eOk;
  if (stub_->writer) return Acad::eWasOpenForWrite;
  if (stub_->readers == 0) return Acad::eNotOpenForRead;
  // Another reader still holds it: writing under its feet is what the rules forbid.
  if (stub_->readers > 1) return Acad::eWasOpenForRead;
  stub_->readers = 0;
  stub_->writer = true;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::downgradeOpen() {
  if (!stub_) return Acad::eOk;
  if (!stub_->writer) return Acad::eNotOpenForWrite;
  stub_->writer = false;
  subClose();
  isNew_ = false;
  stub_->db->impl().refreshIndex(stub_);
  stub_->readers = 1;
  return Acad::eOk;
}

bool AcDbObject::isReadEnabled() const { return !stub_ || stub_->readers > 0 || stub_->writer; }
bool AcDbObject::isWriteEnabled() const { return !stub_ || stub_->writer; }
Acad::ErrorStatus AcDbObject::assertReadEnabled() const { return isReadEnabled() ? Acad::eOk : Acad::eNotOpenForRead; }
Acad::ErrorStatus AcDbObject::assertWriteEnabled() const { return isWriteEnabled() ? Acad::eOk : Acad::eNotOpenForWrite; }

Acad::ErrorStatus AcDbObject::erase(bool erasing) {
  if (!stub_) return Acad::eNotInDatabase;
  if (!stub_->writer) return Acad::eNotOpenForWrite;
  if (stub_->erased == erasing) return erasing ? Acad::eWasErased : Acad::eWasNotErased;
  Acad::ErrorStatus es = subErase(erasing);
  if (es != Acad::eOk) return es;
  stub_->erased = erasing;
  stub_->db->impl().refreshIndex(stub_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabaseAccess::erase(AcDbObject* o, bool erasing) {
  if (!o || !o->stub_) return Acad::eNotInDatabase;
  if (o->stub_->erased == erasing) return erasing ? Acad::eWasErased : Acad::eWasNotErased;
  Acad::ErrorStatus es = o->subErase(erasing);
  if (es != Acad::eOk) return es;
  o->stub_->erased = erasing;
  o->stub_->db->impl().refreshIndex(o->stub_);
  return Acad::eOk;
}

bool AcDbObject::isErased() const { return stub_ && stub_->erased; }

resbuf* AcDbObject::xData(const ACHAR* regappName) const {
  if (!xdata_) return nullptr;
  if (!regappName) return acutDupRbChain(xdata_);
  std::wstring want = acdbUpper(regappName);
  for (const resbuf* rb = xdata_; rb; rb = rb->rbnext) {
    if (rb->restype != 1001 || !namesApp(rb, want)) continue;
    resbuf* head = nullptr;
    resbuf** tail = &head;
    for (const resbuf* p = rb; p && (p == rb || p->restype != 1001); p = p->rbnext) {
      resbuf one = *p;
      one.rbnext = nullptr;
      *tail = acutDupRbChain(&one);
      tail = &(*tail)->rbnext;
    }
    return head;
  }
  return nullptr;
}

Acad::ErrorStatus AcDbObject::setXData(const resbuf* chain) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  if (!chain) return Acad::eOk;
  std::vector<resbuf*> incoming;
  if (!acdbSplitXData(chain, incoming)) return Acad::eInvalidInput;
  auto* impl = Access::impl(this);
  for (resbuf* part : incoming) {
    if (appName(part).empty() || (impl && !impl->isRegApp(appName(part)))) {
      for (resbuf* p : incoming) acutRelRb(p);
      return Acad::eInvalidInput;
    }
  }
  std::vector<resbuf*> current;
  acdbSplitXData(xdata_, current);
  acutRelRb(xdata_);
  xdata_ = nullptr;
  for (resbuf* part : incoming) {
    std::wstring key = acdbUpper(appName(part));
    bool removeOnly = part->rbnext == nullptr;
    bool placed = false;
    for (resbuf*& cur : current) {
      if (!cur || acdbUpper(appName(cur)) != key) continue;
      acutRelRb(cur);
      cur = removeOnly ? nullptr : part;
      placed = true;
      break;
    }
    if (!placed && !removeOnly) current.push_back(part);
    else if (removeOnly) acutRelRb(part);
  }
  xdata_ = concatenate(current);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::createExtensionDictionary() {
  if (!stub_) return Acad::eNotInDatabase;
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  if (!extDict_.isNull() && extDict_.stub()->object && !extDict_.isErased()) return Acad::eAlreadyInDb;
  auto* dict = new AcDbDictionary();
  AcDbObjectId id = stub_->db->impl().adopt(dict);
  Access::setOwner(dict, objectId());
  extDict_ = id;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::releaseExtensionDictionary() {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  if (extDict_.isNull()) return Acad::eNullObjectId;
  AcDbStub* s = extDict_.stub();
  auto* dict = AcDbDictionary::cast(s->object);
  if (dict && !s->erased) {
    if (dict->numEntries() > 0) return Acad::eInvalidInput;
    if (s->writer) return Acad::eWasOpenForWrite;
    if (s->readers > 0) return Acad::eWasOpenForRead;
    AcDbDatabaseAccess::erase(dict, true);
  }
  extDict_.setNull();
  return Acad::eOk;
}

void AcDbObject::addPersistentReactor(AcDbObjectId reactor) {
  if (reactor.isNull() || hasPersistentReactor(reactor)) return;
  reactorIds_.push_back(reactor);
}

Acad::ErrorStatus AcDbObject::removePersistentReactor(AcDbObjectId reactor) {
  for (auto it = reactorIds_.begin(); it != reactorIds_.end(); ++it) {
    if (*it == reactor) {
      reactorIds_.erase(it);
      return Acad::eOk;
    }
  }
  return Acad::eKeyNotFound;
}

bool AcDbObject::hasPersistentReactor(AcDbObjectId reactor) const {
  for (const auto& id : reactorIds_)
    if (id == reactor) return true;
  return false;
}

AcDbVoidPtrArray* AcDbObject::reactors() {
  reactorPtrs_.removeAll();
  for (const auto& id : reactorIds_) reactorPtrs_.append(tagReactor(id.stub()));
  return &reactorPtrs_;
}

// Persistent reactors travel in the reactor list as their stubs with the lowest bit set; stubs
// are aligned, so no real pointer has that bit.
bool acdbIsPersistentReactor(void* reactor) {
  return reactor && (reinterpret_cast<Adesk::UIntPtr>(reactor) & 1u) != 0;
}

AcDbObjectId acdbPersistentReactorObjectId(void* reactor) {
  if (!acdbIsPersistentReactor(reactor)) return AcDbObjectId();
  return AcDbObjectId(reinterpret_cast<AcDbStub*>(reinterpret_cast<Adesk::UIntPtr>(reactor) & ~Adesk::UIntPtr(1)));
}

Acad::ErrorStatus AcDbObject::dwgOutFields(AcDbDwgFiler*) const { return Acad::eOk; }
Acad::ErrorStatus AcDbObject::dwgInFields(AcDbDwgFiler*) { return Acad::eOk; }

AcRxObject* AcDbObject::clone() const {
  AcRxObject* made = isA()->create();
  AcDbObject* copy = AcDbObject::cast(made);
  if (!copy) {
    delete made;
    return nullptr;
  }
  copy->copyFieldsFrom(*this);
  return copy;
}

void AcDbObject::copyFieldsFrom(const AcDbObject& other) {
  if (&other == this) return;
  acutRelRb(xdata_);
  xdata_ = acutDupRbChain(other.xdata_);
}

Acad::ErrorStatus AcDbObject::deepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& map, bool isPrimary) const {
  clone = nullptr;
  if (!owner || !owner->stub_) return Acad::eNoDatabase;
  if (!stub_) return Acad::eNotInDatabase;
  auto* copy = AcDbObject::cast(this->clone());
  if (!copy) return Acad::eNotApplicable;
  AcDbDatabase::Impl& dest = owner->stub_->db->impl();
  // The clone takes its applications into the destination, which may be another drawing.
  std::vector<resbuf*> parts;
  acdbSplitXData(copy->xdata_, parts);
  for (resbuf* p : parts) {
    dest.ensureRegApp(appName(p));
    acutRelRb(p);
  }

  AcDbObjectId cloneId;
  if (auto* btr = AcDbBlockTableRecord::cast(owner)) {
    auto* ent = AcDbEntity::cast(copy);
    if (!ent) {
      delete copy;
      return Acad::eWrongObjectType;
    }
    Acad::ErrorStatus es = Access::appendEntity(btr, cloneId, ent);
    if (es != Acad::eOk) {
      delete copy;
      return es;
    }
  } else if (auto* dict = AcDbDictionary::cast(owner)) {
    std::wstring key;
    if (auto* srcOwner = AcDbDictionary::cast(ownerId_.isNull() ? nullptr : ownerId_.stub()->object))
      srcOwner->nameAt(objectId(), key);
    cloneId = dest.adopt(copy);
    // A key that the destination has already (a clone beside its source) gets an anonymous one.
    if (key.empty() || dict->has(key.c_str())) key = L"*A" + cloneId.handle().text();
    Access::setOwner(copy, owner->objectId());
    Access::putEntry(dict, key, cloneId);
  } else {
    cloneId = dest.adopt(copy);
    Access::setOwner(copy, owner->objectId());
  }
  cloneId.stub()->writer = true;
  map.assign(AcDbIdPair(objectId(), cloneId, true, isPrimary, true));

  if (!extDict_.isNull() && extDict_.stub()->object && !extDict_.isErased()) {
    AcDbObject* dictClone = nullptr;
    if (extDict_.stub()->object->deepClone(copy, dictClone, map, false) == Acad::eOk) {
      copy->extDict_ = dictClone->objectId();
      dictClone->close();
    }
  }
  clone = copy;
  return Acad::eOk;
}

void AcDbObject::translateIds(const AcDbIdMapping& map) {
  ownerId_ = map.translate(ownerId_);
  extDict_ = map.translate(extDict_);
  AcDbDatabase* orig = nullptr;
  map.origDb(orig);
  if (!orig) return;
  for (resbuf* rb = xdata_; rb; rb = rb->rbnext) {
    if (rb->restype != 1005 || !rb->resval.rstring) continue;
    AcDbObjectId src;
    if (orig->getAcDbObjectId(src, false, AcDbHandle(rb->resval.rstring)) != Acad::eOk) continue;
    AcDbObjectId dst = map.translate(src);
    if (dst == src) continue;
    std::free(rb->resval.rstring);
    acutNewString(dst.handle().text().c_str(), rb->resval.rstring);
  }
}

void AcDbObject::subClose() {}
Acad::ErrorStatus AcDbObject::subErase(bool) { return Acad::eOk; }

Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased) {
  obj = nullptr;
  if (id.isNull()) return Acad::eNullObjectId;
  AcDbStub* s = id.stub();
  if (!s->object) return Acad::eUnknownHandle;
  if (s->erased && !openErased) return Acad::eWasErased;
  if (s->writer) return Acad::eWasOpenForWrite;
  if (mode == AcDb::kForWrite) {
    if (s->readers > 0) return Acad::eWasOpenForRead;
    s->writer = true;
  } else {
    ++s->readers;
  }
  obj = s->object;
  return Acad::eOk;
}
