// The control classes: thin faces over the control state kept in the window table.
#include <algorithm>

#include "mfc/CButton.h"
#include "mfc/CComboBox.h"
#include "mfc/CEdit.h"
#include "mfc/CListBox.h"
#include "mfc/CListCtrl.h"
#include "mfc/CStatic.h"
#include "mfc/WindowTable.h"

using mfc::WindowRecord;

// Gives each control class its calls over the window record found through m_hWnd, by two routes.
// Button checks, combo boxes and list boxes mostly pack their arguments into a control message and
// send it to their own window, so message maps and the default behaviour see it. The report list,
// the bitmap ids and the read-only style work on the record directly and send nothing. The record
// is looked up anew in each call and no pointer to it is kept, so a window may vanish between two
// calls. A call without a window then gives its failure or empty value.
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

namespace {

WindowRecord* rec(HWND h) { return mfc::findWindow(h); }

template <class T>
LRESULT send(const T* self, UINT message, WPARAM w = 0, LPARAM l = 0) {
  // SendMessage is not const because a handler may change the object; the cast lets const getters
  // use the same route.
  return const_cast<T*>(self)->SendMessage(message, w, l);
}

LPARAM textParam(LPCTSTR t) { return reinterpret_cast<LPARAM>(t ? t : L""); }

// Keeps the sign over the full width of WPARAM: -1 becomes all bits set and turns back into -1
// when the receiver casts it to int.
WPARAM indexParam(int i) { return static_cast<WPARAM>(static_cast<INT_PTR>(i)); }

CString itemText(const WindowRecord* r, int i) {
  // A negative or too large index gives an empty text, so the caller can't tell it from an item
  // whose text is empty.
  if (!r || i < 0 || i >= static_cast<int>(r->items.size())) return CString();
  return CString(r->items[static_cast<size_t>(i)].text);
}

}  // namespace

// ---- edit, static

void CEdit::SetReadOnly(BOOL readOnly) {
  // Changes this one bit and leaves the other style bits alone: 0x0010 becomes 0x0810, and
  // clearing gives 0x0010 again.
  if (WindowRecord* r = rec(m_hWnd)) r->style = readOnly ? (r->style | 0x0800u) : (r->style & ~0x0800u);
}

void CEdit::ReplaceSel(LPCTSTR text, BOOL) {
  CString t;
  GetWindowText(t);
  // The new text goes to the end: "ab" with "cd" gives "abcd". The whole text is then set again,
  // so the window gets a WM_SETTEXT.
  t += text;
  SetWindowText(t);
}

int CStatic::GetBitmapId() const {
  const WindowRecord* r = rec(m_hWnd);
  return r ? r->bitmapId : 0;
}

void CStatic::SetBitmapId(int id) {
  if (WindowRecord* r = rec(m_hWnd)) r->bitmapId = id;
}

// ---- button

int CButton::GetCheck() const { return static_cast<int>(send(this, BM_GETCHECK)); }
void CButton::SetCheck(int state) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(state)); }
void CButton::Click() { SendMessage(BM_CLICK); }

int CButton::GetBitmapId() const {
  const WindowRecord* r = rec(m_hWnd);
  return r ? r->bitmapId : 0;
}

void CButton::SetBitmapId(int id) {
  if (WindowRecord* r = rec(m_hWnd)) r->bitmapId = id;
}

// ---- combo box

