// Parameter lists of the application: named texts in the order they were added, as the
// component services hand out a component's display or graph parameters.
#pragma once
#include <cwchar>
#include <vector>

#include "mfc/CString.h"

class CParm {
 public:
  CParm() = default;
  CParm(const CString& name, const CString& value) : name_(name), value_(value) {}
  const CString& GetParmName() const { return name_; }
  const CString& GetParmValue() const { return value_; }
  void SetParmValue(const CString& value) { value_ = value; }

 private:
  CString name_;
  CString value_;
};

class CParms {
 public:
  // Appends a parameter; a name given twice keeps one entry, the later value.
  void Add(const CString& name, const CString& value);
  // The parameter of that name (compared exactly), or null; valid until the list changes.
  CParm* GetParm(const CString& name);
  int GetCount() const { return static_cast<int>(parms_.size()); }
  // The value as a number (read the _wtof way: a text without a leading number gives 0); 0 for
  // a name the list does not hold.
  double GetValueAsDouble(const CString& name);
  // Checked form: 1 with the value when the name holds a decimal number (kxcommon::IsNumeric);
  // 0, value untouched, when the name is missing or its text is no number.
  int GetValueAsDouble(const CString& name, double& value) const;
  // The text shown for the list: one "name:value" a line, in list order, lines joined by "\n".
  // The mode is not read (every caller asks for 0).
  CString GetParmsInfo(int mode) const;

 private:
  std::vector<CParm> parms_;
};
