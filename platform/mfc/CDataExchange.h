// Data exchange between a dialog's members and its controls. Loading (members to controls)
// writes integers with %d / %u and reals with 15 significant digits. Saving refuses a text that
// is not entirely a number (blanks around it are allowed), shows the toolkit's message as a
// message box that asks nothing, and makes UpdateData answer FALSE. A control id the dialog
// does not have fails the run and makes UpdateData answer FALSE.
#pragma once
#include "mfc/CString.h"
#include "mfc/CWnd.h"

class CDataExchange {
 public:
  CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}
  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;
  int m_idLastControl = 0;
  BOOL m_bEditLastControl = FALSE;

  HWND PrepareCtrl(int id);
  HWND PrepareEditCtrl(int id);
  // Throws the refusal that UpdateData catches.
  [[noreturn]] void Fail();
};

void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, UINT& value);
void DDX_Text(CDataExchange* dx, int id, long& value);
void DDX_Text(CDataExchange* dx, int id, double& value);
void DDX_Text(CDataExchange* dx, int id, float& value);
void DDX_Check(CDataExchange* dx, int id, int& value);
// id is the first radio button of a group; value is the index of the checked one, -1 for none.
void DDX_Radio(CDataExchange* dx, int id, int& value);
// Attaches the control object to the dialog's control the first time.
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
// Loading selects the item of exactly that text; a drop-down box without one shows the text in
// its edit part. Saving reads the box's text.
void DDX_CBString(CDataExchange* dx, int id, CString& value);
void DDX_CBStringExact(CDataExchange* dx, int id, CString& value);
void DDX_LBIndex(CDataExchange* dx, int id, int& index);
void DDX_LBString(CDataExchange* dx, int id, CString& value);

// Range checks while saving; bounds included.
void DDV_MinMaxInt(CDataExchange* dx, int value, int minVal, int maxVal);
void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minVal, UINT maxVal);
void DDV_MinMaxLong(CDataExchange* dx, long value, long minVal, long maxVal);
void DDV_MinMaxDouble(CDataExchange* dx, const double& value, double minVal, double maxVal);
void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars);
