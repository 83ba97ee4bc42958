// The grid over a data set: cells are the fields the column captions name.
#include "KxGridCtrl/GridCtrlForDataSet.h"

#include "KxBaseClass/KxCommon.h"
#include "KxDataSet/NDataModelDataSet.h"
#include "mfc/Crt.h"

// Serves a grid's cells straight from a bound data set: reads and edits go through GetCurDataSet
// to the field that a column's caption names. Columns come from a layout text or, when there are
// none, from the set's own fields. The hidden keys outlive both sources, so SetDataSet and
// LoadGridSet run ApplyHidden again once their columns stand.
IMPLEMENT_DYNAMIC(CGridCtrlForDataSet, CVirtualGridCtrl)

void CGridCtrlForDataSet::SetDataSet(NDataModelDataSet* set) {
  set_ = set;
  if (!set) {
    SetRowCount(0);
    return;
  }
  // Columns already present, for instance from LoadGridSet, win over the set's fields; binding
  // null keeps them too and only empties the rows.
  if (columns_.empty())
    for (int i = 0; i < set->GetFieldCount(); ++i) AddColumn(set->GetFieldName(i), set->GetFieldName(i), 80);
  ApplyHidden();
  SetRowCount(set->GetRowCount());
}

NDataModelDataSet* CGridCtrlForDataSet::GetDataSet(int) const { return set_; }

CString CGridCtrlForDataSet::GetCellText(int row, int col) const {
  const NDataModelDataSet* s = GetCurDataSet();
  const CGridColumn* c = GetColumn(col);
  if (!s || !c || row < 0) return CString();
  return s->GetAsString(row + 1, c->GetCaption().GetString());
}

BOOL CGridCtrlForDataSet::SetCellText(int row, int col, const CString& text) {
  NDataModelDataSet* s = GetCurDataSet();
  const CGridColumn* c = GetColumn(col);
  if (!s || !c || row < 0) return FALSE;
  return s->SetAsString(row + 1, c->GetCaption().GetString(), text) ? TRUE : FALSE;
}

void CGridCtrlForDataSet::HideColumns(const CStringArray& keys) {
  for (INT_PTR i = 0; i < keys.GetSize(); ++i) hidden_.Add(keys[i]);
  ApplyHidden();
}

void CGridCtrlForDataSet::ApplyHidden() {
  for (auto& c : columns_)
    for (INT_PTR i = 0; i < hidden_.GetSize(); ++i)
      if (c.GetCaption() == hidden_[i]) c.SetVisible(FALSE);
}

void CGridCtrlForDataSet::LoadGridSet(const CString& layout) {
  CStringArray items;
  kxcommon::Split(layout, L";", items);
  if (items.GetSize() == 0) return;
  ClearColumns();
  for (INT_PTR i = 0; i < items.GetSize(); ++i) {
    CStringArray parts;
    kxcommon::Split(items[i], L",", parts);
    if (parts.GetSize() == 0 || parts[0].IsEmpty()) continue;
    // An item "B,Breadth,60" supplies all three values, while a bare "B" is titled B and gets
    // width 80.
    const CString title = parts.GetSize() > 1 ? parts[1] : parts[0];
    const int width = parts.GetSize() > 2 ? _wtoi(parts[2].GetString()) : 80;
    AddColumn(parts[0], title, width);
  }
  ApplyHidden();
}
