// The progress window, headless.
#include "KxLogicDataOpr/ProgressDlg.h"

#include "script/Transcript.h"

// Records showing and closing in the transcript; shown_ makes a second Close silent, so the
// destructor adds nothing after an explicit one.
void CProgressDlg_Control::SetProgressInfo(CProgressInfo* info) {
  script::Transcript::instance().record("progress", std::wstring(L"shown ") + (info ? info->GetText().GetString() : L""));
  shown_ = true;
}

void CProgressDlg_Control::Close() {
  if (!shown_) return;
  script::Transcript::instance().record("progress", L"closed");
  shown_ = false;
}
