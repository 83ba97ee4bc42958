// The property bag of component operations.
#include "KxLogicKernel/PropVariants.h"

#include "KxBaseClass/KxCommon.h"
#include "arx/db/Polyline.h"
#include "mfc/Crt.h"

CPropVariant::CPropVariant(const AcDbPolyline& pl) : kind_(kPolyline), poly_(std::make_shared<AcDbPolyline>()) {
  poly_->copyFieldsFrom(pl);
}

double CPropVariant::GetDouble() const {
  if (kind_ == kNumber) return number_;
  if (kind_ == kText) return _wtof(text_.c_str());
  return 0;
}

CString CPropVariant::GetString() const {
  if (kind_ == kText) return CString(text_.c_str());
  if (kind_ == kNumber) return kxcommon::SimpleStr(number_);
  return CString();
}

void CPropVariants::SetValue(const wchar_t* key, const CPropVariant& value) { values_[key ? key : L""] = value; }

int CPropVariants::GetValue(const wchar_t* key, CPropVariant& out) const {
  auto it = values_.find(key ? key : L"");
  if (it == values_.end()) return 0;
  out = it->second;
  return 1;
}
