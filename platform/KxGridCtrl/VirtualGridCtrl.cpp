// The virtual grid: columns, rows, the current cell, edits through the parent's notification.
#include "KxGridCtrl/VirtualGridCtrl.h"

#include <string>

#include "script/Text.h"

// Keeps the columns, the row count and the current cell, and leaves the cell texts to the virtual
// GetCellText and SetCellText. Keys, edits and scripted actions all change the current cell
// through MoveTo, which notifies the parent, whereas SetRow, SetCol and SetRowCount change it
// silently. EditCell asks the parent before it stores anything. Scripted actions pass CheckCell
// first and then take the same path as a user's input.
IMPLEMENT_DYNAMIC(CVirtualGridCtrl, CWnd)

BEGIN_MESSAGE_MAP(CVirtualGridCtrl, CWnd)
  ON_MESSAGE(WM_KEYDOWN, &CVirtualGridCtrl::OnKeyDownMessage)
END_MESSAGE_MAP()

namespace {
constexpr UINT kKeyLeft = 0x25, kKeyUp = 0x26, kKeyRight = 0x27, kKeyDown = 0x28;
}

void CVirtualGridCtrl::SetRowCount(int n) {
  rows_ = n < 0 ? 0 : n;
  // Shrinking pulls the current row back to the last one left: row 7 becomes 4 when 5 rows remain,
  // and -1 when none do.
  if (row_ >= rows_) row_ = rows_ - 1;
}

// The pointer leads into the columns_ vector, so AddColumn or ClearColumns can leave it dangling;
// fetch it again after either.
CGridColumn* CVirtualGridCtrl::GetColumn(int col) {
  return col >= 0 && col < GetColCount() ? &columns_[static_cast<size_t>(col)] : nullptr;
}

const CGridColumn* CVirtualGridCtrl::GetColumn(int col) const {
  return col >= 0 && col < GetColCount() ? &columns_[static_cast<size_t>(col)] : nullptr;
}

int CVirtualGridCtrl::AddColumn(const CString& caption, const CString& title, int width) {
  columns_.emplace_back(caption, title, width);
  return GetColCount() - 1;
}

void CVirtualGridCtrl::ClearColumns() {
  columns_.clear();
  // The old index would otherwise point past the end or at an unrelated column once new ones are
  // added.
  col_ = -1;
}

// With duplicate captions the first column wins; a null caption matches none.
int CVirtualGridCtrl::FindColumn(const wchar_t* caption) const {
  for (int i = 0; i < GetColCount(); ++i)
    if (caption && columns_[static_cast<size_t>(i)].GetCaption() == caption) return i;
  return -1;
}

void CVirtualGridCtrl::SetRow(int row) { row_ = row >= 0 && row < rows_ ? row : -1; }

void CVirtualGridCtrl::SetCol(int col) { col_ = col >= 0 && col < GetColCount() ? col : -1; }

void CVirtualGridCtrl::SetPickList(int col, const CStringArray& list) {
  if (CGridColumn* c = GetColumn(col)) {
    c->SetEditStyle(CGridColumn::kEditPickList);
    c->SetPickList(list);
  }
}

CString CVirtualGridCtrl::GetCellText(int, int) const { return CString(); }

BOOL CVirtualGridCtrl::SetCellText(int, int, const CString&) { return FALSE; }

BOOL CVirtualGridCtrl::OnKeyDown(UINT, UINT, UINT) { return FALSE; }

LRESULT CVirtualGridCtrl::OnKeyDownMessage(WPARAM key, LPARAM) {
  const UINT k = static_cast<UINT>(key);
  // A derived grid gets the key first, and a nonzero answer skips the arrow handling. The bounds
  // tests below matter because MoveTo does no checking of its own.
  if (OnKeyDown(k, 1, 0)) return 0;
  if (k == kKeyLeft && col_ > 0) MoveTo(row_, col_ - 1);
  else if (k == kKeyRight && col_ + 1 < GetColCount()) MoveTo(row_, col_ + 1);
  else if (k == kKeyUp && row_ > 0) MoveTo(row_ - 1, col_);
  else if (k == kKeyDown && row_ + 1 < rows_) MoveTo(row_ + 1, col_);
  return 0;
}

