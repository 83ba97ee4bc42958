// The border piece: arc data from the bulge, lengths, directions, reversal and extension.
#include "KxCadBase/GeBorder.h"

#include <cmath>
#include <utility>

#include "arx/ge/Bulge.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

AcGePoint2d plan(const AcGePoint3d& p) { return AcGePoint2d(p.x, p.y); }

// Unit vector of the chord in plan; zero for coincident ends.
AcGeVector3d chordDir(const AcGePoint3d& b, const AcGePoint3d& e) {
  AcGeVector3d d(e.x - b.x, e.y - b.y, 0);
  double len = d.length();
  return len > 0 ? AcGeVector3d(d.x / len, d.y / len, 0) : AcGeVector3d(0, 0, 0);
}

// Direction of travel at t in [0, 1]: the chord direction turned by the angle the arc has
// swept relative to its chord there (half the included angle at the ends, zero at the middle).
AcGeVector3d directionAt(const AcGePoint3d& b, const AcGePoint3d& e, double bulge, double t) {
  AcGeVector3d d = chordDir(b, e);
  double theta = 4 * std::atan(bulge);
  double turn = theta * (t - 0.5);
  double c = std::cos(turn), s = std::sin(turn);
  return AcGeVector3d(d.x * c - d.y * s, d.x * s + d.y * c, 0);
}

}  // namespace

CGeBorder::CGeBorder(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge, AcDbObjectId attach)
    : begin_(begin), end_(end), bulge_(bulge), attach_(attach) {}

bool CGeBorder::IsNull() const { return plan(begin_).isEqualTo(plan(end_)); }

void CGeBorder::Resign(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge) {
  begin_ = begin;
  end_ = end;
  bulge_ = bulge;
}

bool CGeBorder::IsArc() const { return std::fabs(bulge_) >= kStraightBulge && !IsNull(); }

double CGeBorder::GetLength() const {
  if (!IsArc()) return plan(begin_).distanceTo(plan(end_));
  return AcGeBulge::length(plan(begin_), plan(end_), bulge_);
}

AcGePoint3d CGeBorder::GetPointLCent() const {
  double z = (begin_.z + end_.z) / 2;
  if (!IsArc()) return AcGePoint3d((begin_.x + end_.x) / 2, (begin_.y + end_.y) / 2, z);
  AcGePoint2d m = AcGeBulge::midPoint(plan(begin_), plan(end_), bulge_);
  return AcGePoint3d(m.x, m.y, z);
}

AcGePoint3d CGeBorder::GetPointCenter() const {
  double z = (begin_.z + end_.z) / 2;
  if (!IsArc()) return AcGePoint3d((begin_.x + end_.x) / 2, (begin_.y + end_.y) / 2, z);
  AcGePoint2d c = AcGeBulge::centre(plan(begin_), plan(end_), bulge_);
  return AcGePoint3d(c.x, c.y, z);
}

double CGeBorder::GetRadius() const { return IsArc() ? AcGeBulge::radius(plan(begin_), plan(end_), bulge_) : 0; }

AcGeVector3d CGeBorder::GetVectorBegin() const { return directionAt(begin_, end_, IsArc() ? bulge_ : 0, 0); }
AcGeVector3d CGeBorder::GetVectorLCent() const { return directionAt(begin_, end_, IsArc() ? bulge_ : 0, 0.5); }
AcGeVector3d CGeBorder::GetVectorEnd() const { return directionAt(begin_, end_, IsArc() ? bulge_ : 0, 1); }

AcGeVector3d CGeBorder::GetLeftVector() const {
  AcGeVector3d d = GetVectorLCent();
  return AcGeVector3d(-d.y, d.x, 0);
}

void CGeBorder::Reverse() {
  std::swap(begin_, end_);
  bulge_ = -bulge_;
}

int CGeBorder::ExtendDist(double dist, int end) {
  if (IsNull()) return 0;
  if (dist == 0) return 1;
  if (dist < 0 && -dist >= GetLength()) return 0;
  if (!IsArc()) {
    AcGeVector3d d = chordDir(begin_, end_);
    if (end) end_ = end_ + d * dist;
    else begin_ = begin_ - d * dist;
    return 1;
  }
  double theta = 4 * std::atan(bulge_);
  double r = GetRadius();
  double delta = dist / r;  // the angle added to the sweep, in the arc's own sense
  double newTheta = theta + (theta > 0 ? delta : -delta);
  if (std::fabs(newTheta) >= 2 * kPi - 1e-9) return 0;
  AcGePoint3d c = GetPointCenter();
  // The end turns on with the sweep, the begin turns back against it.
  double rot = (theta > 0 ? delta : -delta) * (end ? 1 : -1);
  AcGePoint3d& p = end ? end_ : begin_;
  double a = std::atan2(p.y - c.y, p.x - c.x) + rot;
  p = AcGePoint3d(c.x + r * std::cos(a), c.y + r * std::sin(a), p.z);
  bulge_ = std::tan(newTheta / 4);
  return 1;
}
