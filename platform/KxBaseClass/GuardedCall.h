// Structured exceptions do not exist here, so a guarded command body runs through KxGuardedCall:
// every C++ exception it lets out, and every fault raised through the fault hook, becomes an
// exception record that goes to the caller's filter, whose verdict decides what happens next.
//
// Faults: a test or the host arms the hook ("fault at the n-th guard point from now"); module
// code passes guard points with KX_GUARD_POINT(), and platform calls pass them too (every open
// through CKxAcDbOpenAction), so that a fault can be raised from inside a platform call.
//
// Choices made here:
// - The filter runs after the body's scope objects were destroyed (C++ unwinds before a catch
//   block runs), so the saver sees every guarded object closed.
// - Verdict 1 returns normally; verdict 0 rethrows the exception object to the caller;
//   verdict -1 cannot resume at the fault (it would fault again) and is treated as 1.
#pragma once
#include <functional>
#include <string>

#include "KxBaseClass/KXTryCatch.h"

// The object a raised fault throws. It derives from nothing, so only catch (...) and the guard
// take it, as only a catch-all takes a structured exception.
struct CKxFault {
  DWORD code = EXCEPTION_ACCESS_VIOLATION;
  void* address = nullptr;
  std::wstring text;
};

class CKxFaultHook {
 public:
  static CKxFaultHook& Instance();

  // Arms one fault at the atPass-th guard point passed from now (1: the next one; values
  // below 1 count as 1). Arming again replaces the armed fault.
  void Arm(DWORD code = EXCEPTION_ACCESS_VIOLATION, const std::wstring& text = L"access violation", int atPass = 1);
  void Disarm() { armed_ = false; }
  bool IsArmed() const { return armed_; }
  // Guard points passed since the process started (also while disarmed).
  long long PassCount() const { return passes_; }

  // A guard point: throws the armed fault when it is due (the hook disarms first). The fault's
  // text is "<file name>:<line>: <armed text>"; its address is the caller's return address.
  void Pass(const char* file, int line, void* address);

 private:
  bool armed_ = false;
  DWORD code_ = EXCEPTION_ACCESS_VIOLATION;
  std::wstring text_;
  int remaining_ = 0;
  long long passes_ = 0;
};

// A guard point in module or platform code.
void KxGuardPoint(const char* file, int line);
#define KX_GUARD_POINT() KxGuardPoint(__FILE__, __LINE__)

using KxExceptFilter = std::function<int(EXCEPTION_POINTERS*)>;

// Runs body under filter. Answers 0 when the body ran to its end, else the verdict applied
// (EXCEPTION_EXECUTE_HANDLER, also for a resume verdict); EXCEPTION_CONTINUE_SEARCH does not
// answer but rethrows. An empty filter counts as verdict 0. An exception thrown by the filter
// itself leaves the guard in place of the body's exception.
int KxGuardedCall(const std::function<void()>& body, const KxExceptFilter& filter);
