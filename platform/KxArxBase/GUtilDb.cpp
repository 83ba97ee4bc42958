// The crash guard's saver and the model-space helpers.
#include "KxArxBase/GUtilDb.h"

#include <filesystem>
#include <map>
#include <system_error>

#include "arx/db/DrawingFile.h"
#include "arx/doc/DocManager.h"
#include "script/Text.h"
#include "script/Transcript.h"

namespace {

// Saves a copy of the current drawing to a recovery file, and reads or extends model space. One
// shared state holds the source file of each named database, the recovery path and the last save.
// The setters fill it, the path functions derive a target from it, and SaveCurDb updates its
// record and count. The model-space functions use none of that state, only the given or the
// working database.
struct SaverState {
  std::map<const AcDbDatabase*, std::string> files;
  std::string recoveryPath;
  CGUtilDb::SaveRecord last;
  int count = 0;
};

SaverState& state() {
  static SaverState s;
  return s;
}

std::string defaultRecoveryPath() {
  std::error_code ec;
  // This overload reports failure through ec instead of throwing, so a save still gets a target:
  // the working directory.
  std::filesystem::path dir = std::filesystem::temp_directory_path(ec);
  if (ec) dir = ".";
  return (dir / "drawing.recover.json").string();
}

AcDbDatabase* currentDrawing() {
  if (AcApDocument* doc = acDocManager->curDocument())
    if (doc->database()) return doc->database();
  return acdbHostApplicationServices()->workingDatabase();
}

}  // namespace

void CGUtilDb::SetDrawingFile(AcDbDatabase* db, const std::string& path) {
  if (!db) return;
  // Entries are keyed by the database's address and stay until an empty path or Reset removes
  // them.
  if (path.empty()) state().files.erase(db);
  else state().files[db] = path;
}

std::string CGUtilDb::GetDrawingFile(AcDbDatabase* db) {
  auto it = state().files.find(db);
  return it == state().files.end() ? std::string() : it->second;
}

void CGUtilDb::SetRecoveryPath(const std::string& path) { state().recoveryPath = path; }

std::string CGUtilDb::GetRecoveryPath() {
  return state().recoveryPath.empty() ? defaultRecoveryPath() : state().recoveryPath;
}

std::string CGUtilDb::RecoveryPathFor(AcDbDatabase* db) {
  std::string source = GetDrawingFile(db);
  if (source.empty()) return GetRecoveryPath();
  // Only the last extension goes: "jobs/a.b.json" gives "jobs/a.b.recover.json". A null db never
  // has an entry, so it took the return above.
  std::filesystem::path p(source);
  return (p.parent_path() / (p.stem().string() + ".recover.json")).string();
}

void CGUtilDb::SaveCurDb() {
  SaverState& s = state();
  SaveRecord rec;
  AcDbDatabase* db = currentDrawing();
  // The path is worked out before the null test, so that a failed record still names its target.
  rec.path = RecoveryPathFor(db);
  if (!db) rec.error = "there is no current drawing";
  else rec.ok = saveDrawing(*db, rec.path, rec.error);
  std::wstring name = script::fromUtf8(std::filesystem::path(rec.path).filename().string());
  script::Transcript::instance().record("call", rec.ok ? L"SaveCurDb " + name : L"SaveCurDb failed " + name + L": " + script::fromUtf8(rec.error));
  // Failed saves are recorded and counted too.
  s.last = rec;
  ++s.count;
}

// The reference is to the shared record, so the next save or Reset changes what it shows; copy it
// to keep it.
const CGUtilDb::SaveRecord& CGUtilDb::LastSave() { return state().last; }
int CGUtilDb::SaveCount() { return state().count; }

void CGUtilDb::Reset() { state() = SaverState(); }

AcDbBlockTableRecordIterator* CGUtilDb::GetModelSpaceRecordIterator(AcDbDatabase* db) {
  if (!db) db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return nullptr;
  AcDbBlockTableRecord* ms = nullptr;
  if (acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk) return nullptr;
  AcDbBlockTableRecordIterator* it = nullptr;
  if (ms->newIterator(it, true, true) != Acad::eOk) it = nullptr;
  ms->close();
  return it;
}

AcDbObjectId CGUtilDb::GetRecordOwnerId(AcDbDatabase* db) {
  if (!db) db = acdbHostApplicationServices()->workingDatabase();
  return db ? db->modelSpaceId() : AcDbObjectId();
}

int CGUtilDb::append(AcDbEntity* entity, AcDbObjectId& id) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!entity || !db || entity->isDatabaseResident()) return 0;
  AcDbBlockTableRecord* ms = nullptr;
  if (acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForWrite) != Acad::eOk) return 0;
  AcDbObjectId newId;
  Acad::ErrorStatus es = ms->appendAcDbEntity(newId, entity);
  // The record is closed before the status is tested, so neither outcome leaves model space open
  // for write.
  ms->close();
  if (es != Acad::eOk) return 0;
  // Only a successful append closes the entity and sets id; on every 0 both are left to the caller
  // as they were.
  entity->close();
  id = newId;
  return 1;
}
