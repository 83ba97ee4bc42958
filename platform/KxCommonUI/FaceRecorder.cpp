// The value store over the project's values.
#include "KxCommonUI/FaceRecorder.h"

#include "KxProjectDb/ProjectData.h"
#include "mfc/Crt.h"

// Reads and writes setting texts under the recorder's own section, going to the shared project
// store on each call, so recorders of the same section see each other's writes. A null key is
// treated as an empty one.
CString CFaceRecorder::GetValue(const wchar_t* key, const wchar_t* def, int maxLen) const {
  const std::wstring* v = CProjectData::Instance().value(section_.GetString(), key ? key : L"");
  if (!v) return CString(def ? def : L"");
  // A negative maxLen gives an empty text; cast directly, it would become a huge count and return
  // everything.
  return CString(v->substr(0, maxLen < 0 ? 0 : static_cast<size_t>(maxLen)).c_str());
}

BOOL CFaceRecorder::GetValueAsBOOL(const wchar_t* key, BOOL def) const {
  const std::wstring* v = CProjectData::Instance().value(section_.GetString(), key ? key : L"");
  if (!v) return def;
  // A text without leading digits, such as "true", converts to 0 and so reads as FALSE.
  return _wtoi(v->c_str()) != 0 ? TRUE : FALSE;
}

void CFaceRecorder::WriteValue(const wchar_t* key, const CString& text) {
  CProjectData::Instance().setValue(section_.GetString(), key ? key : L"", text.GetString());
}
