// The lintel rule dialog (template 212): the opening kinds, the lintel component and the zones
// of opening width B of one rule. Made fresh for each add or modify; it keeps nothing.
#pragma once
#include "arx/ui/AcUiDialog.h"
#include "generation/Condition.h"
#include "mfc/CComboBox.h"
#include "mfc/CListBox.h"

class CDlgAutoGL_Condition : public CAcUiDialog {
 public:
  static constexpr UINT IDD = 212;
  explicit CDlgAutoGL_Condition(CWnd* parent = nullptr);

  // Loads a rule to edit before DoModal: its component, zones and opening kinds.
  int SetCondition(const CCondition_AutoGL& rule);
  // Fills the rule from the dialog: 1, or 0 after the message of what is missing.
  int BuildCondition(CCondition_AutoGL& rule);

  void FillComponentCombo();
  void ShowCondition();

  CListBox m_listZones;
  CComboBox m_comboComponent;
  int m_bDoor = 1, m_bWindow = 1, m_bWallHole = 1, m_bBayWindow = 1, m_bNiche = 1;
  CString m_strMax, m_strMin;
  int m_nMinOp = 0, m_nMaxOp = 1;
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
