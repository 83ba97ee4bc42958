// Message maps and the window object over the headless window table.
#include "mfc/CWnd.h"

#include <cwchar>

#include "mfc/CDataExchange.h"
#include "mfc/CException.h"
#include "mfc/Crt.h"
#include "mfc/MessageBox.h"
#include "mfc/WindowTable.h"
#include "mfc/WndClass.h"
#include "script/InputQueue.h"

using mfc::WindowRecord;

// ---- message maps

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
  // The all-zero entry is the end mark that DispatchFromMap looks for: its scan stops at the first
  // entry whose nMessage is 0. Each table has to end with one, or the scan would run past the
  // array.
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
  // The null base pointer makes this the root of the chain, so the walk over the maps ends here.
  static const AFX_MSGMAP map = {nullptr, &entries[0]};
  return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

// Looks for a handler from the map of the object's own class up through its bases, and runs the
// first entry that matches. An entry in a derived class therefore hides one for the same message
// in a base. TRUE means that a handler ran, whatever result it gave; FALSE leaves the message to
// the caller.
BOOL CCmdTarget::DispatchFromMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  UINT code = 0, id = 0;
  if (message == WM_COMMAND) {
    code = HIWORD(wParam);
    id = LOWORD(wParam);
  } else if (message == WM_NOTIFY) {
    const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
    if (!hdr) return FALSE;
    code = hdr->code;
    // Cut to 16 bits so that the id compares like the LOWORD taken from a command; an idFrom of -1
    // becomes 65535.
    id = static_cast<UINT>(static_cast<WORD>(hdr->idFrom));
  }
  const bool keyed = message == WM_COMMAND || message == WM_NOTIFY;
  for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e && e->nMessage; ++e) {
      if (e->nMessage != message) continue;
      // Commands and notifications must also match in code and fall within the entry's id range,
      // both ends included. With nID 100 and nLastID 110, id 110 matches and 111 does not. For
      // other messages these fields are ignored.
      if (keyed && (e->nCode != code || id < e->nID || id > e->nLastID)) continue;
      // The handler gets a local result, so it can write one even when the caller passed null, as
      // OnCommand does.
      LRESULT r = 0;
      e->pfn(this, wParam, lParam, &r);
      if (result) *result = r;
      return TRUE;
    }
  }
  return FALSE;
}

// ---- the window object

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

namespace {

WindowRecord* rec(HWND h) { return mfc::findWindow(h); }

}  // namespace

CWnd::~CWnd() {
  WindowRecord* r = rec(m_hWnd);
  // The record must still name this object. After Detach, or once the window is gone, there is
  // nothing left to release.
  if (r && r->object == this) {
    // A subclassed window outlives the object, so only the back pointer is cleared; left in place,
    // it would point at freed memory.
    if (subclassed_) r->object = nullptr;
    else mfc::destroyWindow(m_hWnd);
  }
  m_hWnd = nullptr;
}

CWnd* CWnd::FromHandle(HWND hwnd) {
  WindowRecord* r = rec(hwnd);
  return r ? mfc::objectFor(*r) : nullptr;
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd) {
  WindowRecord* r = rec(hwnd);
  return r ? r->object : nullptr;
}

BOOL CWnd::Attach(HWND hwnd) {
  WindowRecord* r = rec(hwnd);
  // An object holds one window at a time: it must be detached before it can attach again, even to
  // the same window.
  if (!r || m_hWnd) return FALSE;
  if (r->object && r->object != this) {
    // Two objects on one control would split its notifications between them.
    script::InputQueue::instance().fail("control " + std::to_string(r->id) + " is already attached to another window object");
    return FALSE;
  }
  r->object = this;
  m_hWnd = hwnd;
  // Plain attachment makes the object responsible for the window, so its destructor destroys it.
  // SubclassWindow sets the flag only after this call, because Attach clears it.
  subclassed_ = false;
  return TRUE;
}

// The window itself lives on and the caller receives its handle. With m_hWnd null, later calls on
// this object find no record.
HWND CWnd::Detach() {
  HWND h = m_hWnd;
  if (WindowRecord* r = rec(h); r && r->object == this) r->object = nullptr;
  m_hWnd = nullptr;
  return h;
}

BOOL CWnd::SubclassWindow(HWND hwnd) {
  if (!Attach(hwnd)) return FALSE;
  subclassed_ = true;
  return TRUE;
}

// Looks the child up by id under the parent's window. A null parent or an unknown id gives FALSE
// and leaves this object unattached.
BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  WindowRecord* r = parent ? mfc::findChild(parent->m_hWnd, static_cast<int>(id)) : nullptr;
  return r ? SubclassWindow(r->hwnd) : FALSE;
}

HWND CWnd::UnsubclassWindow() { return Detach(); }

