// The joint zones of a beam: the bottom stretch of a zone and the marks of the interactive
// removal.
#include <algorithm>
#include <regex>
#include <string>

#include "KxAcEntBase/KxAcLiang.h"
#include "KxBaseClass/KxCommon.h"
#include "arx/gi/WorldDraw.h"

namespace {

// A zone length text for a beam of height h: "h" is the height, a number written before it
// multiplies it ("0.5h" as "0.5*h"); anything that does not evaluate counts as 0.
double lengthOf(const CString& text, double h) {
  static const std::wregex factor(L"([0-9.)])\\s*[hH]");
  static const std::wregex alone(L"[hH]");
  const std::wstring value = L"(" + std::wstring(kxcommon::CStr(h).GetString()) + L")";
  std::wstring expr = std::regex_replace(std::wstring(text.GetString()), factor, L"$1*h");
  expr = std::regex_replace(expr, alone, value);
  bool ok = false;
  const double v = kxcommon::Calc(CString(expr.c_str()), &ok);
  return ok ? v : 0.0;
}

}  // namespace

CGeBorder CKxAcLiang::GetBottomBorder(const CJD_HighTQD& zone) const {
  const CGeBorder centre = GetBorder();
  const AcGePoint3d m = centre.GetClosestPoint(zone.GetMarkPt(), 0);
  double len = lengthOf(zone.GetTopLength(), height_) + lengthOf(zone.GetBottomLength(), height_);
  if (!zone.IsSameDircWithLiang()) len = -len;
  AcGePoint3d far;
  double param = 0;
  centre.GetPtAtDist(m, len, far, param);
  // Beyond an end the stretch stops at it.
  if (param > 1) far = centre.GetPointEnd();
  if (param < 0) far = centre.GetPointBegin();
  CGeBorder b = centre;
  if (zone.IsSameDircWithLiang()) b.ResignInTrack(m, far);
  else b.ResignInTrack(far, m);
  return b;
}

Acad::ErrorStatus CKxAcLiang::AppendJD_HighTQDSelected(const AcArray<int>& indices) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  for (int i = 0; i < indices.length(); ++i)
    if (indices[i] >= 0 && indices[i] < static_cast<int>(jdZones_.size())) jdSelected_.push_back(indices[i]);
  std::sort(jdSelected_.begin(), jdSelected_.end());
  jdSelected_.erase(std::unique(jdSelected_.begin(), jdSelected_.end()), jdSelected_.end());
  return Acad::eOk;
}

Acad::ErrorStatus CKxAcLiang::ClearJD_HighTQDSelected() {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  jdSelected_.clear();
  return Acad::eOk;
}

int CKxAcLiang::RemoveJD_HighTQDSelected() {
  if (assertWriteEnabled() != Acad::eOk) return 0;
  const int n = static_cast<int>(jdSelected_.size());
  for (auto it = jdSelected_.rbegin(); it != jdSelected_.rend(); ++it) jdZones_.erase(jdZones_.begin() + *it);
  jdSelected_.clear();
  return n;
}

bool CKxAcLiang::worldDraw(AcGiWorldDraw* wd) const {
  if (!CKxAcOneLineEnt::worldDraw(wd)) return false;
  if (jdZones_.empty()) return true;
  wd->setStyle("beam-jdzone");
  const double left = GetLeftWidth(), right = GetLeftWidth() - GetWidth();
  for (const CJD_HighTQD& z : jdZones_) {
    const CGeBorder b = GetBottomBorder(z);
    if (b.IsNull()) continue;
    const AcGePoint3d pts[4] = {b.GetPtAtPerpDist(b.GetPointBegin(), left), b.GetPtAtPerpDist(b.GetPointEnd(), left),
                                b.GetPtAtPerpDist(b.GetPointEnd(), right), b.GetPtAtPerpDist(b.GetPointBegin(), right)};
    wd->polygon(pts, 4);
  }
  return true;
}
