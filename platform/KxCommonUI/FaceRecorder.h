// The application's value store: settings of dialogs kept between runs, as texts by section
// and key. Headless it is the value store of the loaded project (CProjectData::value), which
// lives as long as the run; nothing is written until a dialog writes a value.
#pragma once
#include "mfc/CString.h"
#include "mfc/WinDef.h"

class CFaceRecorder {
 public:
  // Section of the settings of the joint-zone dialog.
  static constexpr const wchar_t* KN_DialogAutoJD_HighTQD = L"DialogAutoJD_HighTQD";
  // Section of the settings of the rule-based ring-beam dialog.
  static constexpr const wchar_t* KN_DialogAutoQL = L"DialogAutoQL";

  explicit CFaceRecorder(const wchar_t* section) : section_(section ? section : L"") {}

  // The stored text cut to maxLen characters, or def when the key holds none.
  CString GetValue(const wchar_t* key, const wchar_t* def, int maxLen = 1000) const;
  // The stored text read as a whole number (_wtoi): nonzero is TRUE; def when the key holds none.
  BOOL GetValueAsBOOL(const wchar_t* key, BOOL def) const;
  void WriteValue(const wchar_t* key, const CString& text);

 private:
  CString section_;
};
