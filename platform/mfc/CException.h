// The toolkit's exceptions. They are thrown as pointers (`throw new ...`, caught as
// `catch (CException* e)`), and the catcher frees them with e->Delete().
#pragma once
#include "mfc/CObject.h"

class CException : public CObject {
  DECLARE_DYNAMIC(CException)
 public:
  explicit CException(BOOL autoDelete = TRUE) : m_bAutoDelete(autoDelete) {}
  // Copies the message into the buffer (truncated to its size); FALSE when there is none.
  virtual BOOL GetErrorMessage(LPTSTR buffer, UINT maxChars, PUINT helpContext = nullptr) const;
  // The message shown to a user as a message box with an OK button.
  virtual int ReportError(UINT type = 0x30, UINT messageId = 0) const;
  void Delete();

  BOOL m_bAutoDelete;

 protected:
  virtual const wchar_t* message() const { return L""; }
};

class CInvalidArgException : public CException {
  DECLARE_DYNAMIC(CInvalidArgException)
 protected:
  const wchar_t* message() const override { return L"Invalid argument."; }
};

class CResourceException : public CException {
  DECLARE_DYNAMIC(CResourceException)
 protected:
  const wchar_t* message() const override { return L"A required resource was unavailable."; }
};

class CMemoryException : public CException {
  DECLARE_DYNAMIC(CMemoryException)
 protected:
  const wchar_t* message() const override { return L"Out of memory."; }
};

class CNotSupportedException : public CException {
  DECLARE_DYNAMIC(CNotSupportedException)
 protected:
  const wchar_t* message() const override { return L"An unsupported operation was attempted."; }
};

// Thrown by data exchange when a value is refused; UpdateData catches it and answers FALSE.
class CUserException : public CException {
  DECLARE_DYNAMIC(CUserException)
};

[[noreturn]] void AfxThrowInvalidArgException();
[[noreturn]] void AfxThrowResourceException();
[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowNotSupportedException();
[[noreturn]] void AfxThrowUserException();
