// Popup menus answered from the script.
#include "mfc/CMenu.h"

#include "mfc/AfxResource.h"
#include "mfc/CWnd.h"
#include "mfc/WinUser.h"
#include "script/InputQueue.h"
#include "script/Text.h"
#include "script/Transcript.h"

// Turns a menu resource into a parent menu with one child menu per popup, and answers a shown
// popup from the script's input queue. Loading copies the resource's popups and rebuilds the
// children; when the id is not found, the previous content stays. Only the children receive items,
// so a popup is tracked on the menu that GetSubMenu answers.
BOOL CMenu::LoadMenu(UINT id) {
  const mfc::MenuResource* m = mfc::findMenu(AfxGetResourceHandle(), static_cast<int>(id));
  if (!m) return FALSE;
  resourceId_ = m->id;
  popups_ = m->popups;
  subMenus_.clear();
  for (const auto& p : popups_) {
    CMenu sub;
    sub.resourceId_ = m->id;
    sub.text_ = p.text;
    sub.items_ = p.items;
    subMenus_.push_back(std::move(sub));
  }
  return TRUE;
}

BOOL CMenu::DestroyMenu() {
  popups_.clear();
  subMenus_.clear();
  items_.clear();
  return TRUE;
}

// The pointer goes into the parent's vector, so loading or destroying the parent menu invalidates
// it.
CMenu* CMenu::GetSubMenu(int pos) {
  return pos >= 0 && pos < static_cast<int>(subMenus_.size()) ? &subMenus_[static_cast<size_t>(pos)] : nullptr;
}

// A loaded menu counts its popups, a popup its own items, including those with id 0.
int CMenu::GetMenuItemCount() const { return static_cast<int>(subMenus_.empty() ? items_.size() : subMenus_.size()); }

UINT CMenu::GetMenuItemID(int pos) const {
  return pos >= 0 && pos < static_cast<int>(items_.size()) ? items_[static_cast<size_t>(pos)].id : 0;
}

BOOL CMenu::TrackPopupMenu(UINT flags, int, int, CWnd* owner, LPCRECT) {
  auto& transcript = script::Transcript::instance();
  std::wstring shown = L"menu " + std::to_wstring(resourceId_) + L" shown:";
  for (const auto& it : items_)
    if (it.id != 0) shown += L" " + it.text;
  transcript.record("menu", shown);
  auto& q = script::InputQueue::instance();
  // Read before take, so that a popup met by an empty queue is dismissed without the wrong-input
  // failure below.
  const bool wasEmpty = q.empty();
  const script::Input in = q.take();
  UINT chosen = 0;
  if (in.kind == script::InputKind::Word || in.kind == script::InputKind::Number) {
    // Items with id 0 can't be chosen; when several items match, the last one wins.
    for (const auto& it : items_)
      if (it.id != 0 && (in.text == it.text || in.text == std::to_wstring(it.id))) chosen = it.id;
    if (!chosen)
      q.fail(in.where() + ": the menu offers no item \"" + script::toUtf8(in.text) + "\"");
  } else if (in.kind != script::InputKind::Cancel && !wasEmpty) {
    q.fail(in.where() + ": a popup menu is shown; expected one of its items or *cancel*, found \"" + script::toUtf8(in.text) + "\"");
  }
  std::wstring choice = L"menu " + std::to_wstring(resourceId_) + L" ";
  for (const auto& it : items_)
    if (chosen && it.id == chosen) choice += L"chose " + it.text;
  if (!chosen) choice += L"dismissed";
  transcript.record("menu", choice);
  // With this flag the owner is sent nothing, and a dismissed popup answers 0.
  if (flags & TPM_RETURNCMD) return static_cast<BOOL>(chosen);
  if (!chosen) return FALSE;
  if (owner) owner->SendMessage(WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
  return TRUE;
}

BOOL GetCursorPos(LPPOINT point) {
  if (!point) return FALSE;
  point->x = 0;
  point->y = 0;
  return TRUE;
}

HCURSOR SetCursor(HCURSOR) { return nullptr; }
