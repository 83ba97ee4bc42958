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
int acuiInitCount();
