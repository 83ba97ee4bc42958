// Message boxes, recorded in the transcript as "message" entries: "text [buttons] -> answer",
// with "caption: " in front when there is a caption. A box with more than an OK button asks: it
// takes the next input, a word among yes / no / ok / cancel / abort / retry / ignore that fits its
// buttons (Esc answers Cancel where there is one). Another input fails the run, is taken, and the
// box answers its cancel-like button (Cancel, else No, else Abort). An OK box asks nothing and
// answers IDOK. The button bits are the low four of the type; icon and default flags are ignored.
#pragma once
#include <string_view>

#include "mfc/WinDef.h"
#include "mfc/WinUser.h"

int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);
int MessageBox(HWND owner, LPCTSTR text, LPCTSTR caption, UINT type);

namespace mfc {
int messageBox(std::wstring_view text, std::wstring_view caption, UINT type);
}  // namespace mfc
