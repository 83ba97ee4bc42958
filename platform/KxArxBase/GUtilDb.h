// Database utilities: the saver that the crash guard calls, model-space iteration and appends.
//
// SaveCurDb writes the current drawing (the current document's, else the working database) to
// a recovery file through the atomic save of the drawing file, never over the drawing itself:
// a drawing that came from a file (the host names it with SetDrawingFile) goes to
// "<stem>.recover.json" beside that file; any other drawing goes to the recovery path
// (SetRecoveryPath; default "drawing.recover.json" in the system's temporary folder). Each save
// is recorded (LastSave) and noted in the transcript as the call "SaveCurDb <file name>".
#pragma once
#include <string>

#include "arx/db/BlockTable.h"
#include "arx/db/Database.h"
#include "arx/db/Entity.h"

class CGUtilDb {
 public:
  struct SaveRecord {
    std::string path;   // where the drawing went (or was to go)
    bool ok = false;
    std::string error;  // why it failed; empty on success
  };

  static void SaveCurDb();
  static void SetDrawingFile(AcDbDatabase* db, const std::string& path);
  // The drawing's source file, or empty.
  static std::string GetDrawingFile(AcDbDatabase* db);
  static void SetRecoveryPath(const std::string& path);
  static std::string GetRecoveryPath();
  // Where SaveCurDb would write db.
  static std::string RecoveryPathFor(AcDbDatabase* db);
  static const SaveRecord& LastSave();
  static int SaveCount();
  // Forgets source files, the recovery path and the save records (the host's fresh start).
  static void Reset();

  // A new iterator over model space of db (null: the working database) that skips erased
  // entities; the caller deletes it. Null when the database has no model space.
  static AcDbBlockTableRecordIterator* GetModelSpaceRecordIterator(AcDbDatabase* db = nullptr);
  // The model-space record id of db (null: the working database).
  static AcDbObjectId GetRecordOwnerId(AcDbDatabase* db = nullptr);
  // Appends entity to model space of the working database and closes it; 1 on success (id is
  // then its id), 0 otherwise (the caller keeps the entity).
  static int append(AcDbEntity* entity, AcDbObjectId& id);
};
