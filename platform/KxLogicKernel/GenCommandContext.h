// The context of a generic command: named values that the command leaves for the kernel (the
// component id of the picked entity, its width, ...). Each command object has one.
// A key holds one value; setting it again replaces the value. Numbers are kept as numbers and
// read back as text through kxcommon::SimpleStr; texts read back as numbers with _wtof rules.
#pragma once
#include <map>
#include <variant>

#include "mfc/CString.h"

// Keys of the context values.
namespace CMD_PARAM {
namespace Liang {
// The component id as decimal text.
constexpr const wchar_t* PARAM_COMID = L"PARAM_COMID";
// The width as a number.
constexpr const wchar_t* WIDTH = L"WIDTH";
}  // namespace Liang
}  // namespace CMD_PARAM

class CGenCommandContext {
 public:
  void SetValue(const CString& key, const CString& text);
  void SetValue(const CString& key, const wchar_t* text) { SetValue(key, CString(text)); }
  void SetValue(const CString& key, double number);
  void SetValue(const CString& key, int number) { SetValue(key, static_cast<double>(number)); }

  bool HasValue(const CString& key) const { return values_.count(key) != 0; }
  // True when the value was set as a number.
  bool IsNumber(const CString& key) const;
  // Empty text / 0.0 when the key has no value.
  CString GetText(const CString& key) const;
  double GetNumber(const CString& key) const;
  int Count() const { return static_cast<int>(values_.size()); }
  void Clear() { values_.clear(); }

 private:
  std::map<CString, std::variant<CString, double>> values_;
};
