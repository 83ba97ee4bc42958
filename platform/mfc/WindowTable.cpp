// The table of headless windows, the default behaviour of each control kind, and posted messages.
#include "mfc/WindowTable.h"

#include <algorithm>
#include <cwchar>
#include <map>

#include "mfc/CButton.h"
#include "mfc/CComboBox.h"
#include "mfc/CEdit.h"
#include "mfc/CListBox.h"
#include "mfc/CListCtrl.h"
#include "mfc/CStatic.h"
#include "mfc/CWnd.h"
#include "script/Transcript.h"

namespace mfc {
namespace {

// Simulates a window system in memory: records stand for windows, and HWND values are keys into
// one shared table. Messages reach a window through the object that objectFor finds, while
// controlProc supplies the built-in behaviour of buttons, combo boxes and list boxes on the record
// itself. Changes that a parent should hear about go up through notifyParent at once, whereas
// posted messages wait for pumpMessages. Handlers can destroy windows, so code that has sent a
// message must look a record up again by handle before using it.
struct Table {
  std::map<std::uintptr_t, std::unique_ptr<WindowRecord>> windows;  // ordered by handle = by creation
  std::uintptr_t next = 0x10000;
  std::deque<MSG> posted;
  HWND focus = nullptr;
};

// Never destroyed: window objects in other modules' statics may outlive this library's statics.
Table& table() {
  static Table* t = new Table;
  return *t;
}

std::uintptr_t key(HWND h) { return reinterpret_cast<std::uintptr_t>(h); }

// Folds A to Z only; other letters, accented ones included, compare as they are.
std::wstring lowerLatin(std::wstring s) {
  for (auto& c : s)
    if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
  return s;
}

bool isList(const WindowRecord& r) { return r.kind == ControlKind::ComboBox || r.kind == ControlKind::ListBox; }

bool isButton(const WindowRecord& r) {
  return r.kind == ControlKind::Button || r.kind == ControlKind::CheckBox || r.kind == ControlKind::RadioButton;
}

// The buffer's size is not passed, so the caller must provide room for the text and its
// terminator: the length from CB_GETLBTEXTLEN or LB_GETTEXTLEN plus one.
LRESULT copyText(const std::wstring& text, LPARAM buffer) {
  auto* out = reinterpret_cast<wchar_t*>(buffer);
  if (!out) return CB_ERR;
  std::wmemcpy(out, text.c_str(), text.size() + 1);
  return static_cast<LRESULT>(text.size());
}

const wchar_t* textArg(LPARAM l) {
  const auto* p = reinterpret_cast<const wchar_t*>(l);
  return p ? p : L"";
}

}  // namespace

// Handles are not reused, so one kept after its window is gone gives null here rather than another
// window. Keep handles across messages, not record pointers.
WindowRecord* findWindow(HWND hwnd) {
  if (!hwnd) return nullptr;
  auto& w = table().windows;
  auto it = w.find(key(hwnd));
  return it == w.end() ? nullptr : it->second.get();
}

WindowRecord& createWindow(HWND parent) {
  auto& t = table();
  auto rec = std::make_unique<WindowRecord>();
  rec->hwnd = reinterpret_cast<HWND>(t.next++);
  // An unknown parent is not an error: the window is then created without one.
  if (WindowRecord* p = findWindow(parent)) {
    rec->parent = parent;
    p->children.push_back(rec->hwnd);
  }
  // The reference is taken before rec is moved from. The record stays at the same heap address, so
  // it holds until destroyWindow erases the entry.
  WindowRecord& r = *rec;
  t.windows.emplace(key(r.hwnd), std::move(rec));
  return r;
}

// Looks at direct children only, in creation order, and returns the first match when several share
// an id.
WindowRecord* findChild(HWND parent, int id) {
  WindowRecord* p = findWindow(parent);
  if (!p) return nullptr;
  for (HWND h : p->children)
    if (WindowRecord* c = findWindow(h); c && c->id == id) return c;
  return nullptr;
}

// A snapshot of handles: the caller may create or destroy windows while walking it, but must look
// each handle up again.
std::vector<HWND> allWindows() {
  std::vector<HWND> out;
  for (auto& [k, r] : table().windows) out.push_back(r->hwnd);
  return out;
}

CWnd* objectFor(WindowRecord& rec) {
  // An attached object wins over a wrapper, even one made earlier. The wrapper is made on first
  // need and kept in the record, so later calls give the same pointer while the window lives.
  if (rec.object) return rec.object;
  if (!rec.wrapper) {
    switch (rec.kind) {
      case ControlKind::Edit: rec.wrapper = std::make_unique<CEdit>(); break;
      case ControlKind::ComboBox: rec.wrapper = std::make_unique<CComboBox>(); break;
      case ControlKind::ListBox: rec.wrapper = std::make_unique<CListBox>(); break;
      case ControlKind::ListView: rec.wrapper = std::make_unique<CListCtrl>(); break;
      case ControlKind::Button:
      case ControlKind::CheckBox:
      case ControlKind::RadioButton:
      case ControlKind::GroupBox: rec.wrapper = std::make_unique<CButton>(); break;
      case ControlKind::Static:
      case ControlKind::Picture: rec.wrapper = std::make_unique<CStatic>(); break;
      default: rec.wrapper = std::make_unique<CWnd>(); break;
    }
    rec.wrapper->m_hWnd = rec.hwnd;
  }
  return rec.wrapper.get();
}

namespace {

// Puts a window before its descendants; destroyWindow relies on this when it walks the list
// backwards.
void collect(HWND h, std::vector<HWND>& out) {
  out.push_back(h);
  if (WindowRecord* r = findWindow(h))
    for (HWND c : r->children) collect(c, out);
}

}  // namespace

BOOL destroyWindow(HWND hwnd) {
  WindowRecord* rec = findWindow(hwnd);
  if (!rec) return FALSE;
  std::vector<HWND> order;
  collect(hwnd, order);
  // Each handle is looked up again because an earlier handler may have destroyed that window.
  // Windows that have only a wrapper get no WM_DESTROY.
  for (HWND h : order)
    if (WindowRecord* r = findWindow(h); r && r->object) r->object->SendMessage(WM_DESTROY);
  // A WM_DESTROY handler may itself have destroyed the window.
  rec = findWindow(hwnd);
  if (!rec) return TRUE;
  if (rec->isDialog && rec->modeless) script::Transcript::instance().record("bar", L"bar " + std::to_wstring(rec->templateId) + L" destroyed");
  // Only the top window needs unlinking; the parents of the others go away with it.
  if (WindowRecord* p = findWindow(rec->parent)) std::erase(p->children, hwnd);
  auto& t = table();
  std::vector<CWnd*> gone;
  // Backwards, so children go before their parents, both from the table and in the list of objects
  // to finish.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    auto found = t.windows.find(key(*it));
    if (found == t.windows.end()) continue;
    // Keeps the record alive past the erase until the end of this pass; its wrapper goes with it,
    // after its handle is cleared.
    std::unique_ptr<WindowRecord> r = std::move(found->second);
    t.windows.erase(found);
    if (t.focus == *it) t.focus = nullptr;
    if (r->object) {
      r->object->m_hWnd = nullptr;
      gone.push_back(r->object);
    }
    if (r->wrapper) r->wrapper->m_hWnd = nullptr;
  }
  // Called last, when the table no longer holds these windows, because an object may delete itself
  // in PostNcDestroy.
  for (CWnd* o : gone) o->PostNcDestroy();
  return TRUE;
}

