// A joint zone of a beam and its JSON form.
#include "KxAcEntData/JD_HighTQD.h"

#include "arx/db/Filer.h"

nlohmann::json CJD_HighTQD::ToJson() const {
  return {{"hdl", AcDbDwgFiler::toUtf8(hdl_.text())},
          {"markPt", {markPt_.x, markPt_.y, markPt_.z}},
          {"same", same_ ? 1 : 0},
          {"top", AcDbDwgFiler::toUtf8(top_.GetString())},
          {"bottom", AcDbDwgFiler::toUtf8(bottom_.GetString())}};
}

bool CJD_HighTQD::FromJson(const nlohmann::json& j, CJD_HighTQD& out, std::string& error) {
  if (!j.is_object()) {
    error = "expected an object with hdl, markPt, same, top and bottom";
    return false;
  }
  auto hdl = j.find("hdl");
  if (hdl == j.end() || !hdl->is_string()) {
    error = "hdl: expected a handle text";
    return false;
  }
  const std::string hex = hdl->get<std::string>();
  AcDbHandle handle(hex.c_str());
  if (handle.isNull() && hex != "0") {
    error = "hdl: \"" + hex + "\" is not a hexadecimal handle";
    return false;
  }
  auto mark = j.find("markPt");
  if (mark == j.end() || !mark->is_array() || mark->size() != 3 || !(*mark)[0].is_number() || !(*mark)[1].is_number() ||
      !(*mark)[2].is_number()) {
    error = "markPt: expected [x, y, z]";
    return false;
  }
  auto same = j.find("same");
  if (same == j.end() || !same->is_number_integer()) {
    error = "same: expected 0 or 1";
    return false;
  }
  auto top = j.find("top"), bottom = j.find("bottom");
  if (top == j.end() || !top->is_string() || bottom == j.end() || !bottom->is_string()) {
    error = "top, bottom: expected length texts";
    return false;
  }
  CJD_HighTQD z;
  z.hdl_ = handle;
  z.markPt_ = AcGePoint3d((*mark)[0].get<double>(), (*mark)[1].get<double>(), (*mark)[2].get<double>());
  z.same_ = same->get<int>() != 0;
  z.top_ = CString(AcDbDwgFiler::fromUtf8(top->get<std::string>()).c_str());
  z.bottom_ = CString(AcDbDwgFiler::fromUtf8(bottom->get<std::string>()).c_str());
  out = z;
  return true;
}

bool CJD_HighTQD::operator==(const CJD_HighTQD& o) const {
  return hdl_ == o.hdl_ && markPt_.x == o.markPt_.x && markPt_.y == o.markPt_.y && markPt_.z == o.markPt_.z && same_ == o.same_ &&
         top_ == o.top_ && bottom_ == o.bottom_;
}