BOOL CWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id, void*) {
  return CreateEx(0, className, windowName, style, rect, parent, id);
}

BOOL CWnd::CreateEx(DWORD, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                    LPVOID) {
  // Both checks come before the record is made, so a refused call leaves no half-built window in
  // the table.
  if (m_hWnd || !mfc::isWindowClassRegistered(className)) return FALSE;
  WindowRecord& r = mfc::createWindow(parent ? parent->m_hWnd : nullptr);
  // A class given as an atom rather than a string has no readable text, so it must not be copied
  // as one; the record then keeps an empty class name.
  r.className = IS_INTRESOURCE(className) ? std::wstring() : std::wstring(className);
  r.text = windowName ? windowName : L"";
  r.style = style;
  r.rect = rect;
  r.id = static_cast<int>(id);
  r.visible = (style & WS_VISIBLE) != 0;
  r.enabled = (style & WS_DISABLED) == 0;
  r.object = this;
  // The record and the handle must be linked before WM_CREATE is sent: SendMessage answers 0
  // without a record, and a creation handler may already use the window.
  m_hWnd = r.hwnd;
  SendMessage(WM_CREATE);
  return TRUE;
}

BOOL CWnd::DestroyWindow() { return m_hWnd ? mfc::destroyWindow(m_hWnd) : FALSE; }

BOOL CWnd::ShowWindow(int cmd) {
  WindowRecord* r = rec(m_hWnd);
  if (!r) return FALSE;
  const bool was = r->visible;
  const bool now = cmd != SW_HIDE;
  // Stored before the message goes out, so a WM_SHOWWINDOW handler that asks IsWindowVisible gets
  // the new state. Showing a window that is already visible records nothing and sends nothing.
  r->visible = now;
  if (was != now) {
    mfc::recordVisibility(*r);
    SendMessage(WM_SHOWWINDOW, now ? TRUE : FALSE, 0);
  }
  return was;
}

BOOL CWnd::IsWindowVisible() const {
  const WindowRecord* r = rec(m_hWnd);
  return r && r->visible;
}

BOOL CWnd::IsWindowEnabled() const {
  const WindowRecord* r = rec(m_hWnd);
  return r && r->enabled;
}

BOOL CWnd::EnableWindow(BOOL enable) {
  WindowRecord* r = rec(m_hWnd);
  if (!r) return FALSE;
  const bool wasDisabled = !r->enabled;
  // Only the record changes; no message tells the window that it was enabled or disabled.
  r->enabled = enable != FALSE;
  return wasDisabled;
}

DWORD CWnd::GetStyle() const {
  const WindowRecord* r = rec(m_hWnd);
  if (!r) return 0;
  DWORD s = r->style;
  if (r->visible) s |= WS_VISIBLE;
  if (!r->enabled) s |= WS_DISABLED;
  return s;
}

CWnd* CWnd::GetDlgItem(int id) const {
  WindowRecord* r = mfc::findChild(m_hWnd, id);
  return r ? mfc::objectFor(*r) : nullptr;
}

int CWnd::GetDlgCtrlID() const {
  const WindowRecord* r = rec(m_hWnd);
  return r ? r->id : 0;
}

CWnd* CWnd::GetParent() const {
  const WindowRecord* r = rec(m_hWnd);
  return r ? FromHandle(r->parent) : nullptr;
}

// Goes through WM_SETTEXT rather than writing the record, so a class can handle the change in its
// map or WindowProc. The pointer has to live only for the call, since a sent message is handled
// before SendMessage returns.
void CWnd::SetWindowText(LPCTSTR text) { SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : L"")); }

void CWnd::GetWindowText(CString& text) const {
  const WindowRecord* r = rec(m_hWnd);
  text = r ? CString(r->text) : CString();
}

int CWnd::GetWindowText(LPTSTR buffer, int maxCount) const {
  const WindowRecord* r = rec(m_hWnd);
  if (!buffer || maxCount <= 0) return 0;
  const std::wstring t = r ? r->text : std::wstring();
  // One place is kept for the terminator: "abcdef" with maxCount 5 copies "abcd" and returns 4.
  // Without a window the buffer becomes an empty string.
  const size_t n = std::min(t.size(), static_cast<size_t>(maxCount - 1));
  std::wmemcpy(buffer, t.c_str(), n);
  buffer[n] = 0;
  return static_cast<int>(n);
}

int CWnd::GetWindowTextLength() const {
  const WindowRecord* r = rec(m_hWnd);
  return r ? static_cast<int>(r->text.size()) : 0;
}

void CWnd::SetDlgItemText(int id, LPCTSTR text) {
  if (CWnd* c = GetDlgItem(id)) c->SetWindowText(text);
}

