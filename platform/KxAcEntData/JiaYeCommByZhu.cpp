// Haunch records of a beam at one column, and their JSON form.
#include "KxAcEntData/JiaYeCommByZhu.h"

#include "arx/db/Filer.h"

void CJiaYeCommByZhu::GetJiaYeCommAry(CArray<CJiaYeCommParm*>& out) const {
  for (const CJiaYeCommParm& p : parms_) out.Add(new CJiaYeCommParm(p));
}

nlohmann::json CJiaYeCommByZhu::ToJson() const {
  nlohmann::json parms = nlohmann::json::array();
  for (const CJiaYeCommParm& p : parms_)
    parms.push_back({p.GetJiaYeCommMark(), p.GetJiaYeCommSide(), p.GetJiaYeCommL(), p.GetJiaYeCommW(), p.GetJiaYeCommH()});
  return {{"zhu", AcDbDwgFiler::toUtf8(zhu_.text())},
          {"markPt", {markPt_.x, markPt_.y, markPt_.z}},
          {"parms", parms}};
}

bool CJiaYeCommByZhu::FromJson(const nlohmann::json& j, CJiaYeCommByZhu& out, std::string& error) {
  if (!j.is_object()) {
    error = "expected an object with zhu, markPt and parms";
    return false;
  }
  auto zhu = j.find("zhu");
  if (zhu == j.end() || !zhu->is_string()) {
    error = "zhu: expected a handle text";
    return false;
  }
  const std::string hex = zhu->get<std::string>();
  AcDbHandle handle(hex.c_str());
  if (handle.isNull() && hex != "0") {
    error = "zhu: \"" + hex + "\" is not a hexadecimal handle";
    return false;
  }
  auto mark = j.find("markPt");
  if (mark == j.end() || !mark->is_array() || mark->size() != 3 || !(*mark)[0].is_number() ||
      !(*mark)[1].is_number() || !(*mark)[2].is_number()) {
    error = "markPt: expected [x, y, z]";
    return false;
  }
  auto parms = j.find("parms");
  if (parms == j.end() || !parms->is_array()) {
    error = "parms: expected an array";
    return false;
  }
  CJiaYeCommByZhu rec(handle, AcGePoint3d((*mark)[0].get<double>(), (*mark)[1].get<double>(), (*mark)[2].get<double>()));
  for (const auto& p : *parms) {
    bool ok = p.is_array() && p.size() == 5;
    for (size_t i = 0; ok && i < 5; ++i) ok = p[i].is_number();
    if (!ok || !p[0].is_number_integer() || !p[1].is_number_integer()) {
      error = "parms: expected [mark, side, length, width, height] with integer mark and side";
      return false;
    }
    rec.AddJiaYeComm(CJiaYeCommParm(p[0].get<int>(), p[1].get<int>(), p[2].get<double>(), p[3].get<double>(), p[4].get<double>()));
  }
  out = std::move(rec);
  return true;
}

bool CJiaYeCommByZhu::operator==(const CJiaYeCommByZhu& o) const {
  return zhu_ == o.zhu_ && markPt_.x == o.markPt_.x && markPt_.y == o.markPt_.y && markPt_.z == o.markPt_.z &&
         parms_ == o.parms_;
}
