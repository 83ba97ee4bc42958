// A span record: centre line and keyed texts.
#include "KxAcEntBase/KxAcLiangKua.h"

#include <algorithm>

#include "arx/db/Filer.h"

namespace {
// Turns a span record into JSON and back, and finds its texts by scanning an ordered list of key
// and text pairs from the front. Adding a text tries to replace it first, so a present key keeps
// its place and gets no second entry. Reading fills a local record and moves it to the caller once
// every member has passed its check.
nlohmann::json pointJson(const AcGePoint3d& p) { return {p.x, p.y, p.z}; }
bool pointFrom(const nlohmann::json& j, const char* key, AcGePoint3d& p, std::string& error) {
  auto it = j.find(key);
  // The size is tested before the elements are indexed, so [1, 2] ends in the error text and not
  // in an access past the array. p is written only after all three numbers pass.
  if (it == j.end() || !it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() ||
      !(*it)[2].is_number()) {
    error = std::string(key) + ": expected [x, y, z]";
    return false;
  }
  p = AcGePoint3d((*it)[0].get<double>(), (*it)[1].get<double>(), (*it)[2].get<double>());
  return true;
}
}  // namespace

void CKxAcLiangKua::SetBorder(const CGeBorder& border) {
  begin_ = border.GetPointBegin();
  end_ = border.GetPointEnd();
  bulge_ = border.GetBulge();
}

void CKxAcLiangKua::AddValue(const ACHAR* key, const CString& value) {
  if (!key) return;
  if (SetValue(key, value)) return;
  values_.emplace_back(key, value.GetString());
}

int CKxAcLiangKua::SetValue(const ACHAR* key, const CString& value) {
  if (!key) return 0;
  for (auto& kv : values_)
    if (kv.first == key) {
      kv.second = value.GetString();
      return 1;
    }
  return 0;
}

int CKxAcLiangKua::RemoveValue(const ACHAR* key) {
  if (!key) return 0;
  auto it = std::find_if(values_.begin(), values_.end(), [key](const auto& kv) { return kv.first == key; });
  if (it == values_.end()) return 0;
  values_.erase(it);
  return 1;
}

int CKxAcLiangKua::GetValue(const ACHAR* key, CString& value) const {
  if (!key) return 0;
  for (const auto& kv : values_)
    if (kv.first == key) {
      value = kv.second.c_str();
      return 1;
    }
  return 0;
}

nlohmann::json CKxAcLiangKua::ToJson() const {
  nlohmann::json values = nlohmann::json::array();
  // Pairs in an array keep the order of the keys; a nlohmann::json object would sort them by name.
  for (const auto& [k, v] : values_) values.push_back({AcDbDwgFiler::toUtf8(k), AcDbDwgFiler::toUtf8(v)});
  return {{"begin", pointJson(begin_)}, {"end", pointJson(end_)}, {"bulge", bulge_}, {"values", values}};
}

bool CKxAcLiangKua::FromJson(const nlohmann::json& j, CKxAcLiangKua& out, std::string& error) {
  if (!j.is_object()) {
    error = "expected an object with begin, end, bulge and values";
    return false;
  }
  CKxAcLiangKua kua;
  // The || stops at the first faulty point, so error names begin when both points are bad.
  if (!pointFrom(j, "begin", kua.begin_, error) || !pointFrom(j, "end", kua.end_, error)) return false;
  auto bulge = j.find("bulge");
  if (bulge == j.end() || !bulge->is_number()) {
    error = "bulge: expected a number";
    return false;
  }
  kua.bulge_ = bulge->get<double>();
  auto values = j.find("values");
  if (values == j.end() || !values->is_array()) {
    error = "values: expected an array of [key, text]";
    return false;
  }
  for (const auto& kv : *values) {
    if (!kv.is_array() || kv.size() != 2 || !kv[0].is_string() || !kv[1].is_string()) {
      error = "values: expected an array of [key, text]";
      return false;
    }
    kua.values_.emplace_back(AcDbDwgFiler::fromUtf8(kv[0].get<std::string>()), AcDbDwgFiler::fromUtf8(kv[1].get<std::string>()));
  }
  out = std::move(kua);
  return true;
}
