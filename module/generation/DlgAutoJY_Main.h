// The automatic-haunch dialog (template 220): the range of columns, the haunch components
// allowed and the columns picked. Made once by the dialog manager, without its window, and kept
// until unload; every opening empties the component list and returns the range to the whole
// drawing. Adding, deleting and changing act on the object at once; the caller reads the
// results after IDOK.
#pragma once
#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"
#include "arx/ui/AcUiDialog.h"
#include "arx/ui/AcUiPickButton.h"
#include "mfc/CComboBox.h"
#include "mfc/CListCtrl.h"

class CDlgAutoJY_Main : public CAcUiDialog {
  DECLARE_DYNAMIC(CDlgAutoJY_Main)
 public:
  static constexpr UINT IDD = 220;
  explicit CDlgAutoJY_Main(CWnd* parent = nullptr);
  ~CDlgAutoJY_Main() override = default;

  // The form text of a haunch component by its vector id ("T1型加腋" ... "L型加腋"), "" for a
  // component of no haunch form.
  static CString HaunchFormText(int comId);
  // 0 the whole drawing, 1 the picked columns.
  int GetRangeIndex() const { return m_nRange; }
  // Copies the listed component ids (out is replaced); 1 when there is any.
  int GetHaunchIds(AcArray<int>& out) const;
  // The columns of the last pick.
  const AcDbObjectIdArray& GetPickedIds() const { return m_arrPickedIds; }
  // 1 when a listed component has the same form text as the given one.
  int HasSameForm(int comId) const;

  CComboBox m_comboRange;
  CListCtrl m_listComponents;
  int m_nRange = 0;
  CAcUiPickButton m_btnPick;
  AcArray<int> m_arrJiaYeComIds;
  AcDbObjectIdArray m_arrPickedIds;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnAdd();
  void OnDelete();
  void OnModify();
  void OnProperty();
  void OnPickRange();
  void OnRangeChanged();

 private:
  void RebuildList();

  DECLARE_MESSAGE_MAP()
};
