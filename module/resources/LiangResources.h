// The module's resources as data: the templates of its dialogs and the bitmaps they show,
// registered under the module's instance when it attaches (the host forgets them at unload).
#pragma once
#include "mfc/WinDef.h"

// Registers every template and bitmap of the module under the instance; registering again
// replaces them, so a second attach in one process is harmless.
void RegisterLiangResources(HINSTANCE instance);

// Template 211 of the joint-zone settings and its picture (LiangResources_JD.cpp); part of the
// above.
void RegisterJDResources(HINSTANCE instance);
// The templates of the side-haunch generation (LiangResources_JiaYe.cpp); part of the above.
void RegisterJiaYeResources(HINSTANCE instance);
