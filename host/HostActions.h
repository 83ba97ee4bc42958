// What a user does at the command prompt besides starting a registered command, as the host
// and the kernel answer it: dragging a grip of an entity (the kernel's grip stretch), the host's
// ERASE command (the kernel's generic delete) and resting the cursor over an entity (the
// kernel's tip). Each reaches the component modules only through the kernel's operations.
//
// Script lines (design.md's convention, platform/README.md):
//   grip #HANDLE start|end x,y   the grip of the entity's start or end point, dropped at x,y;
//                                the bulge stays the entity's own
//   ERASE                        then a selection (pick, window, crossing lines, ended by an
//                                empty line)
//   tip x,y                      the tip of the entity under the cursor ("tip: " and its
//                                text; "(none)" when nothing there answers one)
#pragma once
#include <string>

#include "script/Input.h"

namespace beamhost {

// True when the input is one of the actions above.
bool isHostAction(const script::Input& in);
// Runs it; a grip on a handle that names no line entity fails the run, naming the line.
void runHostAction(const script::Input& in);

}  // namespace beamhost
