// The host's use of the drawing file, the document manager and the command table.
#include "HostPlatform.h"

#include "KxArxBase/GUtilDb.h"
#include "KxBaseClass/GuardedCall.h"
#include "KxBaseClass/KXTryCatch.h"
#include "KxLogicKernel/ModuleOwner.h"
#include "arx/db/Database.h"
#include "arx/db/Object.h"
#include "arx/db/DrawingFile.h"
#include "arx/doc/DocManager.h"
#include "arx/ed/CommandStack.h"
#include "script/Text.h"

namespace hostplat {

bool loadDrawing(const std::string& path, AcDbDatabase& db, std::string& error) { return ::loadDrawing(path, db, error); }

bool saveDrawing(AcDbDatabase& db, const std::string& path, std::string& error) { return ::saveDrawing(db, path, error); }

void setCurrentDatabase(AcDbDatabase* db) {
  AcDbDatabase* old = acdbHostApplicationServices()->workingDatabase();
  acDocManager->setCurrentDatabase(db);
  // The old drawing outlives the run in its result; the document manager must not keep it.
  if (old && old != db) acDocManager->closeDocument(old);
}

bool isCommand(const std::wstring& name) { return acedRegCmds->lookupCmd(name.c_str()) != nullptr; }

bool invokeCommand(const std::wstring& name) { return acedRegCmds->invoke(name.c_str()); }

std::vector<std::wstring> commandNames() {
  std::vector<std::wstring> names;
  for (const AcEdCommand* c : acedRegCmds->commands()) names.push_back(c->globalName());
  return names;
}

void setDrawingFile(AcDbDatabase* db, const std::string& path) { CGUtilDb::SetDrawingFile(db, path); }

std::vector<std::string> openObjects(AcDbDatabase* db) {
  std::vector<std::string> out;
  if (!db) return out;
  for (const AcDbObjectId& id : db->allObjectIds(true)) {
    const AcDbStub* stub = id.stub();
    if (stub->object && (stub->readers > 0 || stub->writer))
      out.push_back("#" + script::toUtf8(id.handle().text()) + " (" + script::toUtf8(stub->object->isA()->name()) + ")");
  }
  return out;
}

void releaseModule(HINSTANCE instance) { KxKernelReleaseModule(instance); }

void resetRunState() {
  acDocManager->reset();
  CKXTryCatch::Instance()->Reset();
  CKxFaultHook::Instance().Disarm();
  CGUtilDb::Reset();
  // Commands a module left behind point into code that is gone once it is unloaded.
  acedRegCmds->clear();
}

}  // namespace hostplat
