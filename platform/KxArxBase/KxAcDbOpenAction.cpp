// The open action over the host's open and close.
#include "KxArxBase/KxAcDbOpenAction.h"

#include "KxBaseClass/GuardedCall.h"
#include "script/Text.h"

namespace {
// Holds at most one open object per action and keeps a process-wide count of the actions that hold
// one. Each way of opening ends in the narrow Open, which releases the previous object, notes the
// caller and passes the fault hook before it asks the host. Each way of letting go passes through
// forget, which keeps the count in step with obj_.
int& liveOpens() {
  static int n = 0;
  return n;
}
}  // namespace

CKxAcDbOpenAction::CKxAcDbOpenAction(AcDbObjectId id, AcDb::OpenMode mode, const char* file, int line, bool openErased) {
  Open(id, mode, file, line, openErased);
}

CKxAcDbOpenAction::CKxAcDbOpenAction(AcDbObjectId id, AcDb::OpenMode mode, const wchar_t* file, int line, bool openErased) {
  Open(id, mode, file, line, openErased);
}

CKxAcDbOpenAction::~CKxAcDbOpenAction() { close(); }

void CKxAcDbOpenAction::forget() {
  // Tested first, so that Detach on an empty action cannot take the count below zero.
  if (obj_) --liveOpens();
  obj_ = nullptr;
}

Acad::ErrorStatus CKxAcDbOpenAction::Open(AcDbObjectId id, AcDb::OpenMode mode, const char* file, int line, bool openErased) {
  close();
  id_ = id;
  file_ = file ? file : "";
  line_ = line;
  // A fault raised here finds the action empty and uncounted, as close() has run and nothing is
  // open yet.
  CKxFaultHook::Instance().Pass(file_, line, __builtin_return_address(0));
  AcDbObject* obj = nullptr;
  es_ = acdbOpenAcDbObject(obj, id, mode, openErased);
  if (es_ == Acad::eOk) {
    obj_ = obj;
    ++liveOpens();
  }
  return es_;
}

Acad::ErrorStatus CKxAcDbOpenAction::Open(AcDbObjectId id, AcDb::OpenMode mode, const wchar_t* file, int line, bool openErased) {
  std::string name = file ? script::toUtf8(file) : std::string();
  const Acad::ErrorStatus es = Open(id, mode, name.c_str(), line, openErased);
  // During the inner call file_ points into the local name. Moving a short string may change its
  // buffer, so the pointer is taken again from the member.
  wideFile_ = std::move(name);
  file_ = wideFile_.c_str();
  return es;
}

Acad::ErrorStatus CKxAcDbOpenAction::OpenEntity(AcDbObjectId id, AcDb::OpenMode mode, AcDbEntity*& entity, const char* file, int line) {
  entity = nullptr;
  if (Open(id, mode, file, line) != Acad::eOk) return es_;
  entity = AcDbEntity::cast(obj_);
  if (!entity) {
    close();
    // Open left eOk here, which would make the refused object look like a success.
    es_ = Acad::eNotThatKindOfClass;
  }
  return es_;
}

Acad::ErrorStatus CKxAcDbOpenAction::OpenEntity(AcDbObjectId id, AcDb::OpenMode mode, AcDbEntity*& entity, const wchar_t* file, int line) {
  std::string name = file ? script::toUtf8(file) : std::string();
  const Acad::ErrorStatus es = OpenEntity(id, mode, entity, name.c_str(), line);
  wideFile_ = std::move(name);
  file_ = wideFile_.c_str();
  return es;
}

Acad::ErrorStatus CKxAcDbOpenAction::close() {
  if (!obj_) return Acad::eNotApplicable;
  AcDbObject* obj = obj_;
  forget();
  return obj->close();
}

// The count drops although the object is still open, because it follows actions and not objects.
AcDbObject* CKxAcDbOpenAction::Detach() {
  AcDbObject* obj = obj_;
  forget();
  return obj;
}

int CKxAcDbOpenAction::OpenCount() { return liveOpens(); }
