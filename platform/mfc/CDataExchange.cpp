// Data exchange between dialog members and controls, with the toolkit's refusals.
#include "mfc/CDataExchange.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cwchar>
#include <cwctype>

#include "mfc/CException.h"
#include "mfc/MessageBox.h"
#include "mfc/WindowTable.h"
#include "script/InputQueue.h"

using mfc::WindowRecord;

namespace {

// Moves values between a dialog's variables and its control records, in the direction
// m_bSaveAndValidate gives. The functions find their control through PrepareCtrl, which leaves by
// exception when the id is missing, so records are used without a null test. Text that does not
// parse and values out of range go to refuse, which shows a message and throws. A variable is
// assigned only after its text has parsed, so a refusal leaves it alone, but variables exchanged
// earlier keep their new values. The DDV_ checks act only while saving and judge the value handed
// to them.
WindowRecord* control(CDataExchange* dx, int id) {
  HWND h = dx->PrepareCtrl(id);
  return mfc::findWindow(h);
}

// Never returns, so callers may use the parsed value right after it without an else branch.
[[noreturn]] void refuse(CDataExchange* dx, const CString& message) {
  AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
  dx->Fail();
}

// Works on a copy; the control keeps the text as typed.
CString trimmed(const WindowRecord* r) {
  CString t(r->text);
  t.Trim();
  return t;
}

// The whole (trimmed) text as an integer within [lo, hi].
bool parseInteger(const CString& t, long long lo, long long hi, long long& out) {
  if (t.IsEmpty()) return false;
  const std::wstring s = t.wstr();
  size_t i = 0;
  bool neg = false;
  if (s[i] == L'+' || s[i] == L'-') neg = s[i++] == L'-';
  // A sign with no digit after it is refused.
  if (i == s.size()) return false;
  long long v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < L'0' || s[i] > L'9') return false;
    v = v * 10 + (s[i] - L'0');
    if (v > hi - lo + 1) return false;  // far out of range already; stop before overflow
  }
  // The sign goes on before the exact test, because for an int 2147483648 is too large while
  // -2147483648 fits.
  if (neg) v = -v;
  if (v < lo || v > hi) return false;
  out = v;
  return true;
}

bool parseReal(const CString& t, double& out) {
  if (t.IsEmpty()) return false;
  const wchar_t* s = t.GetString();
  // Only decimal notation: hexadecimal, "inf" and "nan" are not numbers a user types.
  for (const wchar_t* p = s; *p; ++p)
    if (!std::wcschr(L"0123456789+-.eE", *p)) return false;
  wchar_t* end = nullptr;
  // wcstod sets errno on a range error but does not clear it on success, so an old ERANGE would
  // refuse a good number.
  errno = 0;
  const double v = std::wcstod(s, &end);
  // "-" converts nothing, "1.5e" stops at the e, and "1e999" overflows: each is refused.
  if (end == s || *end != 0 || errno == ERANGE || !std::isfinite(v)) return false;
  out = v;
  return true;
}

void loadText(CDataExchange* dx, int id, const CString& text) {
  WindowRecord* r = control(dx, id);
  mfc::objectFor(*r)->SetWindowText(text);
}

}  // namespace

HWND CDataExchange::PrepareCtrl(int id) {
  // Stored before the lookup, so the id is known even when the call throws.
  m_idLastControl = id;
  m_bEditLastControl = FALSE;
  WindowRecord* r = m_pDlgWnd ? mfc::findChild(m_pDlgWnd->m_hWnd, id) : nullptr;
  if (!r) {
    const WindowRecord* d = m_pDlgWnd ? mfc::findWindow(m_pDlgWnd->m_hWnd) : nullptr;
    std::string who = d && d->templateId ? "dialog " + std::to_string(d->templateId) : std::string("a window without a template");
    // The queue gets the failure of the run, then Fail throws, so r is not null at the return
    // below.
    script::InputQueue::instance().fail("data exchange of " + who + " names control " + std::to_string(id) +
                                        ", which it does not have");
    Fail();
  }
  return r->hwnd;
}

HWND CDataExchange::PrepareEditCtrl(int id) {
  HWND h = PrepareCtrl(id);
  // Set after PrepareCtrl, which resets it to FALSE.
  m_bEditLastControl = TRUE;
  return h;
}

void CDataExchange::Fail() { AfxThrowUserException(); }

void DDX_Text(CDataExchange* dx, int id, CString& value) {
  WindowRecord* r = control(dx, id);
  if (dx->m_bSaveAndValidate) value = CString(r->text);
  else mfc::objectFor(*r)->SetWindowText(value);
}

void DDX_Text(CDataExchange* dx, int id, int& value) {
  if (dx->m_bSaveAndValidate) {
    long long v = 0;
    if (!parseInteger(trimmed(control(dx, id)), INT_MIN, INT_MAX, v)) refuse(dx, L"Please enter an integer.");
    value = static_cast<int>(v);
  } else {
    CString t;
    t.Format(L"%d", value);
    loadText(dx, id, t);
  }
}

void DDX_Text(CDataExchange* dx, int id, long& value) {
  int v = static_cast<int>(value);
  // Saving accepts the range of int, however wide long is; a refusal leaves before the write-back
  // below.
  DDX_Text(dx, id, v);
  value = v;
}

