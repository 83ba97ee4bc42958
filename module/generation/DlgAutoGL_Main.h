// The automatic-lintel dialog (template 210): the range of openings, the lintel rules and the
// openings picked. The dialog manager makes the object once, without its window, and keeps it
// with its rules until unload, so each run of the command starts from the rules of the last.
// Add, modify and delete change the rules at once, also when the dialog is then cancelled.
#pragma once
#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"
#include "arx/ui/AcUiDialog.h"
#include "generation/Condition.h"
#include "mfc/CComboBox.h"
#include "mfc/CListCtrl.h"

struct NMHDR;

class CDlgAutoGL_Main : public CAcUiDialog {
 public:
  static constexpr UINT IDD = 210;
  explicit CDlgAutoGL_Main(CWnd* parent = nullptr);
  ~CDlgAutoGL_Main() override = default;

  void FillList();
  // Binds each rule, by its component's name, to the first lintel component of the current
  // floor of that name whose vector id is "10611"; a rule without one is dropped.
  void RevalidateConditions();
  void GetSelectedRows(CArray<int, int>& rows) const;
  void GetConditions(CArray<CCondition_AutoGL, const CCondition_AutoGL&>& out) const { out.Copy(m_arrConditions); }
  void OnPickRange();

  CComboBox m_comboRange;
  CListCtrl m_listConditions;
  AcDbObjectIdArray m_arrPickedIds;
  CArray<CCondition_AutoGL, const CCondition_AutoGL&> m_arrConditions;
  // 0: the whole drawing; otherwise the picked openings.
  int m_nRange = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnAdd();
  void OnModify();
  void OnDelete();
  void OnDblClkList(NMHDR* header, LRESULT* result);
  void ShowRule(int row, bool insert);

  DECLARE_MESSAGE_MAP()
};
