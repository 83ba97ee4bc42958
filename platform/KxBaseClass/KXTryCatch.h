// The crash guard of the application's commands: the exception records that a guarded body
// hands to its filter, and the crash-guard singleton whose ExceptFun decides what becomes of an
// exception after saving the current drawing. The verdict is set by the host (default: handle).
#pragma once
#include <string>
#include <vector>

#include "mfc/WinDef.h"

// Filter verdicts.
#define EXCEPTION_EXECUTE_HANDLER 1
#define EXCEPTION_CONTINUE_SEARCH 0
#define EXCEPTION_CONTINUE_EXECUTION (-1)

// Exception codes a record may carry. A thrown C++ object arrives with KX_CPP_EXCEPTION_CODE.
#define EXCEPTION_ACCESS_VIOLATION 0xC0000005u
#define EXCEPTION_INT_DIVIDE_BY_ZERO 0xC0000094u
#define EXCEPTION_STACK_OVERFLOW 0xC00000FDu
#define KX_CPP_EXCEPTION_CODE 0xE06D7363u

// What happened where. ExceptionText is this system's addition: the fault's or the thrown
// object's message, so that the transcript can say what went wrong.
struct EXCEPTION_RECORD {
  DWORD ExceptionCode = 0;
  DWORD ExceptionFlags = 0;
  EXCEPTION_RECORD* ExceptionRecord = nullptr;
  void* ExceptionAddress = nullptr;
  std::wstring ExceptionText;
};

// The processor state is not kept: ContextRecord is always null.
struct CONTEXT {};

struct EXCEPTION_POINTERS {
  EXCEPTION_RECORD* ExceptionRecord = nullptr;
  CONTEXT* ContextRecord = nullptr;
};

class CKXTryCatch {
 public:
  static CKXTryCatch* Instance();

  // Calls save (when given; an exception thrown by it is swallowed and noted), records the
  // exception in the transcript as kind "exception" ("0x<code>: <text>"), keeps a copy of the
  // record, and answers the verdict the host set. A null pointer is recorded as an unknown
  // exception.
  int ExceptFun(EXCEPTION_POINTERS* pointers, void (*save)());

  // The host's setting: EXCEPTION_EXECUTE_HANDLER (default), EXCEPTION_CONTINUE_SEARCH or
  // EXCEPTION_CONTINUE_EXECUTION; any other value is refused (false, verdict unchanged).
  bool SetVerdict(int verdict);
  int GetVerdict() const { return verdict_; }

  // The exceptions decided so far, oldest first.
  const std::vector<EXCEPTION_RECORD>& Records() const { return records_; }
  // Forgets the records and goes back to the default verdict (the host's fresh start).
  void Reset();

 private:
  int verdict_ = EXCEPTION_EXECUTE_HANDLER;
  std::vector<EXCEPTION_RECORD> records_;
};
