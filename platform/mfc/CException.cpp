// The toolkit's exception classes and their throwers.
#include "mfc/CException.h"

#include <cwchar>

#include "mfc/MessageBox.h"

// Registers each exception class with its base and supplies the reporting, freeing and throwing
// they share. The throwers allocate with the default auto-delete flag, so the catcher's Delete
// frees the object.
IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CInvalidArgException, CException)
IMPLEMENT_DYNAMIC(CResourceException, CException)
IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CException)
IMPLEMENT_DYNAMIC(CUserException, CException)

BOOL CException::GetErrorMessage(LPTSTR buffer, UINT maxChars, PUINT helpContext) const {
  if (helpContext) *helpContext = 0;
  const wchar_t* text = message();
  if (!buffer || maxChars == 0) return FALSE;
  // One slot stays for the terminator, which wcsncpy omits when the text fills the count: with
  // maxChars 4, "Out of memory." becomes "Out".
  std::wcsncpy(buffer, text, maxChars - 1);
  buffer[maxChars - 1] = 0;
  // Truncated text still answers TRUE; CUserException inherits the empty message and answers
  // FALSE.
  return *text != 0;
}

int CException::ReportError(UINT type, UINT) const { return AfxMessageBox(message(), type); }

void CException::Delete() {
  if (m_bAutoDelete) delete this;
}

void AfxThrowInvalidArgException() { throw new CInvalidArgException; }
void AfxThrowResourceException() { throw new CResourceException; }
void AfxThrowMemoryException() { throw new CMemoryException; }
void AfxThrowNotSupportedException() { throw new CNotSupportedException; }
void AfxThrowUserException() { throw new CUserException; }
