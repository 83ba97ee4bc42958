// The kernel's own commands for the generic commands and the floor copy, as a user starts them
// from the application's menus: each collects its input at the prompts and runs what the
// module registered with the kernel (the generic-command manager, the component operations).
// They live in the command group kKernelCmdGroup; the host registers them for each run and
// removes them before it unloads the module.
//
//   GJ_SELECT     the pick command: its name (a keyword), one argument text (Enter: none), an
//                 example entity; picks every entity of model space that the command accepts
//                 with the example's component, and prints the context values it left.
//   GJ_GDTZ       the elevation adjustment: the entities, then the new value of the first
//                 parameter (Enter keeps the first entity's value), applied to each entity.
//   GJ_SBTG       the follow-slab command under CMD_NAME::GJOP_SBTG, GJ_AREASBTG under
//                 CMD_NAME::GJOP_AREASBTG: the beams, the slabs or areas, the follow mode
//                 (0 beam top to slab bottom, 1 bottom to bottom, 2 top to top; Enter 2), and
//                 whether to cut at slab borders (Yes/No, Enter Yes).
//   GJ_DOSBTG     the same input, given to the component operation that serves each beam
//                 (CGjOp::DoSbtgImp), the operation form.
//   GJ_COPYFLOOR  the entities of the floor, a base point and a second point: the copy of the
//                 floor into the same drawing, moved by the displacement (CCopyFloor).
//   GJ_UPDATE     the update after a change of the project database: the entities, then the
//                 flags (1 size, 2 name, 4 text position, 8 attached walls and openings,
//                 0x10 single-beam groups; Enter 31), handed to the operation that serves
//                 each entity (GjGenericOp::UpdateFromDb).
#pragma once

constexpr const wchar_t* kKernelCmdGroup = L"KXKERNEL";

// Registers the commands; answers how many were registered.
int RegisterKernelCommands();
// Removes the group.
void UnregisterKernelCommands();
