// The guarded body, the fault hook and its guard points.
#include "KxBaseClass/GuardedCall.h"

#include <cstring>
#include <exception>
#include <string>

#include "mfc/CException.h"
#include "script/InputQueue.h"
#include "script/Text.h"

CKxFaultHook& CKxFaultHook::Instance() {
  static CKxFaultHook hook;
  return hook;
}

void CKxFaultHook::Arm(DWORD code, const std::wstring& text, int atPass) {
  armed_ = true;
  code_ = code;
  text_ = text;
  remaining_ = atPass < 1 ? 1 : atPass;
}

void CKxFaultHook::Pass(const char* file, int line, void* address) {
  ++passes_;
  if (!armed_ || --remaining_ > 0) return;
  armed_ = false;
  // The file's own name is enough to find the spot, and keeps transcripts free of build paths.
  const char* name = file ? file : "";
  if (const char* slash = std::strrchr(name, '/')) name = slash + 1;
  CKxFault fault;
  fault.code = code_;
  fault.address = address;
  fault.text = script::fromUtf8(name) + L":" + std::to_wstring(line) + L": " + text_;
  throw fault;
}

namespace {
// The script line "*fault*" arms the hook for the next guard point, as a test would.
const bool kFaultLineArms = [] {
  script::InputQueue::instance().setFaultHandler([](const script::Input&) { CKxFaultHook::Instance().Arm(); });
  return true;
}();
}  // namespace

__attribute__((noinline)) void KxGuardPoint(const char* file, int line) {
  CKxFaultHook::Instance().Pass(file, line, __builtin_return_address(0));
}

namespace {

// What the filter is told about the exception in flight; CException objects thrown by pointer
// are freed here only when the guard takes them.
EXCEPTION_RECORD describe(std::exception_ptr ex, CException*& owned) {
  EXCEPTION_RECORD r;
  r.ExceptionCode = KX_CPP_EXCEPTION_CODE;
  try {
    std::rethrow_exception(ex);
  } catch (const CKxFault& f) {
    r.ExceptionCode = f.code;
    r.ExceptionAddress = f.address;
    r.ExceptionText = f.text;
  } catch (CException* e) {
    owned = e;
    wchar_t buf[512] = {0};
    if (e && e->GetErrorMessage(buf, 512)) r.ExceptionText = buf;
    else r.ExceptionText = L"toolkit exception";
  } catch (const std::exception& e) {
    r.ExceptionText = script::fromUtf8(e.what());
  } catch (...) {
    r.ExceptionText = L"unknown exception";
  }
  return r;
}

}  // namespace

int KxGuardedCall(const std::function<void()>& body, const KxExceptFilter& filter) {
  std::exception_ptr ex;
  try {
    if (body) body();
    return 0;
  } catch (...) {
    ex = std::current_exception();
  }
  CException* owned = nullptr;
  EXCEPTION_RECORD record = describe(ex, owned);
  EXCEPTION_POINTERS pointers;
  pointers.ExceptionRecord = &record;
  int verdict = filter ? filter(&pointers) : EXCEPTION_CONTINUE_SEARCH;
  if (verdict == EXCEPTION_CONTINUE_SEARCH) std::rethrow_exception(ex);
  if (owned) owned->Delete();
  return EXCEPTION_EXECUTE_HANDLER;
}
