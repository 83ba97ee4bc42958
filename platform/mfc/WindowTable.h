// The headless window system: every window is a record in one table, found by its handle. A
// record holds what a real window keeps (text, rectangle, visibility, enabled state, parent and
// children) plus the state of its control kind (check state, list items and selection, list-view
// rows). C++ window objects (CWnd and friends) are thin: they name a record by handle.
// Handles are never reused, so a stale handle is simply not a window any more.
#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "mfc/CRect.h"
#include "mfc/DialogTemplate.h"
#include "mfc/WinDef.h"

class CWnd;

namespace mfc {

struct ListItem {
  std::wstring text;
  DWORD_PTR data = 0;
  UINT state = 0;                       // list view: LVIS_SELECTED, LVIS_FOCUSED
  std::vector<std::wstring> subItems;   // list view: texts of columns 1..n
};

struct ListColumn {
  std::wstring heading;
  int format = 0;
  int width = -1;
};

struct WindowRecord {
  HWND hwnd = nullptr;
  HWND parent = nullptr;
  std::vector<HWND> children;         // in creation order, which for dialogs is the template's
  CWnd* object = nullptr;             // the C++ object attached to the window
  std::unique_ptr<CWnd> wrapper;      // made on demand when no object is attached
  bool isDialog = false;
  ControlKind kind = ControlKind::Custom;
  std::wstring className;
  int id = 0;
  DWORD style = 0;
  std::wstring text;
  CRect rect;                         // in the parent's client units (screen units for top level)
  bool visible = false;
  bool enabled = true;
  // buttons
  int check = 0;
  bool autoCheck = true;
  bool groupStart = false;
  int bitmapId = 0;
  // combo boxes, list boxes and list views
  ComboStyle comboStyle = ComboStyle::DropDown;
  bool sorted = false;
  std::vector<ListItem> items;
  int curSel = -1;
  std::vector<ListColumn> columns;
  DWORD exStyle = 0;
  COLORREF bkColor = 0xFFFFFF, textBkColor = 0xFFFFFF;
  // dialogs
  int templateId = 0;
  bool modeless = false;
  HINSTANCE resource = nullptr;
};

// Null for a handle that is not (or no longer) a window.
WindowRecord* findWindow(HWND hwnd);
// A new record with a fresh handle, a child of parent when that is a window.
WindowRecord& createWindow(HWND parent);
// Destroys the window and its children: the parent gets WM_DESTROY before its children, as in
// the window system; attached objects lose their handle. FALSE when hwnd is not a window.
BOOL destroyWindow(HWND hwnd);
// The child of parent with the id (the first one for repeated ids), or null.
WindowRecord* findChild(HWND parent, int id);
// The object attached to the window, or a wrapper of the control's class made for it.
CWnd* objectFor(WindowRecord& rec);
// Every window alive, in creation order (dialog lookups of the scripted input).
std::vector<HWND> allWindows();

// Default behaviour of the control kinds for their messages (WM_SETTEXT, CB_*, LB_*, BM_*...);
// answers 0 for messages a kind does not know.
LRESULT controlProc(WindowRecord& rec, UINT message, WPARAM wParam, LPARAM lParam);

// Programmatic text change; an edit control tells its parent EN_CHANGE as the window system does.
void setText(WindowRecord& rec, const std::wstring& text);
// Sends WM_COMMAND with the notification code to the control's parent.
void notifyParent(WindowRecord& rec, UINT code);

// Combo and list box items. Index answers are CB_ERR (-1) when nothing fits.
int addItem(WindowRecord& rec, const std::wstring& text);
int insertItem(WindowRecord& rec, int index, const std::wstring& text);
int deleteItem(WindowRecord& rec, int index);
int findItemExact(const WindowRecord& rec, int startAfter, const std::wstring& text);
int findItemPrefix(const WindowRecord& rec, int startAfter, const std::wstring& text);
// Selects the item (or none with -1): a combo box's edit part shows the selected text.
int selectItem(WindowRecord& rec, int index);
// Checks a button; checking a radio button clears the others of its group.
void setCheck(WindowRecord& rec, int state);
// The radio buttons of the group that holds rec, in template order.
std::vector<WindowRecord*> radioGroup(WindowRecord& rec);

// Posted messages wait here until pumped: after each scripted dialog action or bar edit, when a
// modal dialog closes, and whenever pumpMessages is called (the host calls it after each
// command). Messages to windows destroyed in the meantime are dropped.
void postMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void pumpMessages();

// Writes "bar N shown" / "dialog N hidden"... for a dialog whose visibility just changed.
void recordVisibility(const WindowRecord& rec);

// The window with the keyboard focus, or null.
HWND focusWindow();
void setFocusWindow(HWND hwnd);

}  // namespace mfc
