// The few services of the platform that the host program drives directly: the drawing file,
// the working database and current document, and the command table. Kept in one place so
// that the runner reads as the host's sequence of steps.
#pragma once
#include <string>
#include <vector>

#include "mfc/WinDef.h"

class AcDbDatabase;

namespace hostplat {

bool loadDrawing(const std::string& path, AcDbDatabase& db, std::string& error);
// Atomic: a failed save leaves the old file whole.
bool saveDrawing(AcDbDatabase& db, const std::string& path, std::string& error);
// Makes db the working database and the current document's database (null: none).
void setCurrentDatabase(AcDbDatabase* db);
// True when the word names a registered command.
bool isCommand(const std::wstring& name);
// Runs a registered command; false when there is none of that name.
bool invokeCommand(const std::wstring& name);
// The names of the registered commands, in registration order.
std::vector<std::wstring> commandNames();
// The file the current drawing is saved to (the crash guard's recovery file goes beside it).
void setDrawingFile(AcDbDatabase* db, const std::string& path);
// The objects of db that are open now, as "#HANDLE (class)", in handle order.
std::vector<std::string> openObjects(AcDbDatabase* db);
// Withdraws from the kernel's managers whatever the module left registered.
void releaseModule(HINSTANCE instance);
// Forgets what a previous run left in the host's services (document state, resource handles).
void resetRunState();

}  // namespace hostplat
