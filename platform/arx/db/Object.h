// The base of everything stored in a drawing database.
//
// Open rules (the host's): an object is opened through acdbOpenObject for read or for write.
// Several readers may hold it at once, or one writer; a write open while it is open for read, or
// any open while it is open for write, fails (eWasOpenForRead / eWasOpenForWrite). upgradeOpen
// turns the caller's read open into a write open when it is the only reader. Every open is
// paired with close(). An erased object opens only when openErased is asked for. Closing a write
// open of an entity refreshes its entry in the spatial index.
//
// An object made with new and not yet added to a database is "non-database resident": its
// fields can be set freely and close() deletes nothing; it belongs to its creator. Once added,
// the database owns it and deletes it with itself; nobody else deletes it.
//
// Choices where the host leaves the inner working open: kForNotify opens like kForRead; an id
// whose handle was reserved but never given an object answers eUnknownHandle; erasing an object
// leaves its extension dictionary as it is (it is reachable only through the erased owner, and
// unerase needs nothing restored).
#pragma once
#include <vector>

#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"
#include "arx/db/OpenMode.h"
#include "arx/rx/RxObject.h"

class AcDbDwgFiler;
class AcDbIdMapping;
struct resbuf;

class AcDbObject : public AcRxObject {
  ACRX_DECLARE_MEMBERS(AcDbObject)
 public:
  AcDbObject();
  ~AcDbObject() override;

  AcDbObjectId objectId() const;
  AcDbObjectId ownerId() const { return ownerId_; }
  virtual Acad::ErrorStatus setOwnerId(AcDbObjectId owner);
  AcDbDatabase* database() const;
  AcDbHandle getHandle() const { return objectId().handle(); }

  Acad::ErrorStatus close();
  Acad::ErrorStatus upgradeOpen();
  Acad::ErrorStatus downgradeOpen();
  bool isReadEnabled() const;
  bool isWriteEnabled() const;
  bool isNewObject() const { return isNew_; }
  bool isDatabaseResident() const { return stub_ != nullptr; }
  // eOk when the object may be read (open, or not in a database), eNotOpenForRead otherwise;
  // the write form answers eNotOpenForWrite. Setters of every class answer with these.
  Acad::ErrorStatus assertReadEnabled() const;
  Acad::ErrorStatus assertWriteEnabled() const;
  // Marks the object erased (erasing = true) or brings it back; it must be open for write
  // (eNotOpenForWrite), in a database (eNotInDatabase), and not already in the asked state
  // (eWasErased / eWasNotErased). An erased entity leaves the spatial index; unerase puts it back.
  Acad::ErrorStatus erase(bool erasing = true);
  bool isErased() const;

  // Extension data: one chain per registered application, each starting with its 1001 item.
  // xData(nullptr) gives all of them; xData(app) the chain of that application or null. The
  // caller frees the copy with acutRelRb. setXData replaces the chains of the applications that
  // it names (a 1001 item alone removes that application's data); each application must be in
  // the registered-application table (eInvalidInput otherwise; an object outside a database is
  // checked when it is added). Items before the first 1001 are eInvalidInput. Application names
  // compare without regard to case.
  resbuf* xData(const ACHAR* regappName = nullptr) const;
  Acad::ErrorStatus setXData(const resbuf* xdata);

  // The extension dictionary: an AcDbDictionary owned by this object, created on demand.
  AcDbObjectId extensionDictionary() const { return extDict_; }
  Acad::ErrorStatus createExtensionDictionary();
  // Only an empty dictionary can be released (eInvalidInput otherwise); it is erased.
  Acad::ErrorStatus releaseExtensionDictionary();

  // Persistent reactors: ids of objects notified of this one (groups are persistent reactors of
  // their members). reactors() lists them as the host's opaque pointers; see
  // acdbIsPersistentReactor and acdbPersistentReactorObjectId.
  void addPersistentReactor(AcDbObjectId reactor);
  Acad::ErrorStatus removePersistentReactor(AcDbObjectId reactor);
  bool hasPersistentReactor(AcDbObjectId reactor) const;
  AcDbVoidPtrArray* reactors();
  const std::vector<AcDbObjectId>& persistentReactorIds() const { return reactorIds_; }

  // Filing of the object's own fields; subclasses call the parent's first. The base files
  // nothing: owner, handle, extension data, extension dictionary and reactors are filed by the
  // database.
  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

  // A copy of the object outside any database, with its own fields and extension data (not its
  // id, owner, extension dictionary or reactors). Classes that can be copied override
  // copyFieldsFrom; clone() uses the class's constructor and copyFieldsFrom.
  AcRxObject* clone() const override;
  virtual void copyFieldsFrom(const AcDbObject& other);

  // Deep clone into the owner (a block table record such as model space, a dictionary under the
  // source's own key, or "*A<handle>" when that key is taken, or any other object, which then owns the clone as it would an extension
  // dictionary), recording (source, clone) in the id map; the extension dictionary is cloned
  // with it. The clone is left open for write; references to objects of the map are translated
  // afterwards through translateIds. The owner must be resident (eNoDatabase otherwise).
  virtual Acad::ErrorStatus deepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& map, bool isPrimary = true) const;
  // Replaces the ids that this object holds by their clones where the map has one. The base
  // translates the owner and the handles (1005) of the extension data; classes with id fields
  // call it and translate theirs.
  virtual void translateIds(const AcDbIdMapping& map);

 protected:
  // Called by the database when the object is closed after a write.
  virtual void subClose();
  // Called by erase() before the state changes; anything but eOk stops the erase.
  virtual Acad::ErrorStatus subErase(bool erasing);

 private:
  friend class AcDbDatabase;
  friend struct AcDbDatabaseAccess;
  AcDbStub* stub_ = nullptr;
  AcDbObjectId ownerId_;
  AcDbObjectId extDict_;
  std::vector<AcDbObjectId> reactorIds_;
  AcDbVoidPtrArray reactorPtrs_;
  resbuf* xdata_ = nullptr;
  bool isNew_ = true;
};

bool acdbIsPersistentReactor(void* reactor);
AcDbObjectId acdbPersistentReactorObjectId(void* reactor);

// Opens an object; see the rules above. openErased lets an erased object open.
Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false);

// Opens an object as T: eNotThatKindOfClass when the object is not a T (it is then not open).
template <class T>
Acad::ErrorStatus acdbOpenObject(T*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false) {
  obj = nullptr;
  AcDbObject* o = nullptr;
  Acad::ErrorStatus es = acdbOpenAcDbObject(o, id, mode, openErased);
  if (es != Acad::eOk) return es;
  T* t = T::cast(o);
  if (!t) {
    o->close();
    return Acad::eNotThatKindOfClass;
  }
  obj = t;
  return Acad::eOk;
}