int CComboBox::AddString(LPCTSTR text) { return rec(m_hWnd) ? static_cast<int>(SendMessage(CB_ADDSTRING, 0, textParam(text))) : CB_ERR; }
int CComboBox::InsertString(int index, LPCTSTR text) {
  // The window is tested first because SendMessage answers 0 without one, and 0 would read as a
  // valid index. The other combo box calls that return CB_ERR have the same guard.
  return rec(m_hWnd) ? static_cast<int>(SendMessage(CB_INSERTSTRING, indexParam(index), textParam(text))) : CB_ERR;
}
int CComboBox::DeleteString(UINT index) { return rec(m_hWnd) ? static_cast<int>(SendMessage(CB_DELETESTRING, index)) : CB_ERR; }
void CComboBox::ResetContent() { SendMessage(CB_RESETCONTENT); }
// Needs no guard: without a window the 0 from SendMessage is already the right count.
int CComboBox::GetCount() const { return static_cast<int>(send(this, CB_GETCOUNT)); }
int CComboBox::GetCurSel() const { return rec(m_hWnd) ? static_cast<int>(send(this, CB_GETCURSEL)) : CB_ERR; }
int CComboBox::SetCurSel(int index) { return rec(m_hWnd) ? static_cast<int>(SendMessage(CB_SETCURSEL, indexParam(index))) : CB_ERR; }
// Reads the record instead of sending a message, so no buffer has to be sized.
void CComboBox::GetLBText(int index, CString& text) const { text = itemText(rec(m_hWnd), index); }
int CComboBox::GetLBText(int index, LPTSTR buffer) const {
  // No buffer size is passed along, so the caller must provide room for the text and its
  // terminator.
  return rec(m_hWnd) ? static_cast<int>(send(this, CB_GETLBTEXT, indexParam(index), reinterpret_cast<LPARAM>(buffer))) : CB_ERR;
}
int CComboBox::GetLBTextLen(int index) const {
  return rec(m_hWnd) ? static_cast<int>(send(this, CB_GETLBTEXTLEN, indexParam(index))) : CB_ERR;
}
DWORD_PTR CComboBox::GetItemData(int index) const {
  // Without a window this gives 0, which is also a value an item may hold.
  return static_cast<DWORD_PTR>(send(this, CB_GETITEMDATA, indexParam(index)));
}
int CComboBox::SetItemData(int index, DWORD_PTR data) {
  return rec(m_hWnd) ? static_cast<int>(SendMessage(CB_SETITEMDATA, indexParam(index), static_cast<LPARAM>(data))) : CB_ERR;
}
int CComboBox::FindStringExact(int startAfter, LPCTSTR text) const {
  return rec(m_hWnd) ? static_cast<int>(send(this, CB_FINDSTRINGEXACT, indexParam(startAfter), textParam(text))) : CB_ERR;
}
int CComboBox::FindString(int startAfter, LPCTSTR prefix) const {
  return rec(m_hWnd) ? static_cast<int>(send(this, CB_FINDSTRING, indexParam(startAfter), textParam(prefix))) : CB_ERR;
}
int CComboBox::SelectString(int startAfter, LPCTSTR prefix) {
  return rec(m_hWnd) ? static_cast<int>(SendMessage(CB_SELECTSTRING, indexParam(startAfter), textParam(prefix))) : CB_ERR;
}

// ---- list box

int CListBox::AddString(LPCTSTR text) { return rec(m_hWnd) ? static_cast<int>(SendMessage(LB_ADDSTRING, 0, textParam(text))) : LB_ERR; }
int CListBox::InsertString(int index, LPCTSTR text) {
  // As with the combo box, a missing window must give LB_ERR, since 0 is a valid index.
  return rec(m_hWnd) ? static_cast<int>(SendMessage(LB_INSERTSTRING, indexParam(index), textParam(text))) : LB_ERR;
}
int CListBox::DeleteString(UINT index) { return rec(m_hWnd) ? static_cast<int>(SendMessage(LB_DELETESTRING, index)) : LB_ERR; }
void CListBox::ResetContent() { SendMessage(LB_RESETCONTENT); }
int CListBox::GetCount() const { return static_cast<int>(send(this, LB_GETCOUNT)); }
int CListBox::GetCurSel() const { return rec(m_hWnd) ? static_cast<int>(send(this, LB_GETCURSEL)) : LB_ERR; }
int CListBox::SetCurSel(int index) { return rec(m_hWnd) ? static_cast<int>(SendMessage(LB_SETCURSEL, indexParam(index))) : LB_ERR; }
// A bad index empties the caller's text instead of leaving the old one in place.
void CListBox::GetText(int index, CString& text) const { text = itemText(rec(m_hWnd), index); }
int CListBox::GetTextLen(int index) const {
  return rec(m_hWnd) ? static_cast<int>(send(this, LB_GETTEXTLEN, indexParam(index))) : LB_ERR;
}
DWORD_PTR CListBox::GetItemData(int index) const { return static_cast<DWORD_PTR>(send(this, LB_GETITEMDATA, indexParam(index))); }
int CListBox::SetItemData(int index, DWORD_PTR data) {
  return rec(m_hWnd) ? static_cast<int>(SendMessage(LB_SETITEMDATA, indexParam(index), static_cast<LPARAM>(data))) : LB_ERR;
}
int CListBox::FindStringExact(int startAfter, LPCTSTR text) const {
  return rec(m_hWnd) ? static_cast<int>(send(this, LB_FINDSTRINGEXACT, indexParam(startAfter), textParam(text))) : LB_ERR;
}
int CListBox::FindString(int startAfter, LPCTSTR prefix) const {
  return rec(m_hWnd) ? static_cast<int>(send(this, LB_FINDSTRING, indexParam(startAfter), textParam(prefix))) : LB_ERR;
}
int CListBox::SelectString(int startAfter, LPCTSTR prefix) {
  return rec(m_hWnd) ? static_cast<int>(SendMessage(LB_SELECTSTRING, indexParam(startAfter), textParam(prefix))) : LB_ERR;
}

// ---- report list

