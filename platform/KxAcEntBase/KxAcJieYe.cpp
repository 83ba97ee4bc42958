// The side haunch entity: its column and beams by handle, its height.
#include "KxAcEntBase/KxAcJieYe.h"

#include "arx/db/Filer.h"
#include "arx/db/Resbuf.h"

ACRX_DEFINE_CREATABLE(CKxAcJieYe, CKxAcDotPolyEnt, L"KXACJIEYE")

CKxAcJieYe::CKxAcJieYe() = default;
CKxAcJieYe::~CKxAcJieYe() = default;

int CKxAcJieYe::GetFilterForJiaye(resbuf*& filter) {
  filter = acutBuildList(RTDXF0, L"KXACJIEYE", RTNONE);
  return filter ? 1 : 0;
}

namespace {
// Handles are filed as their texts, not as references: the haunch keeps a handle even when the
// object it named is gone, and a drawing must load with such a handle.
std::wstring handleText(AcDbHandle h) { return h.text(); }
}  // namespace

Acad::ErrorStatus CKxAcJieYe::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = CKxAcDotPolyEnt::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString("zhu", handleText(zhu_));
  nlohmann::json beams = nlohmann::json::array();
  for (int i = 0; i < liangs_.length(); ++i) beams.push_back(AcDbDwgFiler::toUtf8(handleText(liangs_[i])));
  filer->fields()["liangs"] = beams;
  nlohmann::json widths = nlohmann::json::array();
  for (int i = 0; i < widths_.length(); ++i) widths.push_back(widths_[i]);
  filer->fields()["liangWidths"] = widths;
  filer->writeDouble("height", height_);
  return filer->filerStatus();
}

Acad::ErrorStatus CKxAcJieYe::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = CKxAcDotPolyEnt::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  std::wstring zhu;
  if (filer->readString("zhu", zhu)) zhu_ = AcDbHandle(zhu.c_str());
  const nlohmann::json& f = filer->fields();
  auto beams = f.find("liangs");
  if (beams == f.end() || !beams->is_array()) {
    filer->setError("liangs: expected an array of handle texts");
    return filer->filerStatus();
  }
  AcArray<AcDbHandle> liangs;
  for (const auto& b : *beams) {
    if (!b.is_string()) {
      filer->setError("liangs: expected an array of handle texts");
      return filer->filerStatus();
    }
    liangs.append(AcDbHandle(b.get<std::string>().c_str()));
  }
  auto widths = f.find("liangWidths");
  if (widths == f.end() || !widths->is_array()) {
    filer->setError("liangWidths: expected an array of integers");
    return filer->filerStatus();
  }
  AcArray<int> ws;
  for (const auto& w : *widths) {
    if (!w.is_number_integer()) {
      filer->setError("liangWidths: expected an array of integers");
      return filer->filerStatus();
    }
    ws.append(w.get<int>());
  }
  liangs_ = liangs;
  widths_ = ws;
  filer->readDouble("height", height_);
  return filer->filerStatus();
}

void CKxAcJieYe::copyFieldsFrom(const AcDbObject& other) {
  CKxAcDotPolyEnt::copyFieldsFrom(other);
  if (const CKxAcJieYe* o = CKxAcJieYe::cast(&other)) {
    zhu_ = o->zhu_;
    liangs_ = o->liangs_;
    widths_ = o->widths_;
    height_ = o->height_;
  }
}
