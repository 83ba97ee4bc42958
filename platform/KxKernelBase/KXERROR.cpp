// The kernel's error reporter.
#include "KxKernelBase/KXERROR.h"

#include "arx/ed/Editor.h"
#include "script/Transcript.h"

namespace KXERROR {

namespace {
// Keeps the reports in one function-local list, created on first use: PrintInfo appends to it,
// Reports exposes it by reference and ClearReports empties it, also for holders of that reference.
std::vector<Report>& reports() {
  static std::vector<Report> r;
  return r;
}
}  // namespace

void PrintInfo(const wchar_t* text, int code) {
  std::wstring t = text ? text : L"";
  reports().push_back({t, code});
  script::Transcript::instance().record("error-report", std::to_wstring(code) + L": " + t);
  acutPrintf(L"\n%ls", t.c_str());
}

const std::vector<Report>& Reports() { return reports(); }
void ClearReports() { reports().clear(); }

}  // namespace KXERROR
