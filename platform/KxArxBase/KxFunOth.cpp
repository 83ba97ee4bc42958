// The module load and unload reports.
#include "KxArxBase/KxFunOth.h"

#include "script/Text.h"
#include "script/Transcript.h"

namespace KxFun {
namespace oth {

namespace {
// Keeps one program-wide list of module reports. The four public overloads all end in report, the
// narrow ones after widening their stamps, and Reports hands out the very list that ClearReports
// empties. As a function-local static the list is built on first use, so it exists however early a
// report arrives.
std::vector<ModuleReport>& reports() {
  static std::vector<ModuleReport> r;
  return r;
}
void report(HINSTANCE instance, const wchar_t* date, const wchar_t* time, bool loading) {
  reports().push_back({instance, date ? date : L"", time ? time : L"", loading});
  script::Transcript::instance().record("call", loading ? L"KxArxVersion" : L"KxArxUnloadInfo");
}
std::wstring wide(const char* s) { return s ? script::fromUtf8(s) : std::wstring(); }
}  // namespace

void KxArxVersion(HINSTANCE instance, const wchar_t* buildDate, const wchar_t* buildTime) { report(instance, buildDate, buildTime, true); }
void KxArxVersion(HINSTANCE instance, const char* buildDate, const char* buildTime) {
  report(instance, wide(buildDate).c_str(), wide(buildTime).c_str(), true);
}
void KxArxUnloadInfo(HINSTANCE instance, const wchar_t* buildDate, const wchar_t* buildTime) { report(instance, buildDate, buildTime, false); }
void KxArxUnloadInfo(HINSTANCE instance, const char* buildDate, const char* buildTime) {
  report(instance, wide(buildDate).c_str(), wide(buildTime).c_str(), false);
}

// This is a reference to the live list: a later report or ClearReports can invalidate iterators
// and element references taken from it.
const std::vector<ModuleReport>& Reports() { return reports(); }
void ClearReports() { reports().clear(); }

}  // namespace oth
}  // namespace KxFun
