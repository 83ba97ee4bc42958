// The automatic-ring-beam dialog (template 214): the range of walls, the ring-beam rules, the
// walls picked and whether ring beams are made over openings too ("门窗洞上生成圈梁"). Made
// once by the dialog manager, without its window, and kept with its rules until unload.
#pragma once
#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"
#include "arx/ui/AcUiDialog.h"
#include "generation/Condition.h"
#include "mfc/CComboBox.h"
#include "mfc/CListCtrl.h"

class CDlgAutoQL_Main : public CAcUiDialog {
 public:
  static constexpr UINT IDD = 214;
  explicit CDlgAutoQL_Main(CWnd* parent = nullptr);
  ~CDlgAutoQL_Main() override = default;

  AcDbObjectIdArray m_arrPickedIds;
  CArray<CCondition_AutoQL, const CCondition_AutoQL&> m_arrConditions;
  CComboBox m_comboRange;
  CListCtrl m_listConditions;
  int m_nRange = 0;
  BOOL m_bOverOpenings = FALSE;
};
