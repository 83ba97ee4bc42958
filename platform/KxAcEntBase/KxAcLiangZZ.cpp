// The span entity: spans, supports, the split at a point, outline and filing.
#include "KxAcEntBase/KxAcLiangZZ.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntBase/PlanGeom.h"
#include "KxDataSet/NDataModelDataSet.h"
#include "KxBaseClass/KxCommon.h"
#include "arx/db/Filer.h"
#include "arx/ge/Matrix3d.h"
#include "arx/gi/WorldDraw.h"

// Keeps the spans of a beam as one ordered list and derives supports, outlines, extents, drawing
// and data set rows from it. The split finds the span under a point by projection, then deals the
// list out to two copies, cutting the span itself when the point is not at a support. Arcs travel
// as bulges throughout, so cutting and mirroring work on the bulge. The cantilever kind belongs to
// the whole group and is mapped to the first and last row when a data set is made.
ACRX_DEFINE_CREATABLE(CKxAcLiangZZ, CKxAcEntity, L"KXACLIANGZZ")

namespace {

constexpr double kTwoPi = 6.28318530717958647692;

// The parameter t in [0, 1] of the point of the span nearest to p (by angle on an arc), and
// the plan distance to it.
double projectOnSpan(const CKxAcLiangKua& s, const AcGePoint3d& p, double& t) {
  const AcGePoint3d b = s.GetBeginPoint(), e = s.GetEndPoint();
  kxplan::Arc arc;
  if (kxplan::arcFromBulge(b, e, s.GetBulge(), arc)) {
    double a = std::atan2(p.y - arc.centre.y, p.x - arc.centre.x);
    // The angle is measured from the begin in the direction of travel, so one range test serves
    // both senses. On a clockwise arc starting at 0, a point at -pi/4 gives rel = pi/4.
    double rel = arc.sweep > 0 ? a - arc.startAngle : arc.startAngle - a;
    rel = std::fmod(rel, kTwoPi);
    // fmod keeps the sign of its first argument, so a negative remainder is lifted into [0, 2 pi).
    if (rel < 0) rel += kTwoPi;
    const double sweep = std::fabs(arc.sweep);
    // Off the arc, the gap past the end is compared with the gap before the begin. With a sweep of
    // pi/2, rel = pi leaves pi/2 against pi and gives t = 1; rel = 7 pi/4 leaves 5 pi/4 against
    // pi/4 and gives t = 0.
    if (rel <= sweep) t = rel / sweep;
    else t = (rel - sweep < kTwoPi - rel) ? 1 : 0;  // beyond the arc: the nearer end
  } else {
    const double dx = e.x - b.x, dy = e.y - b.y, len2 = dx * dx + dy * dy;
    // A span of no length would divide by zero, so it takes t = 0, its begin.
    t = len2 > 0 ? ((p.x - b.x) * dx + (p.y - b.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
  }
  AcGePoint3d q = kxplan::pointAt(b, e, s.GetBulge(), t);
  return std::hypot(p.x - q.x, p.y - q.y);
}

// The piece of the span from parameter t0 to t1 (by angle on an arc), with the span's texts.
CKxAcLiangKua subSpan(const CKxAcLiangKua& s, double t0, double t1) {
  const AcGePoint3d b = s.GetBeginPoint(), e = s.GetEndPoint();
  // The copy brings the keyed texts along; SetBorder then replaces the geometry alone.
  CKxAcLiangKua piece = s;
  // A bulge is the tangent of a quarter of the included angle. A half circle (bulge 1) has theta =
  // pi, so its half from 0 to 0.5 gets tan(pi/8), about 0.414, a quarter circle. A straight span
  // stays at 0.
  const double theta = 4 * std::atan(s.GetBulge());
  piece.SetBorder(CGeBorder(kxplan::pointAt(b, e, s.GetBulge(), t0), kxplan::pointAt(b, e, s.GetBulge(), t1),
                            std::tan(theta * (t1 - t0) / 4)));
  return piece;
}

}  // namespace

CKxAcLiangZZ::CKxAcLiangZZ() { setLayer(kLayerName); }
CKxAcLiangZZ::~CKxAcLiangZZ() = default;

bool CKxAcLiangZZ::AcceptsComType(int type) const {
  return CKxAcLiang::IsPlainLiangType(type) || type == 105 || type == 106 || type == 111 || type == 112;
}

// The pointer leads into the vector's storage, so adding or removing spans, or reading or copying
// fields into this entity, can leave it dangling.
CKxAcLiangKua* CKxAcLiangZZ::GetKua(int i) {
  return i >= 0 && i < GetKuaCount() ? &spans_[static_cast<size_t>(i)] : nullptr;
}

const CKxAcLiangKua* CKxAcLiangZZ::GetKua(int i) const {
  return i >= 0 && i < GetKuaCount() ? &spans_[static_cast<size_t>(i)] : nullptr;
}

void CKxAcLiangZZ::GetZZPoint(AcArray<AcGePoint3d>& out) const {
  out.removeAll();
  if (spans_.empty()) return;
  out.append(spans_.front().GetBeginPoint());
  // Only the end of each span is taken, which relies on the next span beginning there; a gap
  // between two spans would not show in the result.
  for (const CKxAcLiangKua& s : spans_) out.append(s.GetEndPoint());
}

int CKxAcLiangZZ::BreakKuaInfo(const AcGePoint3d& pt, CKxAcLiangZZ*& first, CKxAcLiangZZ*& rest, int& shared) const {
  const int n = GetKuaCount();
  int span = -1;
  double t = 0;
  for (int i = 0; i < n; ++i) {
    double ti = 0;
    // The first span within the tolerance wins. At an inner support both neighbours match, and the
    // earlier one is taken with t at or near 1.
    if (projectOnSpan(spans_[static_cast<size_t>(i)], pt, ti) <= kOnSpanTol) {
      span = i;
      t = ti;
      break;
    }
  }
  if (span < 0) return 0;
  const CKxAcLiangKua& s = spans_[static_cast<size_t>(span)];
  const double len = kxplan::segmentLength(s.GetBeginPoint(), s.GetEndPoint(), s.GetBulge());
  // A point within the tolerance of a span end is that support.
  int support = -1;
  // t times the length turns the parameter into a distance along the span, comparable with the
  // tolerance. On span 0 with length 6000, a point 0.4 before its end gives (1 - t) * len = 0.4,
  // so support becomes 1. A value of -1 means the point is inside the span.
  if (t * len <= kOnSpanTol) support = span;
  else if ((1 - t) * len <= kOnSpanTol) support = span + 1;
  // A cut at an outer support would leave one part without spans.
  if (support == 0 || support == n) return 0;

  // The unique_ptr owners free both copies if a later step throws; first and rest are set at the
  // very end, so a return of 0 leaves them untouched.
  auto a = std::make_unique<CKxAcLiangZZ>();
  auto b = std::make_unique<CKxAcLiangZZ>();
  a->copyFieldsFrom(*this);
  b->copyFieldsFrom(*this);
  a->spans_.clear();
  b->spans_.clear();
  if (support > 0) {
    a->spans_.assign(spans_.begin(), spans_.begin() + support);
    b->spans_.assign(spans_.begin() + support, spans_.end());
    shared = 0;
  } else {
    // Whole spans before the cut go to a, those after it to b, and each gets one half of the cut
    // span. Three spans cut in the middle one give two and two, one more in total than before,
    // which shared = 1 reports.
    a->spans_.assign(spans_.begin(), spans_.begin() + span);
    a->spans_.push_back(subSpan(s, 0, t));
    b->spans_.push_back(subSpan(s, t, 1));
    b->spans_.insert(b->spans_.end(), spans_.begin() + span + 1, spans_.end());
    shared = 1;
  }
  // The new ends at the cut are supports, not cantilevers, so a kind of 3 becomes 1 in the first
  // part and 2 in the rest.
  a->xtlx_ = xtlx_ & 1;
  b->xtlx_ = xtlx_ & 2;
  first = a.release();
  rest = b.release();
  return 1;
}

NDataModelDataSet* CKxAcLiangZZ::CreateDataSetFromExData() const {
  if (spans_.empty()) return nullptr;
  auto set = std::make_unique<NDataModelDataSet>();
  for (const CKxAcLiangKua& s : spans_) {
    const int row = set->InsertRow();
    for (const auto& [key, value] : s.Values()) set->SetAsString(row, key.c_str(), CString(value.c_str()));
  }
  // The sides are set after the loop because the last row is known only when all rows exist.
  RefreshXTSide(set.get(), xtlx_);
  return set.release();
}

NDataModelDataSet* CKxAcLiangZZ::GetSubExData(const NDataModelDataSet* set, int firstRow, int lastRow) {
  if (!set || firstRow < 0 || lastRow < firstRow || lastRow >= set->GetRowCount()) return nullptr;
  auto sub = std::make_unique<NDataModelDataSet>();
  // Positions count from 0 here while GetRow counts from 1, hence r + 1. The cantilever sides are
  // not worked out anew for the shorter set.
  for (int r = firstRow; r <= lastRow; ++r) sub->AppendRow(*set->GetRow(r + 1));
  return sub.release();
}

void CKxAcLiangZZ::RefreshXTSide(NDataModelDataSet* set, int xtType) {
  if (!set) return;
  const int n = set->GetRowCount();
  for (int row = 1; row <= n; ++row) {
    int side = 0;
    // Two separate tests, not if and else, let a single row take both bits. With xtType 3, three
    // rows get 1, 0 and 2, and one row gets 3.
    if (row == 1) side |= xtType & 1;
    if (row == n) side |= xtType & 2;
    set->SetAsString(row, kXTField, kxcommon::CStr(side));
  }
}

std::vector<std::vector<AcGePoint3d>> CKxAcLiangZZ::GetOutlines() const {
  std::vector<std::vector<AcGePoint3d>> out;
  for (const CKxAcLiangKua& s : spans_)
    out.push_back(kxplan::bandOutline(s.GetBeginPoint(), s.GetEndPoint(), s.GetBulge(), width_ / 2, width_ / 2));
  return out;
}

Acad::ErrorStatus CKxAcLiangZZ::getGeomExtents(AcDbExtents& extents) const {
  AcDbExtents ext;
  for (const CKxAcLiangKua& s : spans_)
    ext.addExt(kxplan::bandExtents(s.GetBeginPoint(), s.GetEndPoint(), s.GetBulge(), width_ / 2, width_ / 2));
  // Without spans the caller's extents stay as they were.
  if (ext.isEmpty()) return Acad::eInvalidExtents;
  extents = ext;
  return Acad::eOk;
}

bool CKxAcLiangZZ::worldDraw(AcGiWorldDraw* wd) const {
  if (!wd) return false;
  wd->setStyle(DrawStyle());
  for (const CKxAcLiangKua& s : spans_) {
    const int chords = kxplan::chordCount(s.GetBeginPoint(), s.GetEndPoint(), s.GetBulge());
    std::vector<AcGePoint3d> pts;
    // The loop includes k = chords so that the line reaches the span end: 4 chords give 5 points
    // at t = 0, 0.25, 0.5, 0.75 and 1.
    for (int k = 0; k <= chords; ++k)
      pts.push_back(kxplan::pointAt(s.GetBeginPoint(), s.GetEndPoint(), s.GetBulge(), static_cast<double>(k) / chords));
    wd->polyline(pts.data(), static_cast<int>(pts.size()), false);
  }
  // A text position at the origin counts as not set, and no text is drawn.
  if (GetTextPos() != AcGePoint3d::kOrigin) {
    std::wstring text = GetName();
    if (!GetJZBZ().empty()) text += (text.empty() ? L"" : L" ") + GetJZBZ();
    if (!text.empty()) {
      wd->setStyle("text");
      wd->text(GetTextPos(), kTextHeight, 0, text);
    }
  }
  return true;
}

Acad::ErrorStatus CKxAcLiangZZ::transformBy(const AcGeMatrix3d& m) {
  AcGeVector3d x(1, 0, 0), y(0, 1, 0);
  x.transformBy(m);
  y.transformBy(m);
  // The determinant of the transformed axes is the plan area factor, negative for a mirroring. Its
  // root scales lengths: doubling gives det = 4 and scale = 2.
  const double det = x.x * y.y - x.y * y.x;
  const double scale = std::sqrt(std::fabs(det));
  for (CKxAcLiangKua& s : spans_) {
    AcGePoint3d b = s.GetBeginPoint(), e = s.GetEndPoint();
    b.transformBy(m);
    e.transformBy(m);
    // A mirroring turns counter-clockwise arcs clockwise.
    s.SetBorder(CGeBorder(b, e, det < 0 ? -s.GetBulge() : s.GetBulge()));
  }
  width_ *= scale;
  // An unset position must stay at the origin; moving it would make the text appear.
  if (GetTextPos() != AcGePoint3d::kOrigin) {
    AcGePoint3d p = GetTextPos();
    SetTextPos(p.transformBy(m));
  }
  return Acad::eOk;
}

Acad::ErrorStatus CKxAcLiangZZ::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = CKxAcEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeDouble("kuaWidth", width_);
  filer->writeInt("xtlx", xtlx_);
  nlohmann::json spans = nlohmann::json::array();
  for (const CKxAcLiangKua& s : spans_) spans.push_back(s.ToJson());
  filer->fields()["spans"] = spans;
  return filer->filerStatus();
}

Acad::ErrorStatus CKxAcLiangZZ::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = CKxAcEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  filer->readDouble("kuaWidth", width_);
  filer->readInt("xtlx", xtlx_);
  const nlohmann::json& fields = filer->fields();
  auto it = fields.find("spans");
  if (it == fields.end() || !it->is_array()) {
    filer->setError("spans: expected an array of spans");
    return filer->filerStatus();
  }
  // Spans are gathered aside, so a faulty one leaves spans_ unchanged, though width_ and xtlx_
  // have been read by then. The message carries the index, as in "spans[2]: bulge: expected a
  // number".
  std::vector<CKxAcLiangKua> spans;
  for (size_t i = 0; i < it->size(); ++i) {
    CKxAcLiangKua s;
    std::string error;
    if (!CKxAcLiangKua::FromJson((*it)[i], s, error)) {
      filer->setError("spans[" + std::to_string(i) + "]: " + error);
      return filer->filerStatus();
    }
    spans.push_back(std::move(s));
  }
  spans_ = std::move(spans);
  return filer->filerStatus();
}

void CKxAcLiangZZ::copyFieldsFrom(const AcDbObject& other) {
  CKxAcEntity::copyFieldsFrom(other);
  // The cast gives null for an object of another class, and then just the base fields are copied.
  if (const CKxAcLiangZZ* o = CKxAcLiangZZ::cast(&other)) {
    spans_ = o->spans_;
    width_ = o->width_;
    xtlx_ = o->xtlx_;
  }
}
