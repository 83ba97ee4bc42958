// The crash-guard singleton: save, record, answer the host's verdict.
#include "KxBaseClass/KXTryCatch.h"

#include <cwchar>

#include "script/Transcript.h"

CKXTryCatch* CKXTryCatch::Instance() {
  static CKXTryCatch guard;
  return &guard;
}

int CKXTryCatch::ExceptFun(EXCEPTION_POINTERS* pointers, void (*save)()) {
  EXCEPTION_RECORD record;
  if (pointers && pointers->ExceptionRecord) {
    record = *pointers->ExceptionRecord;
    record.ExceptionRecord = nullptr;  // the chain belongs to the raiser and dies with it
  } else {
    record.ExceptionText = L"unknown exception";
  }
  // The saver runs first, so that the drawing is safe whatever the verdict does next. A saver
  // that fails must not turn one crash into two.
  if (save) {
    try {
      save();
    } catch (...) {
      script::Transcript::instance().record("exception", L"the drawing could not be saved");
    }
  }
  wchar_t code[16];
  std::swprintf(code, 16, L"0x%08X", static_cast<unsigned>(record.ExceptionCode));
  script::Transcript::instance().record("exception", std::wstring(code) + L": " + record.ExceptionText);
  records_.push_back(record);
  return verdict_;
}

bool CKXTryCatch::SetVerdict(int verdict) {
  if (verdict != EXCEPTION_EXECUTE_HANDLER && verdict != EXCEPTION_CONTINUE_SEARCH && verdict != EXCEPTION_CONTINUE_EXECUTION)
    return false;
  verdict_ = verdict;
  return true;
}

void CKXTryCatch::Reset() {
  verdict_ = EXCEPTION_EXECUTE_HANDLER;
  records_.clear();
}
