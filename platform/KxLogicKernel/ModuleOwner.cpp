// Module lookup through the dynamic loader's link map.
#include "KxLogicKernel/ModuleOwner.h"

#include <dlfcn.h>
#include <link.h>

#include "KxLogicKernel/DataTransportManager.h"
#include "KxLogicKernel/GenCommandManager.h"
#include "KxLogicKernel/RegistOpSingle.h"
#include "KxLogicKernel/RegisterForCmd.h"
#include "KxLogicKernel/SubCallBack.h"

namespace kxkernel {

ModuleKey ModuleOfAddress(const void* address) {
  if (!address) return nullptr;
  Dl_info info;
  link_map* map = nullptr;
  if (!dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP)) return nullptr;
  return map;
}

ModuleKey ModuleOfObject(const void* object) {
  if (!object) return nullptr;
  return ModuleOfAddress(*static_cast<const void* const*>(object));
}

ModuleKey ModuleOfInstance(HINSTANCE instance) {
  if (!instance) return nullptr;
  // The loader's handle of a library is its link-map entry. Walking the chain from the main
  // program checks a handle without dereferencing it, so a stray value answers null.
  void* self = dlopen(nullptr, RTLD_NOW);
  if (!self) return nullptr;
  link_map* map = nullptr;
  int ok = dlinfo(self, RTLD_DI_LINKMAP, &map);
  dlclose(self);
  if (ok != 0 || !map) return nullptr;
  while (map->l_prev) map = map->l_prev;
  for (; map; map = map->l_next)
    if (static_cast<const void*>(map) == static_cast<const void*>(instance)) return map;
  return nullptr;
}

}  // namespace kxkernel

int KxKernelReleaseModule(HINSTANCE instance) {
  int n = CGenCommandManager::Instance()->ReleaseModule(instance);
  n += CDataTransportManager::Instance()->ReleaseModule(instance);
  n += CRegistOpSingle::ReleaseModule(instance);
  n += CRegisterForCmd::ReleaseModule(instance);
  n += SubCallBack::SubPole::ReleaseModule(instance);
  return n;
}
