// The side haunch entity: its column and beams by handle, its height.
#include "KxAcEntBase/KxAcJieYe.h"

#include "KxAcEntData/KxOdPLine.h"
#include "arx/db/Filer.h"
#include "arx/gi/WorldDraw.h"
#include "arx/db/Resbuf.h"

// Extends the outlined dot entity with the handles of a column and beams, beam widths, a height
// and a set of plan lines. SetJiayeLines copies line objects into plain point lists, GetJiayeLines
// builds new objects from them, and worldDraw draws them over the base class's picture. Filing
// writes the lists straight into the filer's JSON fields, and reading checks each list before
// taking it over.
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
  // JSON strings hold UTF-8, so the wide handle text is converted first.
  for (int i = 0; i < liangs_.length(); ++i) beams.push_back(AcDbDwgFiler::toUtf8(handleText(liangs_[i])));
  filer->fields()["liangs"] = beams;
  nlohmann::json widths = nlohmann::json::array();
  for (int i = 0; i < widths_.length(); ++i) widths.push_back(widths_[i]);
  filer->fields()["liangWidths"] = widths;
  filer->writeDouble("height", height_);
  nlohmann::json lines = nlohmann::json::array();
  for (const auto& line : lines_) {
    nlohmann::json pts = nlohmann::json::array();
    // Each point becomes a two-number array, the shape that reading insists on.
    for (const AcGePoint2d& p : line) pts.push_back({p.x, p.y});
    lines.push_back(pts);
  }
  filer->fields()["lines"] = lines;
  return filer->filerStatus();
}

// The lists are parsed into local variables and assigned only after all of them have passed, so a
// malformed one leaves the haunch's present beams, widths and lines together. The base class's
// fields and the column handle are taken over before that point.
Acad::ErrorStatus CKxAcJieYe::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = CKxAcDotPolyEnt::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  std::wstring zhu;
  if (filer->readString("zhu", zhu)) zhu_ = AcDbHandle(zhu.c_str());
  const nlohmann::json& f = filer->fields();
  auto beams = f.find("liangs");
  // Unlike the lines further down, this field is required: its absence is an error, while an empty
  // array is valid.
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
    // Numbers written with a fraction part are refused too: 300 passes, 300.0 does not.
    if (!w.is_number_integer()) {
      filer->setError("liangWidths: expected an array of integers");
      return filer->filerStatus();
    }
    ws.append(w.get<int>());
  }
  // Drawings written before haunches kept their lines have none: the haunch loads without lines.
  std::vector<std::vector<AcGePoint2d>> ls;
  auto lines = f.find("lines");
  if (lines != f.end()) {
    bool good = lines->is_array();
    // If the field is not an array the loop runs over an empty one, and the error is raised after
    // it.
    for (const auto& line : good ? *lines : nlohmann::json::array()) {
      if (!line.is_array()) { good = false; break; }
      std::vector<AcGePoint2d> pts;
      for (const auto& p : line) {
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) { good = false; break; }
        pts.emplace_back(p[0].get<double>(), p[1].get<double>());
      }
      // The break above leaves only the point loop; this one stops the outer loop before a
      // half-read line is stored.
      if (!good) break;
      ls.push_back(std::move(pts));
    }
    if (!good) {
      filer->setError("lines: expected an array of lines of [x, y] points");
      return filer->filerStatus();
    }
  }
  liangs_ = liangs;
  widths_ = ws;
  lines_ = std::move(ls);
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
    lines_ = o->lines_;
  }
}

void CKxAcJieYe::SetJiayeLines(const CArray<KxOdPLine*>& lines) {
  // Without write access the call changes nothing and reports nothing to its caller.
  if (assertWriteEnabled() != Acad::eOk) return;
  lines_.clear();
  for (int i = 0; i < static_cast<int>(lines.GetSize()); ++i) {
    if (!lines[i]) continue;
    std::vector<AcGePoint2d> pts;
    // The vertices are copied and the passed objects are neither kept nor deleted, so they stay
    // with the caller.
    for (int k = 0; k < lines[i]->GetVertexCount(); ++k) pts.push_back(lines[i]->GetVertexAt(k));
    lines_.push_back(std::move(pts));
  }
}

void CKxAcJieYe::GetJiayeLines(CArray<KxOdPLine*>& out) const {
  for (const auto& line : lines_) {
    AcArray<AcGePoint2d> pts;
    for (const AcGePoint2d& p : line) pts.append(p);
    // Each object is newly allocated and no pointer to it is kept here, so the caller has to
    // delete it. The objects are added to whatever out already holds.
    out.Add(new KxOdPLine(pts));
  }
}

bool CKxAcJieYe::worldDraw(AcGiWorldDraw* wd) const {
  // The base class returns false for a null wd, so this test also guards the calls below.
  if (!CKxAcDotPolyEnt::worldDraw(wd)) return false;
  wd->setStyle("haunch-line");
  for (const auto& line : lines_) {
    std::vector<AcGePoint3d> pts;
    for (const AcGePoint2d& p : line) pts.emplace_back(p.x, p.y, 0);
    // A line of fewer than two points has no segment to draw; it is still stored and filed. False
    // leaves the polyline open.
    if (pts.size() >= 2) wd->polyline(pts.data(), static_cast<int>(pts.size()), false);
  }
  return true;
}