namespace {

// Takes a null record too, so callers can pass a lookup without testing it. The pointer leads into
// the items vector and is good only until rows are added or removed.
mfc::ListItem* row(WindowRecord* r, int i) {
  return r && i >= 0 && i < static_cast<int>(r->items.size()) ? &r->items[static_cast<size_t>(i)] : nullptr;
}

}  // namespace

int CListCtrl::InsertColumn(int col, LPCTSTR heading, int format, int width, int) {
  WindowRecord* r = rec(m_hWnd);
  if (!r || col < 0) return -1;
  // A position past the end appends: 5 in a list of two columns becomes 2. Use the returned index
  // rather than the one asked for.
  col = std::min(col, static_cast<int>(r->columns.size()));
  // Sub-texts start at column 1, so column n lies at subItems[n - 1]. Inserting column 2 into a
  // row "a", {"b", "c"} puts the empty text at index 1 and gives "a", {"b", "", "c"}. Rows with
  // fewer texts need no change, because a missing text reads as empty.
  r->columns.insert(r->columns.begin() + col, mfc::ListColumn{heading ? heading : L"", format, width});
  // Existing rows gain an empty text in the new column (column 0 is the item text itself).
  if (col > 0)
    for (auto& it : r->items)
      if (static_cast<int>(it.subItems.size()) >= col) it.subItems.insert(it.subItems.begin() + (col - 1), std::wstring());
  return col;
}

BOOL CListCtrl::DeleteColumn(int col) {
  WindowRecord* r = rec(m_hWnd);
  if (!r || col < 0 || col >= static_cast<int>(r->columns.size())) return FALSE;
  r->columns.erase(r->columns.begin() + col);
  for (auto& it : r->items) {
    if (col == 0) {
      // Column 0 lives in the item's own text, so the first sub-text has to move up before it is
      // erased: "a", {"b", "c"} becomes "b", {"c"}.
      it.text = it.subItems.empty() ? std::wstring() : it.subItems.front();
      if (!it.subItems.empty()) it.subItems.erase(it.subItems.begin());
    } else if (static_cast<int>(it.subItems.size()) >= col) {
      // Rows too short to reach this column have nothing to erase.
      it.subItems.erase(it.subItems.begin() + (col - 1));
    }
  }
  return TRUE;
}

int CListCtrl::GetColumnCount() const {
  const WindowRecord* r = rec(m_hWnd);
  return r ? static_cast<int>(r->columns.size()) : 0;
}

CString CListCtrl::GetColumnHeading(int col) const {
  const WindowRecord* r = rec(m_hWnd);
  if (!r || col < 0 || col >= static_cast<int>(r->columns.size())) return CString();
  return CString(r->columns[static_cast<size_t>(col)].heading);
}

int CListCtrl::InsertItem(int at, LPCTSTR text) {
  WindowRecord* r = rec(m_hWnd);
  if (!r) return -1;
  // Out-of-range positions are clamped, not refused: with three rows, 99 appends at 3 and -1
  // inserts at 0. The rows from there on move down by one, so indices kept by the caller go stale.
  at = std::clamp(at, 0, static_cast<int>(r->items.size()));
  mfc::ListItem item;
  item.text = text ? text : L"";
  r->items.insert(r->items.begin() + at, std::move(item));
  return at;
}

BOOL CListCtrl::SetItemText(int at, int subItem, LPCTSTR text) {
  mfc::ListItem* it = row(rec(m_hWnd), at);
  if (!it || subItem < 0) return FALSE;
  if (subItem == 0) {
    it->text = text ? text : L"";
  } else {
    // Rows hold only as many sub-texts as were set. Setting column 3 on a row with one text grows
    // it to three, writes index 2 and leaves index 1 empty. The column number is not checked
    // against the list's columns.
    if (static_cast<int>(it->subItems.size()) < subItem) it->subItems.resize(static_cast<size_t>(subItem));
    it->subItems[static_cast<size_t>(subItem - 1)] = text ? text : L"";
  }
  return TRUE;
}

CString CListCtrl::GetItemText(int at, int subItem) const {
  const mfc::ListItem* it = row(rec(m_hWnd), at);
  if (!it || subItem < 0) return CString();
  if (subItem == 0) return CString(it->text);
  // A column that was never set in this row reads as empty, just as a bad row does.
  return subItem <= static_cast<int>(it->subItems.size()) ? CString(it->subItems[static_cast<size_t>(subItem - 1)]) : CString();
}

int CListCtrl::GetItemCount() const {
  const WindowRecord* r = rec(m_hWnd);
  return r ? static_cast<int>(r->items.size()) : 0;
}

BOOL CListCtrl::DeleteItem(int at) {
  WindowRecord* r = rec(m_hWnd);
  // Covers a missing window as well, since row() answers null for a null record. Later rows move
  // up by one, so a loop that deletes several should run from the last row to the first.
  if (!row(r, at)) return FALSE;
  r->items.erase(r->items.begin() + at);
  return TRUE;
}

