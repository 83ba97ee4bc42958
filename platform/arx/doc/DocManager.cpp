// The headless document manager.
#include "arx/doc/DocManager.h"

#include "arx/db/Database.h"
#include "arx/doc/DocLock.h"
#include "mfc/AfxResource.h"
#include "script/Transcript.h"

// Keeps one document per database in a map that owns them, with current_ pointing into it. Each
// document holds its lock modes as a stack, and the manager holds a second stack of replaced
// resource handles. The scope lock's constructors pick a document and share lock(), and its
// destructor gives back what that took.
void AcTransactionManager::flushGraphics() {
  ++flushes_;
  script::Transcript::instance().record("call", L"flushGraphics");
}

AcApDocManager* AcApDocManager::instance() {
  static AcApDocManager m;
  return &m;
}

AcApDocManager* acDocManagerPtr() { return AcApDocManager::instance(); }

AcApDocument* AcApDocManager::document(const AcDbDatabase* db) const {
  auto it = docs_.find(db);
  return it == docs_.end() ? nullptr : it->second.get();
}

AcApDocument* AcApDocManager::setCurrentDatabase(AcDbDatabase* db) {
  acdbHostApplicationServices()->setWorkingDatabase(db);
  if (!db) {
    current_ = nullptr;
    return nullptr;
  }
  // Indexing adds an empty slot for a new database. The document lives on the heap, so current_
  // stays valid as the map grows.
  auto& slot = docs_[db];
  if (!slot) slot = std::make_unique<AcApDocument>(db);
  current_ = slot.get();
  return current_;
}

void AcApDocManager::closeDocument(AcDbDatabase* db) {
  auto it = docs_.find(db);
  if (it == docs_.end()) return;
  // current_ must be cleared before the erase or it would dangle. The working database is cleared
  // only if it is still db, as it can be set apart from the current document.
  if (current_ == it->second.get()) {
    current_ = nullptr;
    if (acdbHostApplicationServices()->workingDatabase() == db) acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  }
  docs_.erase(it);
}

Acad::ErrorStatus AcApDocManager::lockDocument(AcApDocument* doc, AcAp::DocLockMode mode, const ACHAR*, const ACHAR*, bool) {
  if (!doc) return Acad::eNoDatabase;
  // Modes are not checked against those already held, so a non-null document can be locked again
  // at once.
  doc->modes_.push_back(mode);
  return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::unlockDocument(AcApDocument* doc) {
  if (!doc) return Acad::eNoDatabase;
  if (doc->modes_.empty()) return Acad::eNotApplicable;
  doc->modes_.pop_back();
  return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::pushResourceHandle(HINSTANCE handle) {
  resources_.push_back(AfxGetResourceHandle());
  AfxSetResourceHandle(handle);
  return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::popResourceHandle() {
  if (resources_.empty()) return Acad::eNotApplicable;
  AfxSetResourceHandle(resources_.back());
  resources_.pop_back();
  return Acad::eOk;
}

void AcApDocManager::reset() {
  // With A current, pushing B and then C leaves A, B on the stack; a pop brings back B, while this
  // goes straight to A.
  if (!resources_.empty()) AfxSetResourceHandle(resources_.front());
  resources_.clear();
  if (current_) acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  current_ = nullptr;
  docs_.clear();
}

AcAxDocLock::AcAxDocLock() { lock(acDocManager->curDocument()); }

AcAxDocLock::AcAxDocLock(AcDbDatabase* db, DocLockType) { lock(acDocManager->document(db)); }

AcAxDocLock::AcAxDocLock(const AcDbObjectId& id, DocLockType) { lock(acDocManager->document(id.database())); }

void AcAxDocLock::lock(AcApDocument* doc) {
  status_ = acDocManager->lockDocument(doc);
  if (status_ == Acad::eOk) {
    // Set only after a successful lock, so the destructor never releases one it did not take. db_
    // is kept because the document may be gone by then and cannot be asked for its database.
    doc_ = doc;
    db_ = doc->database();
  }
}

AcAxDocLock::~AcAxDocLock() {
  // The document may have been closed under the lock (a test tearing down); then there is
  // nothing left to unlock.
  if (doc_ && acDocManager->document(db_) == doc_) acDocManager->unlockDocument(doc_);
}
