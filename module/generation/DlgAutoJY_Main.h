// The automatic-haunch dialog (template 220): the range of columns, the haunch components
// allowed and the columns picked. Made once by the dialog manager, without its window, and kept
// until unload.
#pragma once
#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"
#include "arx/ui/AcUiDialog.h"
#include "arx/ui/AcUiPickButton.h"
#include "mfc/CComboBox.h"
#include "mfc/CListCtrl.h"

class CDlgAutoJY_Main : public CAcUiDialog {
 public:
  static constexpr UINT IDD = 220;
  explicit CDlgAutoJY_Main(CWnd* parent = nullptr);
  ~CDlgAutoJY_Main() override = default;

  CComboBox m_comboRange;
  CListCtrl m_listComponents;
  int m_nRange = 0;
  CAcUiPickButton m_btnPick;
  AcArray<int> m_arrJiaYeComIds;
  AcDbObjectIdArray m_arrPickedIds;
};
