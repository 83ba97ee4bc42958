// The parameter list.
#include "KxBaseClass/Parms.h"

#include <cwchar>

#include "KxBaseClass/KxCommon.h"

void CParms::SetValue(const wchar_t* key, const wchar_t* value) {
  if (!key) return;
  values_[key] = value ? value : L"";
}

int CParms::GetValue(const wchar_t* key, CString& value) const {
  if (!key) return 0;
  auto it = values_.find(key);
  if (it == values_.end()) return 0;
  value = CString(it->second.c_str());
  return 1;
}

int CParms::GetValueAsDouble(const wchar_t* key, double& value) const {
  if (!key) return 0;
  auto it = values_.find(key);
  if (it == values_.end() || !kxcommon::IsNumeric(it->second.c_str())) return 0;
  value = std::wcstod(it->second.c_str(), nullptr);
  return 1;
}
