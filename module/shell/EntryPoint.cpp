// The module's entry point: the host calls it with the init and unload messages.
#include "arx/rx/AcRx.h"

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* pkt) {
  (void)msg;
  (void)pkt;
  return AcRx::kRetOK;
}

extern "C" __attribute__((visibility("default"))) int acrxGetApiVersion() { return kAcRxApiVersion; }
