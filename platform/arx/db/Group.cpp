// Groups: members in order, each carrying the group as a persistent reactor.
#include "arx/db/Group.h"

#include "arx/db/DatabaseImpl.h"
#include "arx/db/Dictionary.h"
#include "arx/db/Entity.h"
#include "arx/db/Filer.h"

// Keeps an ordered list of entity ids and mirrors it on the entities: append adds the group's id
// to the member's persistent reactors, and remove and clear take it off. subErase does the same
// for the whole list when the group is erased or unerased. append and dwgInFields both refuse null
// ids, so the loops over members_ call id.stub() without a null check. Erased members keep their
// place in the list, and the queries filter them out on each call.
ACRX_DEFINE_CREATABLE(AcDbGroup, AcDbObject, L"GROUP")

void AcDbDatabaseAccess::setGroupName(AcDbGroup* group, const std::wstring& name) { group->name_ = name; }

AcDbGroup::AcDbGroup(const ACHAR* description, bool selectable)
    : description_(description ? description : L""), selectable_(selectable) {}

Acad::ErrorStatus AcDbGroup::getName(const ACHAR*& name) const {
  name = name_.c_str();
  return Acad::eOk;
}

// The name is a key of the owning dictionary, so the rename goes through that dictionary and name_
// is not assigned here. A group without an owning dictionary has nothing to rename.
Acad::ErrorStatus AcDbGroup::setName(const ACHAR* name) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  auto* impl = AcDbDatabaseAccess::impl(this);
  auto* dict = impl ? impl->objectAs<AcDbDictionary>(ownerId()) : nullptr;
  if (!dict) return Acad::eNotInDatabase;
  if (!name || !*name) return Acad::eInvalidInput;
  AcDbObjectId existing;
  // Finding the group itself under the new name is no conflict, so setting the current name again
  // succeeds.
  if (dict->getAt(name, existing) == Acad::eOk && existing != objectId()) return Acad::eDuplicateKey;
  AcDbDatabaseAccess::putEntry(dict, name, objectId());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::setDescription(const ACHAR* description) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es == Acad::eOk) description_ = description ? description : L"";
  return es;
}

Acad::ErrorStatus AcDbGroup::setSelectable(bool selectable) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es == Acad::eOk) selectable_ = selectable;
  return es;
}

Acad::ErrorStatus AcDbGroup::append(AcDbObjectId id) {
  if (!isDatabaseResident()) return Acad::eNotInDatabase;
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  if (id.isNull()) return Acad::eNullObjectId;
  if (id.database() != database()) return Acad::eWrongDatabase;
  if (id.isErased()) return Acad::eWasErased;
  AcDbObject* member = id.stub()->object;
  if (!AcDbEntity::cast(member)) return Acad::eNotThatKindOfClass;
  for (const auto& m : members_)
    if (m == id) return Acad::eAlreadyInGroup;
  members_.push_back(id);
  // An erased group lists the member but does not register with it yet; subErase adds the reactor
  // to the whole list on unerase.
  if (!isErased()) member->addPersistentReactor(objectId());
  return Acad::eOk;
}

// Stops at the first id that fails and keeps those already added: with a bad second id of three,
// the first stays in and the third is not tried.
Acad::ErrorStatus AcDbGroup::append(const AcDbObjectIdArray& ids) {
  for (const auto& id : ids) {
    Acad::ErrorStatus es = append(id);
    if (es != Acad::eOk) return es;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::remove(AcDbObjectId id) {
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  for (auto it = members_.begin(); it != members_.end(); ++it) {
    if (*it != id) continue;
    members_.erase(it);
    // The id matched a list entry, so it is not null here. An erased member also gives up its
    // reactor while its object exists.
    if (AcDbObject* member = id.stub()->object) member->removePersistentReactor(objectId());
    return Acad::eOk;
  }
  return Acad::eNotInGroup;
}

Acad::ErrorStatus AcDbGroup::remove(const AcDbObjectIdArray& ids) {
  for (const auto& id : ids) {
    Acad::ErrorStatus es = remove(id);
    if (es != Acad::eOk) return es;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::clear() {
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  // The reactors must come off before the list is emptied, since the list is the only record here
  // of which objects carry them.
  for (const auto& id : members_)
    if (AcDbObject* member = id.stub()->object) member->removePersistentReactor(objectId());
  members_.clear();
  return Acad::eOk;
}

bool AcDbGroup::has(AcDbObjectId id) const {
  if (id.isNull() || id.isErased()) return false;
  for (const auto& m : members_)
    if (m == id) return true;
  return false;
}

bool AcDbGroup::has(const AcDbEntity* entity) const { return entity && has(entity->objectId()); }

// Counts anew on each call, because a member can be erased or unerased without the group being
// told here. With three members, one of them erased, this gives 2 while memberIds() still holds 3.
Adesk::UInt32 AcDbGroup::numEntities() const {
  Adesk::UInt32 n = 0;
  for (const auto& m : members_)
    if (!m.isErased()) ++n;
  return n;
}

Adesk::UInt32 AcDbGroup::allEntityIds(AcDbObjectIdArray& ids) const {
  ids.removeAll();
  for (const auto& m : members_)
    if (!m.isErased()) ids.append(m);
  return static_cast<Adesk::UInt32>(ids.length());
}

Acad::ErrorStatus AcDbGroup::subErase(bool erasing) {
  for (const auto& id : members_) {
    AcDbObject* member = id.stub()->object;
    if (!member) continue;
    if (erasing) member->removePersistentReactor(objectId());
    else member->addPersistentReactor(objectId());
  }
  return AcDbObject::subErase(erasing);
}

Acad::ErrorStatus AcDbGroup::dwgOutFields(AcDbDwgFiler* filer) const {
  AcDbObject::dwgOutFields(filer);
  filer->writeString("description", description_);
  filer->writeBool("selectable", selectable_);
  AcDbObjectIdArray ids;
  ids.vec() = members_;
  filer->writeObjectIds("entities", ids);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbGroup::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  std::wstring description;
  bool selectable = true;
  AcDbObjectIdArray ids;
  if (!filer->readString("description", description) || !filer->readBool("selectable", selectable) ||
      !filer->readObjectIds("entities", ids))
    return filer->filerStatus();
  // Checks the whole list before any field below is assigned, so a failed read leaves
  // description_, selectable_ and members_ as they were. The null test comes first because a null
  // id must not reach stub().
  for (const auto& id : ids) {
    if (id.isNull() || !AcDbEntity::cast(id.stub()->object)) {
      filer->setError("field 'entities': " + AcDbDwgFiler::handleText(id) + " is not an entity");
      return filer->filerStatus();
    }
  }
  description_ = description;
  selectable_ = selectable;
  members_ = ids.vec();
  return Acad::eOk;
}

void AcDbGroup::copyFieldsFrom(const AcDbObject& other) {
  AcDbObject::copyFieldsFrom(other);
  // The cast gives null for an object of another class, and then only the base fields are copied.
  if (auto* g = AcDbGroup::cast(&other); g && g != this) {
    description_ = g->description_;
    selectable_ = g->selectable_;
  }
}
