// The application's message box, over the toolkit's scripted one: flags 0 (OK) and 64 (info)
// and 48 (warning) show an OK box that asks nothing and answers IDOK (1); flags 0x44 and 36
// (Yes/No) ask the script and answer IDYES (6) or IDNO (7). Every box is recorded in the
// transcript as a "message" entry with its buttons and answer. A Yes/No box that finds the
// script at its end answers No, as Esc would. Null texts count as empty.
#pragma once
#include "mfc/WinDef.h"
#include "mfc/WinUser.h"

class UIFunction {
 public:
  static int KXMessageBox(const wchar_t* text, const wchar_t* caption = L"", UINT flags = 0);
};
