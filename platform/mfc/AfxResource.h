// The current resource handle: the module instance whose dialog templates and bitmaps a dialog
// is made from. The document manager pushes and pops through these two; at start it is the host
// program's own instance (AfxGetInstanceHandle).
#pragma once
#include "mfc/WinDef.h"

HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE);
// The host program's instance handle, never null.
HINSTANCE AfxGetInstanceHandle();
