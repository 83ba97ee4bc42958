// The application's message box.
#include "KxLogicDataOpr/UIFunction.h"

#include "mfc/MessageBox.h"

// Forwards to mfc::messageBox, replacing null pointers first, and returns its answer unchanged.
int UIFunction::KXMessageBox(const wchar_t* text, const wchar_t* caption, UINT flags) {
  return mfc::messageBox(text ? text : L"", caption ? caption : L"", flags);
}
