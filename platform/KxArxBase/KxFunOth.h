// Miscellaneous functions of the drawing library: the load and unload reports of modules.
// Each report is kept with its module and build stamp (Reports) and noted in the transcript as
// the call "KxArxVersion" or "KxArxUnloadInfo"; the build stamp stays out of the transcript so
// that transcripts do not change with every build.
#pragma once
#include <string>
#include <vector>

#include "mfc/WinDef.h"

namespace KxFun {
namespace oth {

struct ModuleReport {
  HINSTANCE instance;
  std::wstring date, time;
  bool loading;  // true: KxArxVersion, false: KxArxUnloadInfo
};

void KxArxVersion(HINSTANCE instance, const wchar_t* buildDate, const wchar_t* buildTime);
void KxArxVersion(HINSTANCE instance, const char* buildDate, const char* buildTime);
void KxArxUnloadInfo(HINSTANCE instance, const wchar_t* buildDate, const wchar_t* buildTime);
void KxArxUnloadInfo(HINSTANCE instance, const char* buildDate, const char* buildTime);

const std::vector<ModuleReport>& Reports();
void ClearReports();

}  // namespace oth
}  // namespace KxFun
