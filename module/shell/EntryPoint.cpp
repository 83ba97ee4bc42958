// The module's entry points: the loader's attach and detach (DllMain) and the host's messages
// (acrxEntryPoint). Init unlocks the module for unloading and declares it MDI-aware first.
#include "arx/rx/AcRx.h"
#include "arx/rx/DynamicLinker.h"
#include "shell/LiangApp.h"

extern "C" __attribute__((visibility("default"))) BOOL DllMain(HINSTANCE instance, DWORD reason, void*) {
  if (reason == DLL_PROCESS_ATTACH) LiangProcessAttach(instance);
  else if (reason == DLL_PROCESS_DETACH) LiangProcessDetach();
  return 1;
}

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* pkt) {
  switch (msg) {
    case AcRx::kInitAppMsg:
      acrxDynamicLinker->unlockApplication(pkt);
      acrxDynamicLinker->registerAppMDIAware(pkt);
      InitApp();
      break;
    case AcRx::kUnloadAppMsg:
      UnloadApp();
      break;
    default:
      break;
  }
  return AcRx::kRetOK;
}

extern "C" __attribute__((visibility("default"))) int acrxGetApiVersion() { return kAcRxApiVersion; }
