// The tree with check boxes: flat nodes with data texts and ticks.
#include "KxYvUI/GJType_TreeCtrl.h"

#include <cstdint>
#include <string>

IMPLEMENT_DYNAMIC(CGJType_TreeCtrl, CWnd)

namespace {
// A node's handle is its index plus one, so that null means none.
HTREEITEM handleOf(size_t i) { return reinterpret_cast<HTREEITEM>(static_cast<std::uintptr_t>(i) + 1); }
}  // namespace

int CGJType_TreeCtrl::IndexOf(HTREEITEM item) const {
  const auto i = static_cast<std::intptr_t>(reinterpret_cast<std::uintptr_t>(item)) - 1;
  return i >= 0 && i < static_cast<std::intptr_t>(nodes_.size()) ? static_cast<int>(i) : -1;
}

void CGJType_TreeCtrl::InitTree(const CStringArray& texts, const CStringArray& dataTexts, const CUIntArray& ticks) {
  nodes_.clear();
  for (INT_PTR i = 0; i < texts.GetSize(); ++i) {
    Node n;
    n.text = texts[i];
    if (i < dataTexts.GetSize()) n.data = dataTexts[i];
    n.ticked = i < ticks.GetSize() && ticks[i] != 0;
    nodes_.push_back(n);
  }
}

HTREEITEM CGJType_TreeCtrl::GetRootItem() const { return nodes_.empty() ? nullptr : handleOf(0); }

HTREEITEM CGJType_TreeCtrl::GetNextSiblingItem(HTREEITEM item) const {
  const int i = IndexOf(item);
  return i >= 0 && i + 1 < static_cast<int>(nodes_.size()) ? handleOf(static_cast<size_t>(i) + 1) : nullptr;
}

CString CGJType_TreeCtrl::GetItemText(HTREEITEM item) const {
  const int i = IndexOf(item);
  return i < 0 ? CString() : nodes_[static_cast<size_t>(i)].text;
}

BOOL CGJType_TreeCtrl::GetCheck(HTREEITEM item) const {
  const int i = IndexOf(item);
  return i >= 0 && nodes_[static_cast<size_t>(i)].ticked ? TRUE : FALSE;
}

BOOL CGJType_TreeCtrl::SetCheck(HTREEITEM item, BOOL check) {
  const int i = IndexOf(item);
  if (i < 0) return FALSE;
  nodes_[static_cast<size_t>(i)].ticked = check != FALSE;
  return TRUE;
}

void CGJType_TreeCtrl::GetTreeNodeMode(CStringArray& out, HTREEITEM first, int flag) const {
  out.RemoveAll();
  for (int i = IndexOf(first); i >= 0 && i < static_cast<int>(nodes_.size()); ++i)
    if (flag != 1 || nodes_[static_cast<size_t>(i)].ticked) out.Add(nodes_[static_cast<size_t>(i)].data);
}

void CGJType_TreeCtrl::SetAllItemSelected() {
  for (auto& n : nodes_) n.ticked = true;
}

void CGJType_TreeCtrl::SetAllItemNotSelected() {
  for (auto& n : nodes_) n.ticked = false;
}

std::string CGJType_TreeCtrl::OnScriptAction(const std::wstring& verb, const std::vector<int>& n, const std::wstring&) {
  if (verb != L"tick") return "a tree takes tick";
  if (n.at(0) >= static_cast<int>(nodes_.size()))
    return "the tree has no node " + std::to_string(n[0]) + " (it has " + std::to_string(nodes_.size()) + ")";
  nodes_[static_cast<size_t>(n[0])].ticked = n.at(1) != 0;
  return {};
}

bool CGJType_TreeCtrl::ScriptShow(std::wstring& out) const {
  if (nodes_.empty()) out += L" no nodes";
  for (size_t i = 0; i < nodes_.size(); ++i)
    out += L"\n  " + std::to_wstring(i) + L": [" + (nodes_[i].ticked ? L"x" : L" ") + L"] " + nodes_[i].text.GetString() + L" (" +
           nodes_[i].data.GetString() + L")";
  return true;
}
