// The host's dynamic linker as modules see it: the state that a module asks for about itself at
// load, keyed by the packet (the opaque pointer the host's loader passes to acrxEntryPoint).
// A module is locked (it may not be unloaded on demand) until it unlocks itself, and is not
// declared aware of several documents until it registers so. A packet the linker has not seen
// before starts in that state; forgetApplication drops it when the host unloads the module.
#pragma once
#include <map>
#include <string>

class AcRxDynamicLinker {
 public:
  static AcRxDynamicLinker* instance();

  // Each answers false for a null packet, true otherwise.
  bool lockApplication(void* appId);
  bool unlockApplication(void* appId);
  bool registerAppMDIAware(void* appId);
  bool registerAppNotMDIAware(void* appId);

  bool isApplicationLocked(const void* appId) const;
  bool isAppMDIAware(const void* appId) const;

  // The loader's side: names the packet of a loaded module, and drops it at unload.
  void registerApplication(void* appId, const std::wstring& name);
  void forgetApplication(void* appId);
  // The module name given for the packet, empty when none.
  std::wstring applicationName(const void* appId) const;

 private:
  struct App {
    std::wstring name;
    bool locked = true;
    bool mdiAware = false;
  };
  std::map<const void*, App> apps_;
};

#define acrxDynamicLinker (AcRxDynamicLinker::instance())
