// Templates 209 (layout choice), 226 (rule-based ring beams) and 233 (floor choice), the grid's
// popup menu 227 and the ring-beam picture 234.
#pragma once
#include "mfc/WinDef.h"

void RegisterFloorDialogTemplates(HINSTANCE instance);
