// The application's progress window over a long operation: shown with its text while the
// operation runs, closed when it ends. Headless the showing and the closing are "progress"
// entries of the transcript; the window closes at the latest when the object goes.
#pragma once
#include "mfc/CString.h"

class CProgressInfo {
 public:
  explicit CProgressInfo(const wchar_t* text = L"") : text_(text ? text : L"") {}
  const CString& GetText() const { return text_; }
  void SetText(const wchar_t* text) { text_ = text ? text : L""; }

 private:
  CString text_;
};

class CProgressDlg_Control {
 public:
  CProgressDlg_Control() = default;
  ~CProgressDlg_Control() { Close(); }
  CProgressDlg_Control(const CProgressDlg_Control&) = delete;
  CProgressDlg_Control& operator=(const CProgressDlg_Control&) = delete;

  // Shows the window with the info's text (the caller keeps the info).
  void SetProgressInfo(CProgressInfo* info);
  void Close();
  bool IsShown() const { return shown_; }

 private:
  bool shown_ = false;
};
