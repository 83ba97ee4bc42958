// The property bag of component operations.
#include "KxLogicKernel/PropVariants.h"

#include "KxBaseClass/KxCommon.h"
#include "arx/db/Polyline.h"
#include "mfc/Crt.h"

// Implements a value tagged with its kind and the short keyed list that holds such values. Both
// SetValue forms end in the moving one, which overwrites an existing entry in place or appends a
// new one, so a key occurs at most once.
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

// kind_ is declared before poly_ and so is set first, while pl still holds its pointer; the other
// order would test a moved-from pointer.
CPropVariant::CPropVariant(std::shared_ptr<AcDbPolyline> pl) : kind_(pl ? kPolyline : kEmpty), poly_(std::move(pl)) {}

CPropVariants::Entry* CPropVariants::find(const wchar_t* key) {
  return const_cast<Entry*>(static_cast<const CPropVariants*>(this)->find(key));
}

const CPropVariants::Entry* CPropVariants::find(const wchar_t* key) const {
  // Matches the substitute SetValue stores for a null key, so both sides meet.
  if (!key) key = L"";
  for (const Entry& e : values_)
    if (e.first == key) return &e;
  return nullptr;
}

void CPropVariants::SetValue(const wchar_t* key, const CPropVariant& value) { SetValue(key, CPropVariant(value)); }

void CPropVariants::SetValue(const wchar_t* key, CPropVariant&& value) {
  if (Entry* e = find(key)) {
    e->second = std::move(value);
    return;
  }
  values_.emplace_back(key ? key : L"", std::move(value));
}

int CPropVariants::GetValue(const wchar_t* key, CPropVariant& out) const {
  const Entry* e = find(key);
  if (!e) return 0;
  out = e->second;
  return 1;
}
