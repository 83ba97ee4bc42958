// Which loaded module a piece of code belongs to, so that the kernel's managers can give back
// everything a module registered before the module goes away (a kernel that keeps an object of
// an unloaded module crashes at its next call). An object belongs to the module that holds its
// virtual table (the module that defines its class); a callback to the module that holds its
// code; a module is named by its instance handle (the loader's handle of the library, as the
// host passes it to the module's DllMain) and told apart by the loader's record of it.
// The rule serves objects of a library's own classes, as a module registers them: an object of
// a platform class made by the program itself counts as the program's, because the loader
// copies the virtual tables the program uses into the program.
#pragma once
#include "mfc/WinDef.h"

namespace kxkernel {

// The loader's record of a module; null when unknown.
using ModuleKey = const void*;

ModuleKey ModuleOfAddress(const void* address);
// By the object's virtual table; object must be polymorphic.
ModuleKey ModuleOfObject(const void* object);
// Null when instance is not the handle of a loaded module (it is never dereferenced).
ModuleKey ModuleOfInstance(HINSTANCE instance);

}  // namespace kxkernel

// Gives back everything the module registered with the kernel: its generic commands, its
// selections and property transports (deleted), and its callbacks and operation registrations
// (forgotten). Answers how many entries were released. The module shell calls it at unload,
// while its code is still loaded; the host may call it again after the unload as a safety net.
int KxKernelReleaseModule(HINSTANCE instance);