void CVirtualGridCtrl::MoveTo(int row, int col) {
  row_ = row;
  col_ = col;
  // The record can live on the stack because SendMessage returns only after the parent has handled
  // it.
  NMHDR changed{m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), kGridNotifyCellChanged};
  if (CWnd* parent = GetParent()) parent->SendMessage(WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID()), reinterpret_cast<LPARAM>(&changed));
}

BOOL CVirtualGridCtrl::EditCell(int row, int col, const CString& text) {
  // Moving first means the parent hears of the cell change before the edit, and the cell stays
  // current even when the edit is refused.
  MoveTo(row, col);
  NM_GRIDCELLEDIT edit;
  edit.hdr = NMHDR{m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), kGridNotifyCellEdit};
  edit.nRow = row;
  edit.nCol = col;
  edit.strText = text;
  // Without a parent there is nobody to refuse, so the edit goes on to SetCellText.
  LRESULT result = kGridEditAccept;
  if (CWnd* parent = GetParent())
    result = parent->SendMessage(WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID()), reinterpret_cast<LPARAM>(&edit));
  if (result != kGridEditAccept) return FALSE;
  // Stores the record's text rather than the argument, since the parent may have rewritten it; the
  // answer is still FALSE if the grid cannot store it.
  return SetCellText(row, col, edit.strText);
}

std::string CVirtualGridCtrl::CheckCell(int row, int col) const {
  if (row < 0 || row >= rows_) return "the grid has no row " + std::to_string(row) + " (it has " + std::to_string(rows_) + ")";
  if (col < 0 || col >= GetColCount())
    return "the grid has no column " + std::to_string(col) + " (it has " + std::to_string(GetColCount()) + ")";
  if (!GetColumn(col)->GetVisible()) return "column " + std::to_string(col) + " of the grid is hidden";
  return {};
}

std::string CVirtualGridCtrl::OnScriptAction(const std::wstring& verb, const std::vector<int>& n, const std::wstring& text) {
  if (verb == L"key") {
    SetFocus();
    // Sent as a real message so that a scripted key runs through the message map and OnKeyDown
    // like a pressed one.
    SendMessage(WM_KEYDOWN, static_cast<WPARAM>(n.at(0)), 0);
    return {};
  }
  if (verb != L"cell" && verb != L"edit" && verb != L"rclick") return "a grid takes cell, edit, rclick and key";
  // at() throws when a number is missing, so the plain n[0] and n[1] further down rely on this
  // line having passed.
  if (std::string e = CheckCell(n.at(0), n.at(1)); !e.empty()) return e;
  SetFocus();
  if (verb == L"cell") {
    MoveTo(n[0], n[1]);
  } else if (verb == L"edit") {
    if (!allowEdit_) return "the grid does not allow editing";
    EditCell(n[0], n[1], CString(text.c_str()));
  } else {
    MoveTo(n[0], n[1]);
    SendMessage(WM_RBUTTONDOWN, 0, 0);
  }
  return {};
}

bool CVirtualGridCtrl::ScriptShow(std::wstring& out) const {
  out += L" " + std::to_wstring(rows_) + L" rows, cell " + std::to_wstring(row_) + L"," + std::to_wstring(col_);
  out += L"\n  columns:";
  bool first = true;
  for (const auto& c : columns_) {
    if (!c.GetVisible()) continue;
    out += std::wstring(first ? L" " : L" | ") + c.GetTitle().GetString();
    first = false;
  }
  for (int r = 0; r < rows_; ++r) {
    // The current row carries a star, so row 1 holding two visible cells prints as "*1: a | b".
    out += L"\n  " + std::wstring(r == row_ ? L"*" : L"") + std::to_wstring(r) + L":";
    first = true;
    for (int c = 0; c < GetColCount(); ++c) {
      if (!columns_[static_cast<size_t>(c)].GetVisible()) continue;
      out += std::wstring(first ? L" " : L" | ") + GetCellText(r, c).GetString();
      first = false;
    }
  }
  return true;
}
