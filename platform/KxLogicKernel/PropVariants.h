// The property bag that a component operation gives of an entity (CGjOp::GetVariant): named
// values, each a number, a text or a polyline ("centPly", an opening's centre outline;
// "Length", an opening's length along its wall).
#pragma once
#include <memory>
#include <string>
#include <utility>

#include <boost/container/small_vector.hpp>

#include "mfc/CString.h"

class AcDbPolyline;

class CPropVariant {
 public:
  enum Kind { kEmpty, kNumber, kText, kPolyline };
  CPropVariant() = default;
  explicit CPropVariant(double v) : kind_(kNumber), number_(v) {}
  explicit CPropVariant(const wchar_t* text) : kind_(kText), text_(text ? text : L"") {}
  // Keeps its own copy of the polyline.
  explicit CPropVariant(const AcDbPolyline& pl);
  // Takes the polyline over, without a copy (a null one makes an empty value).
  explicit CPropVariant(std::shared_ptr<AcDbPolyline> pl);

  Kind GetKind() const { return kind_; }
  // A number reads as itself, a text the _wtof way; anything else 0.
  double GetDouble() const;
  // A text as itself, a number as SimpleStr gives it; anything else "".
  CString GetString() const;
  // The polyline of a polyline value (owned by the value, shared by its copies), else null.
  const AcDbPolyline* GetPolyline() const { return poly_.get(); }

 private:
  Kind kind_ = kEmpty;
  double number_ = 0;
  std::wstring text_;
  std::shared_ptr<AcDbPolyline> poly_;
};

class CPropVariants {
 public:
  // Replaces a value of the same key; keys compare exactly.
  void SetValue(const wchar_t* key, const CPropVariant& value);
  void SetValue(const wchar_t* key, CPropVariant&& value);
  // 1 with the value; 0, out untouched, when the key is absent.
  int GetValue(const wchar_t* key, CPropVariant& out) const;
  int GetCount() const { return static_cast<int>(values_.size()); }
  void RemoveAll() { values_.clear(); }

 private:
  // A bag holds a few values: they stand in a short list, kept off the heap, searched in turn.
  using Entry = std::pair<std::wstring, CPropVariant>;
  Entry* find(const wchar_t* key);
  const Entry* find(const wchar_t* key) const;
  boost::container::small_vector<Entry, 4> values_;
};
