// Named values of a generic command.
#include "KxLogicKernel/GenCommandContext.h"

#include <cwchar>

#include "KxBaseClass/KxCommon.h"

// Stores each value in a map as either text or a double and converts when it is read, so both
// getters work whichever kind was set.
void CGenCommandContext::SetValue(const CString& key, const CString& text) { values_[key] = text; }
void CGenCommandContext::SetValue(const CString& key, double number) { values_[key] = number; }

bool CGenCommandContext::IsNumber(const CString& key) const {
  auto it = values_.find(key);
  return it != values_.end() && std::holds_alternative<double>(it->second);
}

CString CGenCommandContext::GetText(const CString& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return CString();
  if (const double* d = std::get_if<double>(&it->second)) return kxcommon::SimpleStr(*d, 6);
  return std::get<CString>(it->second);
}

double CGenCommandContext::GetNumber(const CString& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return 0.0;
  if (const double* d = std::get_if<double>(&it->second)) return *d;
  // wcstod reads the leading number only: "250mm" gives 250.0, and text that starts with no number
  // gives 0.0. A missing key gives 0.0 as well; HasValue tells the two apart.
  return std::wcstod(std::get<CString>(it->second).GetString(), nullptr);
}