int CWnd::GetDlgItemText(int id, CString& text) const {
  // Emptied first, so a missing control gives an empty text and length 0 rather than the caller's
  // old text.
  text.Empty();
  if (CWnd* c = GetDlgItem(id)) c->GetWindowText(text);
  return text.GetLength();
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned) {
  CString t;
  // The same bits print differently by sign: 4294967295 is written as "-1" when signed and in full
  // when unsigned.
  if (isSigned) t.Format(L"%d", static_cast<int>(value));
  else t.Format(L"%u", value);
  SetDlgItemText(id, t);
}

// Accepts digits with blanks around them and, when signed, a leading minus. " 42 " gives 42, while
// "12a", "+5" and an empty text give 0 with translated set to FALSE. A signed "-5" comes back as
// 4294967295 - 4, so the caller casts it to int. Only translated tells a real 0 from a refused
// text.
UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const {
  CString t;
  GetDlgItemText(id, t);
  t.Trim();
  bool ok = !t.IsEmpty();
  for (int i = 0; i < t.GetLength() && ok; ++i) {
    const wchar_t c = t[i];
    ok = (c >= L'0' && c <= L'9') || (i == 0 && isSigned && c == L'-');
  }
  if (translated) *translated = ok;
  return ok ? static_cast<UINT>(_wtoi(t)) : 0;
}

void CWnd::CheckDlgButton(int id, UINT check) {
  if (WindowRecord* r = mfc::findChild(m_hWnd, id)) mfc::setCheck(*r, static_cast<int>(check));
}

UINT CWnd::IsDlgButtonChecked(int id) const {
  const WindowRecord* r = mfc::findChild(m_hWnd, id);
  return r ? static_cast<UINT>(r->check) : 0;
}

void CWnd::CheckRadioButton(int first, int last, int check) {
  // Writes the records directly, so no button receives a message. Ids in the range without a
  // control are skipped, and a check outside the range clears the whole group.
  for (int id = first; id <= last; ++id)
    if (WindowRecord* r = mfc::findChild(m_hWnd, id)) r->check = id == check ? BST_CHECKED : BST_UNCHECKED;
}

int CWnd::GetCheckedRadioButton(int first, int last) const {
  // The lowest checked id wins if several are checked.
  for (int id = first; id <= last; ++id)
    if (const WindowRecord* r = mfc::findChild(m_hWnd, id); r && r->check == BST_CHECKED) return id;
  return 0;
}

CWnd* CWnd::SetFocus() {
  // Read before the focus moves, since it is the return value. Without a window of its own, the
  // object leaves the focus where it was.
  CWnd* old = GetFocus();
  if (rec(m_hWnd)) mfc::setFocusWindow(m_hWnd);
  return old;
}

CWnd* CWnd::GetFocus() { return FromHandle(mfc::focusWindow()); }

CWnd* CWnd::SetActiveWindow() { return this; }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Tests the table and not just m_hWnd, so a handle whose window is gone also gives 0. Past this
  // point the virtual WindowProc runs before the call returns.
  if (!rec(m_hWnd)) return 0;
  return WindowProc(message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!rec(m_hWnd)) return FALSE;
  // Only queues the message; TRUE means that it was queued, not that it was handled.
  mfc::postMessage(m_hWnd, message, wParam, lParam);
  return TRUE;
}

LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* c = GetDlgItem(id);
  return c ? c->SendMessage(message, wParam, lParam) : 0;
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL) {
  WindowRecord* r = rec(m_hWnd);
  if (!r) return;
  // A copy, because the record's rectangle is overwritten before the comparison. Going from (10,
  // 20) sized 100 x 50 to the same corner sized 120 x 50 sends WM_SIZE alone, and an unchanged
  // rectangle sends nothing.
  const CRect old = r->rect;
  r->rect = CRect(x, y, x + width, y + height);
  if (old.TopLeft() != r->rect.TopLeft()) SendMessage(WM_MOVE, 0, MAKELPARAM(x, y));
  if (old.Size() != r->rect.Size()) SendMessage(WM_SIZE, 0, MAKELPARAM(width, height));
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
  if (rect) MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

void CWnd::GetClientRect(LPRECT out) const {
  if (!out) return;
  const WindowRecord* r = rec(m_hWnd);
  *out = r ? CRect(0, 0, r->rect.Width(), r->rect.Height()) : CRect();
}

namespace {

CPoint screenOrigin(HWND h) {
  CPoint o(0, 0);
  // Each rectangle is relative to its parent, so the corners add up along the chain: a child at
  // (5, 5) in a dialog at (100, 200) starts at (105, 205). An unknown window gives (0, 0), which
  // makes the conversions below leave their input unchanged.
  for (const WindowRecord* r = rec(h); r; r = rec(r->parent)) o += CSize(r->rect.left, r->rect.top);
  return o;
}

}  // namespace

void CWnd::GetWindowRect(LPRECT out) const {
  if (!out) return;
  const WindowRecord* r = rec(m_hWnd);
  if (!r) {
    *out = CRect();
    return;
  }
  CRect w(screenOrigin(m_hWnd), r->rect.Size());
  *out = w;
}

void CWnd::ScreenToClient(LPPOINT p) const {
  if (!p) return;
  const CPoint o = screenOrigin(m_hWnd);
  p->x -= o.x;
  p->y -= o.y;
}

void CWnd::ScreenToClient(LPRECT r) const {
  if (!r) return;
  const CPoint o = screenOrigin(m_hWnd);
  static_cast<CRect*>(r)->OffsetRect(-o.x, -o.y);
}

void CWnd::ClientToScreen(LPPOINT p) const {
  if (!p) return;
  const CPoint o = screenOrigin(m_hWnd);
  p->x += o.x;
  p->y += o.y;
}

void CWnd::ClientToScreen(LPRECT r) const {
  if (!r) return;
  const CPoint o = screenOrigin(m_hWnd);
  static_cast<CRect*>(r)->OffsetRect(o.x, o.y);
}

void CWnd::CenterWindow(CWnd*) {}

int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type) { return mfc::messageBox(text ? text : L"", caption ? caption : L"", type); }

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  try {
    // Virtual: a dialog class overrides it to move its fields. Exchange steps that ran before a
    // refusal are not undone here.
    DoDataExchange(&dx);
  } catch (CUserException* e) {
    // The exception is thrown as a pointer, so the handler that stops it must release it. Other
    // exception types pass on to the caller.
    e->Delete();
    return FALSE;
  }
  return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  // The default behaviour runs only if no handler took the message, so a handler that still wants
  // it must call DefWindowProc itself.
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // These two get their own virtual steps, so a class can catch commands or notifications before
  // the maps are searched. A command handler's result is dropped and WindowProc answers 0.
  if (message == WM_COMMAND) return OnCommand(wParam, lParam);
  if (message == WM_NOTIFY) return OnNotify(wParam, lParam, result);
  return DispatchFromMap(message, wParam, lParam, result);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) { return DispatchFromMap(WM_COMMAND, wParam, lParam, nullptr); }

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  return DispatchFromMap(WM_NOTIFY, wParam, lParam, result);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  WindowRecord* r = rec(m_hWnd);
  return r ? mfc::controlProc(*r, message, wParam, lParam) : 0;
}

void CWnd::OnClose() { DefWindowProc(WM_CLOSE, 0, 0); }

std::string CWnd::OnScriptAction(const std::wstring& verb, const std::vector<int>&, const std::wstring&) {
  return "the control takes no " + std::string(verb.begin(), verb.end()) + " (it is no grid or tree)";
}

bool CWnd::ScriptShow(std::wstring&) const { return false; }

// ---- free functions over handles

BOOL IsWindow(HWND hwnd) { return rec(hwnd) != nullptr; }

BOOL IsWindowVisible(HWND hwnd) {
  const WindowRecord* r = rec(hwnd);
  return r && r->visible;
}

BOOL IsWindowEnabled(HWND hwnd) {
  const WindowRecord* r = rec(hwnd);
  return r && r->enabled;
}

BOOL ShowWindow(HWND hwnd, int cmd) {
  // Needs an object, since the change is sent as a message through its map; FromHandle supplies a
  // wrapper if none is attached. The plain queries above read the record alone.
  CWnd* w = CWnd::FromHandle(hwnd);
  return w ? w->ShowWindow(cmd) : FALSE;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
  CWnd* w = CWnd::FromHandle(hwnd);
  return w ? w->EnableWindow(enable) : FALSE;
}

// Goes straight to the table, so an override of CWnd::DestroyWindow is not called.
BOOL DestroyWindow(HWND hwnd) { return mfc::destroyWindow(hwnd); }

HWND GetDlgItem(HWND dialog, int id) {
  WindowRecord* r = mfc::findChild(dialog, id);
  return r ? r->hwnd : nullptr;
}

HWND GetParent(HWND hwnd) {
  const WindowRecord* r = rec(hwnd);
  return r ? r->parent : nullptr;
}

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* w = CWnd::FromHandle(hwnd);
  return w ? w->SendMessage(message, wParam, lParam) : 0;
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!rec(hwnd)) return FALSE;
  mfc::postMessage(hwnd, message, wParam, lParam);
  return TRUE;
}

BOOL SetWindowText(HWND hwnd, LPCTSTR text) {
  CWnd* w = CWnd::FromHandle(hwnd);
  if (!w) return FALSE;
  w->SetWindowText(text);
  return TRUE;
}
