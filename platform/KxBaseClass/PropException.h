// The exception that a calculation-parameter builder throws to the kernel for a component it
// cannot describe. Thrown as a new heap object (`throw new CPropException(text)`), caught as a
// CException*, read through GetErrorMessage or GetText, and freed with Delete().
#pragma once
#include "mfc/CException.h"
#include "mfc/CString.h"

class CPropException : public CException {
  DECLARE_DYNAMIC(CPropException)
 public:
  explicit CPropException(const CString& text = CString(), int code = 0) : m_strText(text), m_nCode(code) {}
  const CString& GetText() const { return m_strText; }
  int GetCode() const { return m_nCode; }

  CString m_strText;
  int m_nCode;

 protected:
  const wchar_t* message() const override { return m_strText.GetString(); }
};
