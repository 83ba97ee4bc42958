// A scope lock of a document: locks on construction, unlocks on destruction. Without a
// document (no current document, or a database that has none) nothing is locked and
// lockStatus() answers eNoDatabase.
#pragma once
#include "arx/Acad.h"
#include "arx/doc/DocManager.h"

class AcDbObjectId;

class AcAxDocLock {
 public:
  enum DocLockType { kNormal = 0, kCurDocSwitch = 1 };
  // The current document.
  AcAxDocLock();
  // The document of the database.
  explicit AcAxDocLock(AcDbDatabase* db, DocLockType type = kNormal);
  // The document of the object's database.
  explicit AcAxDocLock(const AcDbObjectId& id, DocLockType type = kNormal);
  ~AcAxDocLock();
  AcAxDocLock(const AcAxDocLock&) = delete;
  AcAxDocLock& operator=(const AcAxDocLock&) = delete;

  Acad::ErrorStatus lockStatus() const { return status_; }

 private:
  void lock(AcApDocument* doc);
  AcApDocument* doc_ = nullptr;
  AcDbDatabase* db_ = nullptr;
  Acad::ErrorStatus status_ = Acad::eNoDatabase;
};
