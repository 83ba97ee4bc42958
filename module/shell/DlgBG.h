// The elevation bar (template 201): elevation of beams drawn from outlines, axes and lines, and
// of ring beams along walls. It pushes nothing while a command runs; readers ask it.
#pragma once
#include "KxLogicKernel/KxDialogBase.h"
#include "mfc/CComboBox.h"
#include "mfc/CString.h"

// The rule of an elevation text, shared by the bars: "随属性" exactly gives -1 and 1; a text that
// kxcommon::IsNumeric accepts gives its _wtof value and 1; any other text gives 0 and leaves value.
int ParseBarElevation(const CString& text, double& value);

class CDlgBG : public CKxDialogBase {
  DECLARE_DYNAMIC(CDlgBG)
 public:
  explicit CDlgBG(CWnd* parent = nullptr);

  // 1 when the elevation text is exactly "随属性" (no blanks around it), else 0.
  int IsFollowProp() const;
  // "随属性" gives -1 and 1; a number (blanks around it allowed) its value and 1; any other text,
  // the empty one too, 0 with value untouched. Reads the text as last exchanged with the box:
  // the kernel base exchanges it on every edit and selection change of the box.
  int GetBG(double& value) const;

  CComboBox m_cbBG;
  CString m_strBG = L"随属性";

 protected:
  void DoDataExchange(CDataExchange* dx) override;
};
