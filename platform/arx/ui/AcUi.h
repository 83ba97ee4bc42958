// The host's dialog library: its start-up call and its classes in one include.
#pragma once
#include "arx/ui/AcExtensionModule.h"
#include "arx/ui/AcUiComboBox.h"
#include "arx/ui/AcUiDialog.h"
#include "arx/ui/AcUiPickButton.h"
#include "arx/ui/AdUiBaseDialog.h"
#include "arx/ui/AdUiDialog.h"

// Starts the dialog library; calling it again does nothing more. Counted for tests.
void InitAcUiDLL();
// The host's main frame window, the parent of modeless windows of the modules. It has no window
// of its own here: children made with it as parent are top-level windows.
class CWnd;
CWnd* acedGetAcadFrame();
int acuiInitCount();
