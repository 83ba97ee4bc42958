// The automatic-lintel dialog (template 210): the range of openings, the lintel rules and the
// openings picked. The dialog manager makes the object once, without its window, and keeps it
// with its rules until unload, so each run of the command starts from the rules of the last.
#pragma once
#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"
#include "arx/ui/AcUiDialog.h"
#include "generation/Condition.h"
#include "mfc/CComboBox.h"
#include "mfc/CListCtrl.h"

class CDlgAutoGL_Main : public CAcUiDialog {
 public:
  static constexpr UINT IDD = 210;
  explicit CDlgAutoGL_Main(CWnd* parent = nullptr);
  ~CDlgAutoGL_Main() override = default;

  CComboBox m_comboRange;
  CListCtrl m_listConditions;
  AcDbObjectIdArray m_arrPickedIds;
  CArray<CCondition_AutoGL, const CCondition_AutoGL&> m_arrConditions;
  // 0: the whole drawing; otherwise the picked openings.
  int m_nRange = 0;
};