void setText(WindowRecord& rec, const std::wstring& text) {
  rec.text = text;
  // Free text in an editable combo box no longer stands for a list item, so the selection is
  // dropped.
  if (rec.kind == ControlKind::ComboBox && rec.comboStyle != ComboStyle::DropList) rec.curSel = -1;
  // Comes last: the handler runs before this returns, sees the new text, and may destroy the
  // window behind rec.
  if (rec.kind == ControlKind::Edit) notifyParent(rec, EN_CHANGE);
}

void notifyParent(WindowRecord& rec, UINT code) {
  WindowRecord* p = findWindow(rec.parent);
  if (!p) return;
  const HWND self = rec.hwnd;
  // For id 5 and EN_CHANGE (0x0300) wParam is 0x03000005. The id is cut to 16 bits, so -1 arrives
  // as 0xFFFF.
  objectFor(*p)->SendMessage(WM_COMMAND, MAKEWPARAM(rec.id, code), reinterpret_cast<LPARAM>(self));
}

int addItem(WindowRecord& rec, const std::wstring& text) {
  int at = static_cast<int>(rec.items.size());
  if (rec.sorted) {
    const std::wstring k = lowerLatin(text);
    // The binary search needs items that are already in order. Ignoring case, "banana" goes
    // between "apple" and "Cherry" at index 1; an equal text goes after those already there.
    auto it = std::upper_bound(rec.items.begin(), rec.items.end(), k,
                               [](const std::wstring& a, const ListItem& b) { return a < lowerLatin(b.text); });
    at = static_cast<int>(it - rec.items.begin());
  }
  return insertItem(rec, at, text);
}

