// The section dialog (template 204): picked beams with a rectangular section get a height and a
// width of their own, or their component's section again ("截面随属性"); Apply works any number
// of times, and "选择梁" picks other beams from inside the dialog.
#pragma once
#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"
#include "arx/ui/AcUiDialog.h"
#include "mfc/CString.h"

class CDlgBJM : public CAcUiDialog {
  DECLARE_DYNAMIC(CDlgBJM)
 public:
  explicit CDlgBJM(CWnd* parent = nullptr);
  ~CDlgBJM() override;

  // Replaces the beams to edit with a copy of the ids.
  void SetLiangs(const AcArray<AcDbObjectId>& ids);
  // 1 when the beam's component has a rectangular section; 0 when its component cannot be read.
  int IsRectLiang(AcDbObjectId beam);
  // The beams less those that are not rectangular become the dialog's; the first one's height
  // and width and their number are shown. Answers 1.
  int FillFromLiangs(const AcArray<AcDbObjectId>& beams);

  CString m_strHeight = L"650";
  CString m_strWidth = L"250";
  CString m_strLabel;
  AcArray<AcDbObjectId> m_liangs;
  int m_bFollowProp = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  afx_msg void OnSelectLiang();
  afx_msg void OnApply();
  afx_msg void OnCheckFollowProp();
  afx_msg void OnChangeHeight() {}
  afx_msg void OnChangeWidth() {}

  DECLARE_MESSAGE_MAP()
};
