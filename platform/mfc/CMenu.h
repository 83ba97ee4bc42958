// Menus loaded from a module's menu resources and shown as popups. A popup takes its answer
// from the script: the next input names an item by its text or its command id, and Esc (or
// any other input) dismisses it. The chosen command goes to the owner window as WM_COMMAND,
// or is the answer with TPM_RETURNCMD. Transcript: "menu" entries for the popup shown with its
// items and for the choice.
#pragma once
#include <string>
#include <vector>

#include "mfc/CObject.h"
#include "mfc/DialogTemplate.h"
#include "mfc/WinDef.h"

class CWnd;

#define TPM_LEFTBUTTON 0x0000u
#define TPM_RIGHTBUTTON 0x0002u
#define TPM_LEFTALIGN 0x0000u
#define TPM_RETURNCMD 0x0100u

class CMenu : public CObject {
 public:
  CMenu() = default;
  // The menu of the id under the current resource handle; FALSE when there is none.
  BOOL LoadMenu(UINT id);
  BOOL DestroyMenu();
  // The popup at the position (a lasting part of this menu), or null.
  CMenu* GetSubMenu(int pos);
  int GetMenuItemCount() const;
  UINT GetMenuItemID(int pos) const;
  // Shows a popup and waits for the scripted choice: with TPM_RETURNCMD the answer is the
  // chosen command (0 when dismissed); otherwise the command is sent to the owner and the
  // answer is whether an item was chosen.
  BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect = nullptr);

 private:
  int resourceId_ = 0;
  std::wstring text_;
  std::vector<mfc::MenuItemTemplate> items_;
  std::vector<mfc::PopupTemplate> popups_;
  std::vector<CMenu> subMenus_;
};

// The cursor position in screen units; headless the cursor rests at the origin.
BOOL GetCursorPos(LPPOINT point);
// The cursor shown; headless nothing changes. Answers the previous cursor (null).
HCURSOR SetCursor(HCURSOR cursor);
