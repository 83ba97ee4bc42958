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
#include "arx/db/RegAppTable.h"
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

// Whether two application names are one, ignoring case (a null name is the empty one).
bool sameApp(const wchar_t* a, const wchar_t* b) {
  if (!a) a = L"";
  if (!b) b = L"";
  // Names are mostly spelled alike: only letters that differ are upper-cased.
  for (; *a && *b; ++a, ++b)
    if (*a != *b && std::towupper(*a) != std::towupper(*b)) return false;
  return !*a && !*b;
}

// The item after the part that starts at first: the next 1001 item, or null.
const resbuf* partEnd(const resbuf* first) {
  const resbuf* p = first->rbnext;
  while (p && p->restype != 1001) p = p->rbnext;
  return p;
}

// A copy of the part that starts at first; last receives the copy's last item.
resbuf* copyPart(const resbuf* first, resbuf*& last) {
  resbuf* head = nullptr;
  resbuf** tail = &head;
  last = nullptr;
  for (const resbuf* p = first, *end = partEnd(first); p != end; p = p->rbnext) {
    resbuf one = *p;
    one.rbnext = nullptr;
    *tail = acutDupRbChain(&one);
    if (!*tail) break;
    last = *tail;
    tail = &last->rbnext;
  }
  return head;
}

// The link that holds the first item of the application's part, or null when it has none.
resbuf** findPart(resbuf*& head, const wchar_t* app) {
  for (resbuf** link = &head; *link; link = &(*link)->rbnext)
    if ((*link)->restype == 1001 && sameApp((*link)->resval.rstring, app)) return link;
  return nullptr;
}

// Whether the application is in the database's table (AcDbDatabase::Impl::isRegApp without a
// copy of the name).
bool registered(const AcDbDatabase::Impl& impl, const ACHAR* app) {
  auto* table = impl.objectAs<AcDbRegAppTable>(impl.regAppTable);
  return table && table->has(app);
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
  for (const resbuf* rb = xdata_; rb; rb = rb->rbnext) {
    if (rb->restype != 1001 || !sameApp(rb->resval.rstring, regappName)) continue;
    resbuf* last = nullptr;
    return copyPart(rb, last);
  }
  return nullptr;
}

// The chain is worked into the data in place: each part replaces the part of its application
// where that stands (a 1001 item alone removes it) or goes to the end, and only the incoming
// parts are copied.
Acad::ErrorStatus AcDbObject::setXData(const resbuf* chain) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  if (!chain) return Acad::eOk;
  if (chain->restype != 1001) return Acad::eInvalidInput;
  auto* impl = Access::impl(this);
  for (const resbuf* rb = chain; rb; rb = rb->rbnext) {
    if (rb->restype != 1001) continue;
    if (!rb->resval.rstring || !*rb->resval.rstring || (impl && !registered(*impl, rb->resval.rstring))) return Acad::eInvalidInput;
  }
  // Data that does not begin with an application name has no part to keep.
  if (xdata_ && xdata_->restype != 1001) {
    acutRelRb(xdata_);
    xdata_ = nullptr;
  }
  for (const resbuf* part = chain; part; part = partEnd(part)) {
    const bool removeOnly = part->rbnext == nullptr || part->rbnext->restype == 1001;
    resbuf** at = findPart(xdata_, part->resval.rstring);
    if (at) {
      resbuf* old = *at;
      resbuf* oldLast = old;
      while (oldLast->rbnext && oldLast->rbnext->restype != 1001) oldLast = oldLast->rbnext;
      *at = oldLast->rbnext;
      oldLast->rbnext = nullptr;
      acutRelRb(old);
    } else {
      at = &xdata_;
      while (*at) at = &(*at)->rbnext;
    }
    if (removeOnly) continue;
    resbuf* last = nullptr;
    resbuf* copy = copyPart(part, last);
    if (!copy) continue;
    last->rbnext = *at;
    *at = copy;
  }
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
