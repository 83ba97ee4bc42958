// The tree with check boxes of the application's choice dialogs: one node per entry, each
// with its text, a data text the owner reads back, and a tick. Nodes here are all roots, in
// the order given. A script ticks a node with `tick ID NODE 0|1` (nodes from 0); `show ID`
// lists the nodes with their ticks and data texts.
#pragma once
#include <vector>

#include "mfc/CArray.h"
#include "mfc/CString.h"
#include "mfc/CWnd.h"

using HTREEITEM = struct _TREEITEM*;

class CGJType_TreeCtrl : public CWnd {
  DECLARE_DYNAMIC(CGJType_TreeCtrl)
 public:
  // Replaces the nodes: one per text, with the data text and the tick (nonzero ticked) of the
  // same index; missing data texts are empty and missing ticks clear.
  void InitTree(const CStringArray& texts, const CStringArray& dataTexts, const CUIntArray& ticks);
  // The first node, null when the tree is empty.
  HTREEITEM GetRootItem() const;
  HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
  int GetCount() const { return static_cast<int>(nodes_.size()); }
  CString GetItemText(HTREEITEM item) const;
  BOOL GetCheck(HTREEITEM item) const;
  BOOL SetCheck(HTREEITEM item, BOOL check = TRUE);
  // The data texts of the nodes from first on, in tree order: flag 1 only the ticked nodes,
  // any other flag every node. out is emptied first.
  void GetTreeNodeMode(CStringArray& out, HTREEITEM first, int flag) const;
  void SetAllItemSelected();
  void SetAllItemNotSelected();

  std::string OnScriptAction(const std::wstring& verb, const std::vector<int>& numbers, const std::wstring& text) override;
  bool ScriptShow(std::wstring& out) const override;

 private:
  struct Node {
    CString text, data;
    bool ticked = false;
  };
  int IndexOf(HTREEITEM item) const;
  std::vector<Node> nodes_;
};
