// The templates of the generation rule dialogs (210, 212, 214, 217) and of the lintel result
// window (219).
#pragma once
#include "mfc/WinDef.h"

void RegisterGenerationTemplates(HINSTANCE instance);