// A negative index appends, and an index equal to the count does too. The place is taken as given,
// even in a sorted list.
int insertItem(WindowRecord& rec, int index, const std::wstring& text) {
  const int n = static_cast<int>(rec.items.size());
  if (index < 0) index = n;
  if (index > n) return CB_ERR;
  ListItem item;
  item.text = text;
  rec.items.insert(rec.items.begin() + index, std::move(item));
  // Keeps the same item selected: with item 2 selected, an insertion at 1 moves the selection to
  // 3.
  if (rec.curSel >= index) ++rec.curSel;
  return index;
}

// Returns the number of items left. Removing the selected item leaves nothing selected; removing
// an earlier one shifts the selection down.
int deleteItem(WindowRecord& rec, int index) {
  if (index < 0 || index >= static_cast<int>(rec.items.size())) return CB_ERR;
  rec.items.erase(rec.items.begin() + index);
  if (rec.curSel == index) rec.curSel = -1;
  else if (rec.curSel > index) --rec.curSel;
  return static_cast<int>(rec.items.size());
}

namespace {

template <class Fits>
int search(const WindowRecord& rec, int startAfter, Fits fits) {
  const int n = static_cast<int>(rec.items.size());
  if (n == 0) return CB_ERR;
  // The search wraps and tries startAfter itself last: with 4 items and startAfter 2 the order is
  // 3, 0, 1, 2. A startAfter out of range, such as -1, begins at 0.
  const int first = (startAfter < 0 || startAfter >= n) ? 0 : startAfter + 1;
  for (int k = 0; k < n; ++k) {
    const int i = (first + k) % n;
    if (fits(rec.items[static_cast<size_t>(i)].text)) return i;
  }
  return CB_ERR;
}

}  // namespace

int findItemExact(const WindowRecord& rec, int startAfter, const std::wstring& text) {
  const std::wstring k = lowerLatin(text);
  return search(rec, startAfter, [&](const std::wstring& t) { return lowerLatin(t) == k; });
}

int findItemPrefix(const WindowRecord& rec, int startAfter, const std::wstring& text) {
  const std::wstring k = lowerLatin(text);
  // rfind with position 0 tests only the start of the text. An empty search text fits every item,
  // so the first one tried is returned.
  return search(rec, startAfter, [&](const std::wstring& t) { return lowerLatin(t).rfind(k, 0) == 0; });
}

int selectItem(WindowRecord& rec, int index) {
  // An index of -1 is the usual way to clear the selection, and it also returns CB_ERR. No
  // notification is sent in either case.
  if (index < 0 || index >= static_cast<int>(rec.items.size())) {
    rec.curSel = -1;
    if (rec.kind == ControlKind::ComboBox) rec.text.clear();
    return CB_ERR;
  }
  rec.curSel = index;
  if (rec.kind == ControlKind::ComboBox) rec.text = rec.items[static_cast<size_t>(index)].text;
  return index;
}

