// Per-module load state of the host's dynamic linker.
#include "arx/rx/DynamicLinker.h"

// Keeps one record per packet in a map that the whole process shares through a single instance.
// The setters create a missing record with its defaults, while the queries only look and never add
// one.
AcRxDynamicLinker* AcRxDynamicLinker::instance() {
  static AcRxDynamicLinker l;
  return &l;
}

bool AcRxDynamicLinker::lockApplication(void* appId) {
  if (!appId) return false;
  apps_[appId].locked = true;
  return true;
}

bool AcRxDynamicLinker::unlockApplication(void* appId) {
  if (!appId) return false;
  apps_[appId].locked = false;
  return true;
}

bool AcRxDynamicLinker::registerAppMDIAware(void* appId) {
  if (!appId) return false;
  apps_[appId].mdiAware = true;
  return true;
}

bool AcRxDynamicLinker::registerAppNotMDIAware(void* appId) {
  if (!appId) return false;
  apps_[appId].mdiAware = false;
  return true;
}

bool AcRxDynamicLinker::isApplicationLocked(const void* appId) const {
  auto it = apps_.find(appId);
  // An unseen packet answers as a fresh record would, locked; null is never stored and answers
  // false.
  return it == apps_.end() ? appId != nullptr : it->second.locked;
}

bool AcRxDynamicLinker::isAppMDIAware(const void* appId) const {
  auto it = apps_.find(appId);
  return it != apps_.end() && it->second.mdiAware;
}

void AcRxDynamicLinker::registerApplication(void* appId, const std::wstring& name) {
  // Writes the name alone, so flags set earlier for this packet survive.
  if (appId) apps_[appId].name = name;
}

// An unknown packet is ignored; a pointer value used again later starts from the defaults.
void AcRxDynamicLinker::forgetApplication(void* appId) { apps_.erase(appId); }

std::wstring AcRxDynamicLinker::applicationName(const void* appId) const {
  auto it = apps_.find(appId);
  return it == apps_.end() ? std::wstring() : it->second.name;
}
