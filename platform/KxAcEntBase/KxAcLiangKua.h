// One span of a multi-span beam, held by its span entity: the span's centre line (begin, end,
// bulge) and its keyed texts, such as the section ("300*600") and the elevation of the span,
// one value per key, kept in the order the keys were added.
#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "KxCadBase/GeBorder.h"
#include "mfc/CString.h"

class CKxAcLiangKua {
 public:
  CKxAcLiangKua() = default;
  CKxAcLiangKua(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge = 0) : begin_(begin), end_(end), bulge_(bulge) {}

  AcGePoint3d GetBeginPoint() const { return begin_; }
  AcGePoint3d GetEndPoint() const { return end_; }
  double GetBulge() const { return bulge_; }
  // The span's centre line, attached to nothing.
  CGeBorder GetBorder() const { return CGeBorder(begin_, end_, bulge_); }
  void SetBorder(const CGeBorder& border);

  // Adds the key with its value; a key that is present takes the new value in its place.
  void AddValue(const ACHAR* key, const CString& value);
  // Replaces the value of a present key: 1, or 0 when the key is absent (nothing added).
  int SetValue(const ACHAR* key, const CString& value);
  // 1 when the key was present and is gone, else 0.
  int RemoveValue(const ACHAR* key);
  // 1 with the value when the key is present; else 0 and value is left as it was.
  int GetValue(const ACHAR* key, CString& value) const;
  const std::vector<std::pair<std::wstring, std::wstring>>& Values() const { return values_; }

  // {"begin": [x, y, z], "end": [x, y, z], "bulge": b, "values": [[key, text], ...]}.
  nlohmann::json ToJson() const;
  // False with a message naming the faulty member; out is then left as it was.
  static bool FromJson(const nlohmann::json& j, CKxAcLiangKua& out, std::string& error);

 private:
  AcGePoint3d begin_, end_;
  double bulge_ = 0;
  std::vector<std::pair<std::wstring, std::wstring>> values_;
};
