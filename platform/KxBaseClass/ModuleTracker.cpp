// The module tracker's log.
#include "KxBaseClass/ModuleTracker.h"

#include <string>

#include "script/Transcript.h"

namespace kxcommon {

namespace {
std::vector<CModuleTracker::Event>& log() {
  static std::vector<CModuleTracker::Event> events;
  return events;
}
// Counted apart from the log, so ClearLog does not disturb the number of trackers alive.
int& active() {
  static int n = 0;
  return n;
}
}  // namespace

// The constructor uses the log before it finishes, so the function-local vector exists before any
// tracker is complete and, for a static tracker, is destroyed after it.
CModuleTracker::CModuleTracker(HINSTANCE instance, int code) : instance_(instance), code_(code) {
  log().push_back({instance, code, true});
  ++active();
  script::Transcript::instance().record("call", L"ModuleTracker enter " + std::to_wstring(code));
}

CModuleTracker::~CModuleTracker() {
  log().push_back({instance_, code_, false});
  --active();
  script::Transcript::instance().record("call", L"ModuleTracker leave " + std::to_wstring(code_));
}

const std::vector<CModuleTracker::Event>& CModuleTracker::Log() { return log(); }
int CModuleTracker::Active() { return active(); }
void CModuleTracker::ClearLog() { log().clear(); }

}  // namespace kxcommon