std::vector<WindowRecord*> radioGroup(WindowRecord& rec) {
  std::vector<WindowRecord*> group;
  WindowRecord* p = findWindow(rec.parent);
  if (!p || rec.kind != ControlKind::RadioButton) return {&rec};
  // Walk the siblings in order; a group runs from a group start up to the next one.
  std::vector<WindowRecord*> current;
  bool found = false;
  for (HWND h : p->children) {
    WindowRecord* c = findWindow(h);
    if (!c) continue;
    const bool radio = c->kind == ControlKind::RadioButton;
    // A control that is not a radio button ends a group as well. For radio buttons A (start), B, C
    // (start) and B as rec, A and B are collected, then C stops the walk.
    if (!radio || c->groupStart) {
      if (found) break;
      current.clear();
    }
    if (radio) current.push_back(c);
    // Set after the boundary test, so a rec that itself starts a group doesn't end the walk at
    // once.
    if (c == &rec) found = true;
  }
  return current;
}

// Checking a radio button clears the rest of its group directly, without notifying the parent;
// unchecking one leaves the others alone.
void setCheck(WindowRecord& rec, int state) {
  rec.check = state;
  if (rec.kind == ControlKind::RadioButton && state == BST_CHECKED)
    for (WindowRecord* other : radioGroup(rec))
      if (other != &rec) other->check = BST_UNCHECKED;
}