BOOL CListCtrl::DeleteAllItems() {
  WindowRecord* r = rec(m_hWnd);
  if (!r) return FALSE;
  // Only the rows go; the columns stay.
  r->items.clear();
  return TRUE;
}

BOOL CListCtrl::SetItemData(int at, DWORD_PTR data) {
  mfc::ListItem* it = row(rec(m_hWnd), at);
  if (!it) return FALSE;
  it->data = data;
  return TRUE;
}

DWORD_PTR CListCtrl::GetItemData(int at) const {
  const mfc::ListItem* it = row(rec(m_hWnd), at);
  // A bad row gives 0, the same as a row whose data is 0.
  return it ? it->data : 0;
}

BOOL CListCtrl::SetItemState(int at, UINT state, UINT mask) {
  WindowRecord* r = rec(m_hWnd);
  if (!r) return FALSE;
  // Row -1 means every row, as the control takes it.
  if (at == -1) {
    // Succeeds on an empty list too, where there is nothing to change.
    for (auto& it : r->items) it.state = (it.state & ~mask) | (state & mask);
    return TRUE;
  }
  mfc::ListItem* it = row(r, at);
  if (!it) return FALSE;
  // Only the bits in mask change. State 5 with mask 3 and new state 2 keeps bit 4, takes bit 2 and
  // ends as 6. A mask of 0 changes nothing.
  it->state = (it->state & ~mask) | (state & mask);
  return TRUE;
}

UINT CListCtrl::GetItemState(int at, UINT mask) const {
  const mfc::ListItem* it = row(rec(m_hWnd), at);
  return it ? it->state & mask : 0;
}

UINT CListCtrl::GetSelectedCount() const {
  const WindowRecord* r = rec(m_hWnd);
  if (!r) return 0;
  return static_cast<UINT>(std::count_if(r->items.begin(), r->items.end(), [](const mfc::ListItem& i) { return i.state & LVIS_SELECTED; }));
}

int CListCtrl::GetNextItem(int start, int flags) const {
  const WindowRecord* r = rec(m_hWnd);
  if (!r) return -1;
  // The search begins after start, so -1 covers the list from row 0. A row must have all the bits
  // in flags, and flags of 0 accept any row. The flags are compared with the state bits as they
  // are, so LVNI_SELECTED must have the same value as LVIS_SELECTED.
  for (int i = std::max(0, start + 1); i < static_cast<int>(r->items.size()); ++i)
    if ((r->items[static_cast<size_t>(i)].state & static_cast<UINT>(flags)) == static_cast<UINT>(flags)) return i;
  return -1;
}

// A position is the selected row plus one, so that null means the end.
POSITION CListCtrl::GetFirstSelectedItemPosition() const {
  const int i = GetNextItem(-1, LVNI_SELECTED);
  return i < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<std::uintptr_t>(i) + 1);
}

int CListCtrl::GetNextSelectedItem(POSITION& pos) const {
  // Undoes the plus one: position 3 stands for row 2. Call this only while pos is not null.
  const int i = static_cast<int>(reinterpret_cast<std::uintptr_t>(pos)) - 1;
  // The next position is worked out before this row is handed back. With rows 2 and 5 selected,
  // pos already stands for row 5 when row 2 is returned; deleting row 2 then moves the other to 4
  // and the position misses it. Collect the rows first and delete them afterwards.
  const int next = GetNextItem(i, LVNI_SELECTED);
  pos = next < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<std::uintptr_t>(next) + 1);
  return i;
}

DWORD CListCtrl::SetExtendedStyle(DWORD style) {
  WindowRecord* r = rec(m_hWnd);
  if (!r) return 0;
  const DWORD old = r->exStyle;
  // Replaces the whole extended style. To add one bit, combine it with GetExtendedStyle, or the
  // others are lost.
  r->exStyle = style;
  return old;
}

DWORD CListCtrl::GetExtendedStyle() const {
  const WindowRecord* r = rec(m_hWnd);
  return r ? r->exStyle : 0;
}

BOOL CListCtrl::SetBkColor(COLORREF c) {
  WindowRecord* r = rec(m_hWnd);
  if (!r) return FALSE;
  r->bkColor = c;
  return TRUE;
}

BOOL CListCtrl::SetTextBkColor(COLORREF c) {
  WindowRecord* r = rec(m_hWnd);
  if (!r) return FALSE;
  r->textBkColor = c;
  return TRUE;
}

COLORREF CListCtrl::GetBkColor() const {
  const WindowRecord* r = rec(m_hWnd);
  // Without a window the answer is 0, which is also the value of black.
  return r ? r->bkColor : 0;
}

COLORREF CListCtrl::GetTextBkColor() const {
  const WindowRecord* r = rec(m_hWnd);
  return r ? r->textBkColor : 0;
}
