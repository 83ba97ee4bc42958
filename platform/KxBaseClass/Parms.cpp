// Parameter lists.
#include "KxBaseClass/Parms.h"

#include "KxBaseClass/KxCommon.h"

// A repeated name keeps its first position: adding b=1, h=2, b=3 lists b:3 and then h:2.
void CParms::Add(const CString& name, const CString& value) {
  if (CParm* p = GetParm(name)) {
    p->SetParmValue(value);
    return;
  }
  parms_.emplace_back(name, value);
}

CParm* CParms::GetParm(const CString& name) {
  for (CParm& p : parms_)
    if (p.GetParmName() == name) return &p;
  return nullptr;
}

double CParms::GetValueAsDouble(const CString& name) {
  const CParm* p = GetParm(name);
  return p ? std::wcstod(static_cast<const wchar_t*>(p->GetParmValue()), nullptr) : 0.0;
}

int CParms::GetValueAsDouble(const CString& name, double& value) const {
  for (const CParm& p : parms_) {
    if (p.GetParmName() != name) continue;
    const wchar_t* text = p.GetParmValue();
    // The whole text is checked first because wcstod accepts a leading number: "12abc" is refused
    // here, while the one-argument form reads it as 12.
    if (!kxcommon::IsNumeric(text)) return 0;
    value = std::wcstod(text, nullptr);
    return 1;
  }
  return 0;
}

CString CParms::GetParmsInfo(int) const {
  CString text;
  for (size_t i = 0; i < parms_.size(); ++i) {
    if (i) text += L"\n";
    text += parms_[i].GetParmName() + L":" + parms_[i].GetParmValue();
  }
  return text;
}
