// The ring-beam rule dialog (template 217): the wall kinds, the ring-beam component with its
// elevation and the zones of wall height H of one rule. Made fresh for each add or modify.
#pragma once
#include "arx/ui/AcUiDialog.h"
#include "generation/Condition.h"
#include "mfc/CComboBox.h"
#include "mfc/CListBox.h"

class CDlgAutoQL_Condition : public CAcUiDialog {
 public:
  static constexpr UINT IDD = 217;
  explicit CDlgAutoQL_Condition(CWnd* parent = nullptr);

  // Loads a rule to edit before DoModal; an elevation that is no number shows as "随属性".
  int SetCondition(const CCondition_AutoQL& rule);
  // Fills the rule from the dialog: 1, or 0 after the message of what is missing or wrong.
  int BuildCondition(CCondition_AutoQL& rule);

  void FillQLCombo();

  CListBox m_listZones;
  CComboBox m_comboComponent;
  int m_bBrickOuter = 1, m_bBrickInner = 1, m_bPartition = 1, m_bCurtain = 1;
  CString m_strMax, m_strMin;
  int m_nMinOp = 0, m_nMaxOp = 1;
  CString m_strElevation = L"随属性";
  CArray<CZone, const CZone&> m_arrZones;
  int m_nComponentId = 0;
  int m_bEditMode = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnProperties();
  void OnAddZone();
  void OnDeleteZone();

  DECLARE_MESSAGE_MAP()
};