void DDX_Text(CDataExchange* dx, int id, UINT& value) {
  if (dx->m_bSaveAndValidate) {
    long long v = 0;
    // The lower bound 0 refuses "-1" but accepts "0".
    if (!parseInteger(trimmed(control(dx, id)), 0, UINT_MAX, v)) refuse(dx, L"Please enter a positive integer.");
    value = static_cast<UINT>(v);
  } else {
    CString t;
    t.Format(L"%u", value);
    loadText(dx, id, t);
  }
}

void DDX_Text(CDataExchange* dx, int id, double& value) {
  if (dx->m_bSaveAndValidate) {
    double v = 0;
    if (!parseReal(trimmed(control(dx, id)), v)) refuse(dx, L"Please enter a number.");
    value = v;
  } else {
    CString t;
    // Fifteen digits hide binary noise: 0.1 + 0.2 shows as 0.3.
    t.Format(L"%.15g", value);
    loadText(dx, id, t);
  }
}

void DDX_Text(CDataExchange* dx, int id, float& value) {
  if (dx->m_bSaveAndValidate) {
    double v = 0;
    if (!parseReal(trimmed(control(dx, id)), v)) refuse(dx, L"Please enter a number.");
    value = static_cast<float>(v);
  } else {
    CString t;
    // At 15 digits a float 0.1 would show as 0.100000001490116; six give 0.1.
    t.Format(L"%.6g", value);
    loadText(dx, id, t);
  }
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
  WindowRecord* r = control(dx, id);
  if (dx->m_bSaveAndValidate) value = r->check;
  else mfc::setCheck(*r, value);
}

void DDX_Radio(CDataExchange* dx, int id, int& value) {
  WindowRecord* r = control(dx, id);
  const std::vector<WindowRecord*> group = mfc::radioGroup(*r);
  if (dx->m_bSaveAndValidate) {
    value = -1;
    for (size_t i = 0; i < group.size(); ++i)
      if (group[i]->check == BST_CHECKED) value = static_cast<int>(i);
  } else {
    // Each button of the group is written, so -1 or an index past the group leaves none checked.
    for (size_t i = 0; i < group.size(); ++i) group[i]->check = static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED;
  }
}

void DDX_Control(CDataExchange* dx, int id, CWnd& ctl) {
  // Once attached, later exchanges in either direction do nothing here.
  if (ctl.m_hWnd) return;
  HWND h = dx->PrepareCtrl(id);
  if (!ctl.SubclassWindow(h)) dx->Fail();
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
  WindowRecord* r = control(dx, id);
  if (dx->m_bSaveAndValidate) index = r->curSel;
  else mfc::selectItem(*r, index);
}

void DDX_CBStringExact(CDataExchange* dx, int id, CString& value) {
  WindowRecord* r = control(dx, id);
  if (dx->m_bSaveAndValidate) {
    value = CString(r->text);
    return;
  }
  const int i = mfc::findItemExact(*r, -1, value.wstr());
  // Without a matching item, a combo box with an edit part shows the text anyway; a drop list or
  // list box loses its selection.
  if (i != CB_ERR) mfc::selectItem(*r, i);
  else if (r->kind == mfc::ControlKind::ComboBox && r->comboStyle != mfc::ComboStyle::DropList) mfc::setText(*r, value.wstr());
  else mfc::selectItem(*r, -1);
}

void DDX_CBString(CDataExchange* dx, int id, CString& value) { DDX_CBStringExact(dx, id, value); }

void DDX_LBIndex(CDataExchange* dx, int id, int& index) { DDX_CBIndex(dx, id, index); }

void DDX_LBString(CDataExchange* dx, int id, CString& value) {
  WindowRecord* r = control(dx, id);
  if (dx->m_bSaveAndValidate) {
    // With nothing selected the value becomes an empty string.
    value = r->curSel >= 0 && r->curSel < static_cast<int>(r->items.size()) ? CString(r->items[static_cast<size_t>(r->curSel)].text) : CString();
  } else {
    // A failed search gives CB_ERR, which is -1 and so clears the selection.
    mfc::selectItem(*r, mfc::findItemExact(*r, -1, value.wstr()));
  }
}

void DDV_MinMaxInt(CDataExchange* dx, int value, int minVal, int maxVal) {
  if (!dx->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) return;
  CString m;
  m.Format(L"Please enter an integer between %d and %d.", minVal, maxVal);
  refuse(dx, m);
}

void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minVal, UINT maxVal) {
  if (!dx->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) return;
  CString m;
  m.Format(L"Please enter an integer between %u and %u.", minVal, maxVal);
  refuse(dx, m);
}

void DDV_MinMaxLong(CDataExchange* dx, long value, long minVal, long maxVal) {
  if (!dx->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) return;
  CString m;
  m.Format(L"Please enter an integer between %ld and %ld.", minVal, maxVal);
  refuse(dx, m);
}

void DDV_MinMaxDouble(CDataExchange* dx, const double& value, double minVal, double maxVal) {
  // Written as the accepted case, so a NaN, which fails both comparisons, is refused while saving.
  if (!dx->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) return;
  CString m;
  m.Format(L"Please enter a number between %g and %g.", minVal, maxVal);
  refuse(dx, m);
}

void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars) {
  // Blanks count, since the CString form of DDX_Text does not trim; a length equal to maxChars
  // passes.
  if (!dx->m_bSaveAndValidate || value.GetLength() <= maxChars) return;
  CString m;
  m.Format(L"Enter no more than %d characters.", maxChars);
  refuse(dx, m);
}
