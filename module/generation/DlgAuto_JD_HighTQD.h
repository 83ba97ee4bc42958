// The joint-zone settings dialog (template 211, "核心区设置"): which supports count, the least
// grade difference, the zone's top width and its slope (a projection width or an angle), and
// the range of beams. It starts from the value store and writes it back on OK only; its
// button "删除" ends it with 232 for the generator's delete mode.
#pragma once
#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"
#include "arx/ui/AcUiDialog.h"
#include "mfc/CComboBox.h"
#include "mfc/CString.h"
#include "resources/LiangResource.h"

class CDlgAuto_JD_HighTQD : public CAcUiDialog {
  DECLARE_DYNAMIC(CDlgAuto_JD_HighTQD)
 public:
  enum { IDD = IDD_DLG_AUTO_JD_HIGHTQD };
  static constexpr int kResultDelete = IDC_BTN_JD_DELETE;

  explicit CDlgAuto_JD_HighTQD(CWnd* parent = nullptr);
  ~CDlgAuto_JD_HighTQD() override;

  CString GetProjectWidth() const { return m_strProjectWidth; }
  CString GetTopWidth() const { return m_strTopWidth; }
  BOOL IsProjectMode() const;

  // The checks of the typed texts.
  static int CheckStrengthDiff(const CString& text);
  static int CheckAngle(const CString& text);
  static int CheckWidthExpr(const CString& text);
  // The text colour of a control as the dialog paints it: 255 (red) for an edit whose text
  // fails its check, else 0. Headless there is no painting; this is the colouring rule.
  COLORREF OnCtlColor(int id) const;

  BOOL m_bCheckTQ = 1;
  BOOL m_bCheckTZ = 1;
  double m_dAng = 45.0;
  CString m_strProjectWidth = L"h";
  CString m_strTopWidth = L"0.5h";
  int m_nSubTQD = 5;
  CComboBox m_cmbRange;
  int m_nRange = 0;
  AcArray<AcDbObjectId> m_arrLiang;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnProjectMode();
  void OnAngleMode();
  void OnPickRange();
  void OnDelete();
  void LoadSettings();
  void SaveSettings();

  DECLARE_MESSAGE_MAP()
};
