// The window-class table.
#include "mfc/WndClass.h"

#include <map>
#include <memory>
#include <string>

namespace {

// Keeps registered window classes in one process-wide map keyed by instance and normalised name.
// Registering, looking up and unregistering build the key the same way, so a class registered as
// "Grid" is found as "GRID", but only under its own instance, except in the any-instance check at
// the end. Registration copies the name and menu strings, while the cursor, icon and brush calls
// merely turn numbers into handles.
struct Entry {
  WNDCLASS wc;
  std::unique_ptr<std::wstring> name;  // owned, so the copies handed out keep a valid pointer
  std::unique_ptr<std::wstring> menu;
};

// Never destroyed: modules unregister their classes at unload, possibly at exit.
std::map<std::pair<HINSTANCE, std::wstring>, Entry>& classes() {
  static auto* c = new std::map<std::pair<HINSTANCE, std::wstring>, Entry>;
  return *c;
}

bool& refusing() {
  static bool r = false;
  return r;
}

// Folds only A to Z, so other letters still compare by case. MAKEINTRESOURCE(100) and the string
// "#100" give the same key.
std::wstring keyName(LPCTSTR name) {
  if (IS_INTRESOURCE(name)) return L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name));
  std::wstring k(name);
  for (auto& c : k)
    if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
  return k;
}

}  // namespace

BOOL GetClassInfo(HINSTANCE instance, LPCTSTR className, WNDCLASS* out) {
  if (!className) return FALSE;
  auto& c = classes();
  auto it = c.find({instance, keyName(className)});
  if (it == c.end()) return FALSE;
  if (out) *out = it->second.wc;
  return TRUE;
}

ATOM RegisterClass(const WNDCLASS* wc) {
  if (!wc || !wc->lpszClassName || refusing()) return 0;
  if (!IS_INTRESOURCE(wc->lpszClassName) && !*wc->lpszClassName) return 0;
  auto& c = classes();
  auto key = std::make_pair(wc->hInstance, keyName(wc->lpszClassName));
  if (c.count(key)) return 0;
  Entry e;
  e.wc = *wc;
  if (!IS_INTRESOURCE(wc->lpszClassName)) {
    e.name = std::make_unique<std::wstring>(wc->lpszClassName);
    e.wc.lpszClassName = e.name->c_str();
  }
  if (wc->lpszMenuName && !IS_INTRESOURCE(wc->lpszMenuName)) {
    e.menu = std::make_unique<std::wstring>(wc->lpszMenuName);
    e.wc.lpszMenuName = e.menu->c_str();
  }
  // The strings sit on the heap, so this move leaves their characters in place and the pointers in
  // e.wc stay valid; a plain wstring member holding a short text would not ensure that.
  c.emplace(key, std::move(e));
  static ATOM next = 0xC000;
  return next++;
}

BOOL UnregisterClass(LPCTSTR className, HINSTANCE instance) {
  if (!className) return FALSE;
  return classes().erase({instance, keyName(className)}) ? TRUE : FALSE;
}

BOOL AfxRegisterClass(WNDCLASS* wc) {
  if (!wc || !wc->lpszClassName) return FALSE;
  // Asked first, so an already registered class still answers TRUE while registrations are
  // refused, and its stored fields are not replaced.
  if (GetClassInfo(wc->hInstance, wc->lpszClassName, nullptr)) return TRUE;
  return RegisterClass(wc) != 0;
}

LRESULT DefWindowProc(HWND, UINT, WPARAM, LPARAM) { return 0; }

HCURSOR LoadCursor(HINSTANCE, LPCTSTR name) {
  if (!IS_INTRESOURCE(name)) return nullptr;
  return reinterpret_cast<HCURSOR>(const_cast<wchar_t*>(name));
}

HICON LoadIcon(HINSTANCE, LPCTSTR name) {
  if (!IS_INTRESOURCE(name)) return nullptr;
  return reinterpret_cast<HICON>(const_cast<wchar_t*>(name));
}

// Adding 1 keeps index 0 from giving a null handle.
HBRUSH GetSysColorBrush(int index) { return reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(index + 1)); }

namespace mfc {

bool isWindowClassRegistered(LPCTSTR className) {
  if (!className) return false;
  const std::wstring k = keyName(className);
  for (const auto& [key, e] : classes())
    if (key.second == k) return true;
  return false;
}

void refuseClassRegistrations(bool refuse) { refusing() = refuse; }

}  // namespace mfc
