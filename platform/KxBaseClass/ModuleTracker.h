// The module tracker: a scope object that a module keeps alive around its unload and detach,
// so that the application can tell which module was going away when something failed.
// Construction and destruction are recorded in the transcript as calls
// ("ModuleTracker enter <code>", "ModuleTracker leave <code>") and in the tracker's log.
#pragma once
#include <vector>

#include "mfc/WinDef.h"

namespace kxcommon {

class CModuleTracker {
 public:
  struct Event {
    HINSTANCE instance;
    int code;
    bool entering;  // true at construction, false at destruction
  };

  CModuleTracker(HINSTANCE instance, int code);
  ~CModuleTracker();
  CModuleTracker(const CModuleTracker&) = delete;
  CModuleTracker& operator=(const CModuleTracker&) = delete;

  // Every construction and destruction so far, in order, and the trackers alive now.
  static const std::vector<Event>& Log();
  static int Active();
  static void ClearLog();

 private:
  HINSTANCE instance_;
  int code_;
};

}  // namespace kxcommon
