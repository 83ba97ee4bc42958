// The drawing bar (template 200): left width and top elevation of beams drawn continuously.
// While the continuous drawing jig runs, every edit of its two boxes goes at once, as text, to
// the jig's updater.
#pragma once
#include "KxLogicKernel/KxDialogBase.h"
#include "mfc/CComboBox.h"
#include "mfc/CString.h"

class CDlgDrawLX : public CKxDialogBase {
  DECLARE_DYNAMIC(CDlgDrawLX)
 public:
  explicit CDlgDrawLX(CWnd* parent = nullptr);

  // 1 when the top-elevation text is exactly "随属性" (no blanks around it), else 0.
  int IsDingBGFollowProp() const;
  // "随属性" gives -1 and 1; a number (blanks around it allowed) its value and 1; any other text,
  // the empty one too, 0 with value untouched. Reads the text as last exchanged with the box.
  int GetDingBG(double& value) const;
  // The left-width text without leading and trailing white space; never interpreted here.
  CString GetLeftDistText() const;

  CString m_strLabel = L"顶标高";
  CString m_strDingBG = L"随属性";
  CString m_strLeftDist = L"居中";
  CComboBox m_cbLeftDist;
  CComboBox m_cbDingBG;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

  afx_msg void OnEditChangeLeftDist();
  afx_msg void OnSelChangeLeftDist();
  afx_msg void OnThemeChangedLeftDist(NMHDR* header, LRESULT* result);
  afx_msg void OnEditChangeDingBG();
  afx_msg void OnSelChangeDingBG();
  afx_msg void OnThemeChangedDingBG(NMHDR* header, LRESULT* result);

  DECLARE_MESSAGE_MAP()
};
