// The window-class table: classes are registered per instance under a name compared without
// case (a number name made with MAKEINTRESOURCE counts as "#N"), as the window system does.
#pragma once
#include "mfc/WinDef.h"
#include "mfc/WinUser.h"

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

struct WNDCLASS {
  UINT style = 0;
  WNDPROC lpfnWndProc = nullptr;
  int cbClsExtra = 0;
  int cbWndExtra = 0;
  HINSTANCE hInstance = nullptr;
  HICON hIcon = nullptr;
  HCURSOR hCursor = nullptr;
  HBRUSH hbrBackground = nullptr;
  LPCTSTR lpszMenuName = nullptr;
  LPCTSTR lpszClassName = nullptr;
};
using WNDCLASSW = WNDCLASS;
using LPWNDCLASS = WNDCLASS*;

// TRUE and a copy of the class (its name pointer stays valid while it is registered) when the
// instance has a class of that name.
BOOL GetClassInfo(HINSTANCE instance, LPCTSTR className, WNDCLASS* out);
// 0 when the instance already has a class of that name, or the class has no name.
ATOM RegisterClass(const WNDCLASS* wc);
BOOL UnregisterClass(LPCTSTR className, HINSTANCE instance);
// TRUE when the class is registered now, also when it already was.
BOOL AfxRegisterClass(WNDCLASS* wc);
LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// A cursor or icon handle for the system ones (IDC_ARROW ...); null for others.
HCURSOR LoadCursor(HINSTANCE instance, LPCTSTR name);
HICON LoadIcon(HINSTANCE instance, LPCTSTR name);
HBRUSH GetSysColorBrush(int index);

namespace mfc {
// A class of that name is registered under some instance (windows are made by class name).
bool isWindowClassRegistered(LPCTSTR className);
// Tests: while set, every registration is refused, as on a system out of resources.
void refuseClassRegistrations(bool refuse);
}  // namespace mfc
