// The document manager of the host, headless: one document per drawing database, the current
// document, document locks with their counts, the resource-handle stack that dialogs of a module
// are created under, and each document's transaction manager whose graphics flush is recorded.
//
// Choices: documents are made on demand by setCurrentDatabase and live until closeDocument or
// reset; locks nest and count (every lock needs its unlock, and unlocking an unlocked document
// answers eNotApplicable); pushResourceHandle makes the handle current through the GUI toolkit
// and keeps the one it replaced, popResourceHandle brings that back (eNotApplicable on an empty
// stack, nothing changed).
#pragma once
#include <map>
#include <memory>
#include <vector>

#include "arx/Acad.h"
#include "mfc/WinDef.h"

class AcDbDatabase;

namespace AcAp {
enum DocLockMode {
  kNone = 0x00,
  kAutoWrite = 0x01,
  kNotLocked = 0x02,
  kWrite = 0x04,
  kProtectedAutoWrite = 0x08,
  kRead = 0x10,
  kXWrite = 0x20,
};
}  // namespace AcAp

class AcTransactionManager {
 public:
  // Shows what was drawn so far: recorded as the call "flushGraphics".
  void flushGraphics();
  int flushCount() const { return flushes_; }

 private:
  int flushes_ = 0;
};

class AcApDocument {
 public:
  explicit AcApDocument(AcDbDatabase* db) : db_(db) {}
  AcDbDatabase* database() const { return db_; }
  AcTransactionManager* transactionManager() { return &tm_; }
  // The number of locks held on the document, and the mode of the innermost one.
  int lockCount() const { return static_cast<int>(modes_.size()); }
  AcAp::DocLockMode lockMode() const { return modes_.empty() ? AcAp::kNotLocked : modes_.back(); }

 private:
  friend class AcApDocManager;
  AcDbDatabase* db_;
  AcTransactionManager tm_;
  std::vector<AcAp::DocLockMode> modes_;
};

class AcApDocManager {
 public:
  static AcApDocManager* instance();

  AcApDocument* curDocument() const { return current_; }
  AcApDocument* mdiActiveDocument() const { return current_; }
  // The document of a database, or null.
  AcApDocument* document(const AcDbDatabase* db) const;
  int documentCount() const { return static_cast<int>(docs_.size()); }

  // The host's and tests' way in: makes the document of db (made when absent) current and db
  // the working database; null leaves no current document and no working database.
  AcApDocument* setCurrentDatabase(AcDbDatabase* db);
  // Forgets the document of db (before the database is destroyed); it stops being current.
  void closeDocument(AcDbDatabase* db);

  // eNoDatabase for a null document.
  Acad::ErrorStatus lockDocument(AcApDocument* doc, AcAp::DocLockMode mode = AcAp::kWrite,
                                 const ACHAR* globalCmdName = nullptr, const ACHAR* localCmdName = nullptr,
                                 bool prompt = true);
  Acad::ErrorStatus unlockDocument(AcApDocument* doc);

  Acad::ErrorStatus pushResourceHandle(HINSTANCE handle);
  Acad::ErrorStatus popResourceHandle();
  int resourceHandleDepth() const { return static_cast<int>(resources_.size()); }

  // Forgets documents, locks and the resource-handle stack (the host's fresh start); the
  // resource handle that was current before the first push is restored.
  void reset();

 private:
  std::map<const AcDbDatabase*, std::unique_ptr<AcApDocument>> docs_;
  AcApDocument* current_ = nullptr;
  std::vector<HINSTANCE> resources_;
};

AcApDocManager* acDocManagerPtr();
#define acDocManager (acDocManagerPtr())