LRESULT controlProc(WindowRecord& rec, UINT message, WPARAM wParam, LPARAM lParam) {
  // A wParam made from -1 turns back into -1 here, which the list functions take as append, clear
  // or search from the start.
  const int index = static_cast<int>(static_cast<INT_PTR>(wParam));
  auto itemAt = [&](int i) -> ListItem* {
    return i >= 0 && i < static_cast<int>(rec.items.size()) ? &rec.items[static_cast<size_t>(i)] : nullptr;
  };
  switch (message) {
    case WM_SETTEXT:
      setText(rec, textArg(lParam));
      return TRUE;
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(rec.text.size());
    case WM_GETTEXT: {
      auto* out = reinterpret_cast<wchar_t*>(lParam);
      // wParam counts the terminator. A size of 0 must leave here, or the subtraction below would
      // wrap. For "hello" and size 4, "hel" is copied and 3 returned.
      if (!out || wParam == 0) return 0;
      const size_t n = std::min(rec.text.size(), static_cast<size_t>(wParam) - 1);
      std::wmemcpy(out, rec.text.c_str(), n);
      out[n] = 0;
      return static_cast<LRESULT>(n);
    }
    case WM_CLOSE:
      // A dialog closed from its frame answers as Esc does.
      if (rec.isDialog) objectFor(rec)->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
      return 0;
    default:
      break;
  }
  // Every path in this block returns, so list messages sent to a button do nothing.
  if (isButton(rec)) {
    switch (message) {
      case BM_GETCHECK: return rec.check;
      case BM_SETCHECK: setCheck(rec, static_cast<int>(wParam)); return 0;
      case BM_GETSTATE: return rec.check;
      case BM_CLICK:
        // The state changes before the parent is told, so a BN_CLICKED handler reads the new one.
        // An indeterminate box becomes checked.
        if (rec.autoCheck && rec.kind == ControlKind::CheckBox) setCheck(rec, rec.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
        if (rec.autoCheck && rec.kind == ControlKind::RadioButton) setCheck(rec, BST_CHECKED);
        notifyParent(rec, BN_CLICKED);
        return 0;
      default: return 0;
    }
  }
  if (!isList(rec)) return 0;
  const bool combo = rec.kind == ControlKind::ComboBox;
  // True only for the number that belongs to this kind: a combo box ignores LB_ADDSTRING and
  // returns 0.
  auto is = [&](UINT cb, UINT lb) { return message == (combo ? cb : lb); };
  if (is(CB_ADDSTRING, LB_ADDSTRING)) return addItem(rec, textArg(lParam));
  if (is(CB_INSERTSTRING, LB_INSERTSTRING)) return insertItem(rec, index, textArg(lParam));
  if (is(CB_DELETESTRING, LB_DELETESTRING)) return deleteItem(rec, index);
  if (is(CB_RESETCONTENT, LB_RESETCONTENT)) {
    rec.items.clear();
    rec.curSel = -1;
    if (combo && rec.comboStyle == ComboStyle::DropList) rec.text.clear();
    return 0;
  }
  if (is(CB_GETCOUNT, LB_GETCOUNT)) return static_cast<LRESULT>(rec.items.size());
  if (is(CB_GETCURSEL, LB_GETCURSEL)) return rec.curSel;
  if (is(CB_SETCURSEL, LB_SETCURSEL)) return selectItem(rec, index);
  if (is(CB_GETLBTEXT, LB_GETTEXT)) {
    ListItem* it = itemAt(index);
    return it ? copyText(it->text, lParam) : CB_ERR;
  }
  if (is(CB_GETLBTEXTLEN, LB_GETTEXTLEN)) {
    ListItem* it = itemAt(index);
    return it ? static_cast<LRESULT>(it->text.size()) : CB_ERR;
  }
  if (is(CB_GETITEMDATA, LB_GETITEMDATA)) {
    ListItem* it = itemAt(index);
    return it ? static_cast<LRESULT>(it->data) : CB_ERR;
  }
  if (is(CB_SETITEMDATA, LB_SETITEMDATA)) {
    ListItem* it = itemAt(index);
    if (!it) return CB_ERR;
    it->data = static_cast<DWORD_PTR>(lParam);
    return 0;
  }
  if (is(CB_FINDSTRINGEXACT, LB_FINDSTRINGEXACT)) return findItemExact(rec, index, textArg(lParam));
  if (is(CB_FINDSTRING, LB_FINDSTRING)) return findItemPrefix(rec, index, textArg(lParam));
  if (is(CB_SELECTSTRING, LB_SELECTSTRING)) {
    const int i = findItemPrefix(rec, index, textArg(lParam));
    // When nothing fits, the old selection and text stay as they were.
    return i == CB_ERR ? CB_ERR : selectItem(rec, i);
  }
  return 0;
}

// Only queues the message; whether the window exists is checked when it is delivered.
void postMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  MSG m;
  m.hwnd = hwnd;
  m.message = message;
  m.wParam = wParam;
  m.lParam = lParam;
  table().posted.push_back(m);
}

void pumpMessages() {
  auto& q = table().posted;
  while (!q.empty()) {
    // Copied and removed before delivery, because the handler may post more or pump again.
    // Messages posted meanwhile are delivered in this same loop.
    const MSG m = q.front();
    q.pop_front();
    // A message for a window destroyed in the meantime is dropped.
    if (WindowRecord* r = findWindow(m.hwnd)) objectFor(*r)->SendMessage(m.message, m.wParam, m.lParam);
  }
}

// Reports the visible flag as it stands, so call it after changing the flag.
void recordVisibility(const WindowRecord& rec) {
  if (!rec.isDialog) return;
  script::Transcript::instance().record(rec.modeless ? "bar" : "dialog", (rec.modeless ? L"bar " : L"dialog ") +
                                                                          std::to_wstring(rec.templateId) +
                                                                          (rec.visible ? L" shown" : L" hidden"));
}

HWND focusWindow() { return table().focus; }
// An unknown handle clears the focus, and destroyWindow clears it too, so the stored handle is
// null or names an existing window. No focus messages are sent here.
void setFocusWindow(HWND hwnd) { table().focus = findWindow(hwnd) ? hwnd : nullptr; }

}  // namespace mfc
