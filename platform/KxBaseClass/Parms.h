// A parameter list: named values kept as texts, as the application's component services hand
// them out (graph parameters of a section form, display parameters). Keys compare exactly.
#pragma once
#include <map>
#include <string>

#include "mfc/CString.h"

class CParms {
 public:
  // Adds the value, or replaces the one kept under the key.
  void SetValue(const wchar_t* key, const wchar_t* value);
  // 1 with the text kept under the key, 0 (value untouched) when there is none.
  int GetValue(const wchar_t* key, CString& value) const;
  // 1 with the value when the key holds a decimal number (kxcommon::IsNumeric); 0, value
  // untouched, when the key is missing or its text is no number.
  int GetValueAsDouble(const wchar_t* key, double& value) const;
  int GetCount() const { return static_cast<int>(values_.size()); }
  void RemoveAll() { values_.clear(); }

 private:
  std::map<std::wstring, std::wstring> values_;
};
