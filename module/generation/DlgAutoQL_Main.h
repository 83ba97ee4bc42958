// The automatic-ring-beam dialog (template 214): the range of walls, the ring-beam rules, the
// walls and beams picked and whether ring beams are made over openings too ("门窗洞上生成圈梁").
// Made once by the dialog manager, without its window, and kept with its rules until unload.
// Add, modify and delete change the rules at once, also when the dialog is then cancelled.
#pragma once
#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"
#include "arx/ui/AcUiDialog.h"
#include "generation/Condition.h"
#include "mfc/CComboBox.h"
#include "mfc/CListCtrl.h"

struct NMHDR;

class CDlgAutoQL_Main : public CAcUiDialog {
 public:
  static constexpr UINT IDD = 214;
  explicit CDlgAutoQL_Main(CWnd* parent = nullptr);
  ~CDlgAutoQL_Main() override = default;

  void RefillList();
  void GetConditions(CArray<CCondition_AutoQL, const CCondition_AutoQL&>& out) const { out.Copy(m_arrConditions); }
  void OnPickRange();

  AcDbObjectIdArray m_arrPickedIds;
  CArray<CCondition_AutoQL, const CCondition_AutoQL&> m_arrConditions;
  CComboBox m_comboRange;
  CListCtrl m_listConditions;
  int m_nRange = 0;
  BOOL m_bOverOpenings = FALSE;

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
