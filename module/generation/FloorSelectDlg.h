// The floor choice dialog (template 233): the project's floors in a tree with check boxes, in
// their display order, the current floor ticked when it opens. After IDOK the caller reads the
// ids of the ticked floors, in tree order.
#pragma once
#include "KxYvUI/GJType_TreeCtrl.h"
#include "mfc/CArray.h"
#include "mfc/CDialog.h"

class CFloorSelectDlg : public CDialog {
  DECLARE_DYNAMIC(CFloorSelectDlg)
 public:
  static constexpr UINT IDD = 233;
  explicit CFloorSelectDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

  // out is emptied, then gets the ticked floors' ids in their order.
  void GetSelFloorIds(CUIntArray& out) const { out.Copy(m_arrFloorIds); }
  CUIntArray& GetFloorIdArray() { return m_arrFloorIds; }

  // Appends to ids each text that is a floor id, a whole decimal number; the tree's nodes
  // carry them so, and any other text names no floor and is passed over.
  static void AppendFloorIds(const CStringArray& texts, CUIntArray& ids);

  CGJType_TreeCtrl m_treeFloors;
  CUIntArray m_arrFloorIds;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnSelectAll();
  void OnSelectNone();
  void OnBtnOK();
  void OnBtnCancel();

  DECLARE_MESSAGE_MAP()
};
