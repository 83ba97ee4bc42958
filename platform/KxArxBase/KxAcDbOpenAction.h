// The open action: opens one database object by id for read or write, remembering the source
// file and line that asked (for diagnostics; a narrow file name is kept as given, so it is a
// literal such as __FILE__), and closes it on destruction or close().
// Every open passes a guard point of the fault hook under the asking file and line, so a test
// can raise a fault from inside this platform call.
//
// Boundary behaviour: a failed open leaves the action empty with the host's status (the object
// is not open); opening again first closes what the action held; close() on an empty action
// answers eNotApplicable. The live actions that hold an object are counted, so tests can check
// that every guard closed on the way out.
#pragma once
#include <string>

#include "arx/db/Entity.h"
#include "arx/db/Object.h"

class CKxAcDbOpenAction {
 public:
  CKxAcDbOpenAction() = default;
  CKxAcDbOpenAction(AcDbObjectId id, AcDb::OpenMode mode, const char* file, int line, bool openErased = false);
  CKxAcDbOpenAction(AcDbObjectId id, AcDb::OpenMode mode, const wchar_t* file, int line, bool openErased = false);
  ~CKxAcDbOpenAction();
  CKxAcDbOpenAction(const CKxAcDbOpenAction&) = delete;
  CKxAcDbOpenAction& operator=(const CKxAcDbOpenAction&) = delete;

  Acad::ErrorStatus Open(AcDbObjectId id, AcDb::OpenMode mode, const char* file, int line, bool openErased = false);
  Acad::ErrorStatus Open(AcDbObjectId id, AcDb::OpenMode mode, const wchar_t* file, int line, bool openErased = false);
  // Opens as an entity: eNotThatKindOfClass (46) when the object is not one (it is then not
  // open). entity is the open entity, or null on failure.
  Acad::ErrorStatus OpenEntity(AcDbObjectId id, AcDb::OpenMode mode, AcDbEntity*& entity, const char* file, int line);
  Acad::ErrorStatus OpenEntity(AcDbObjectId id, AcDb::OpenMode mode, AcDbEntity*& entity, const wchar_t* file, int line);
  Acad::ErrorStatus close();
  // Hands the open object to the caller, who closes it; the action forgets it.
  AcDbObject* Detach();

  AcDbObject* GetObject() const { return obj_; }
  bool IsOpen() const { return obj_ != nullptr; }
  // The status of the last open (eOk before any).
  Acad::ErrorStatus GetStatus() const { return es_; }
  AcDbObjectId GetId() const { return id_; }
  std::string GetFile() const { return file_ ? file_ : ""; }
  int GetLine() const { return line_; }

  // Actions alive now that hold an open object.
  static int OpenCount();

 private:
  void forget();
  AcDbObject* obj_ = nullptr;
  Acad::ErrorStatus es_ = Acad::eOk;
  AcDbObjectId id_;
  // Where the open was asked for: the caller's file name (a literal that outlives the action),
  // or the converted copy of a wide one.
  const char* file_ = nullptr;
  std::string wideFile_;
  int line_ = 0;
};
