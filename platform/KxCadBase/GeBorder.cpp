// The border piece: arc data from the bulge, lengths, directions, reversal and extension.
#include "KxCadBase/GeBorder.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "arx/AcArray.h"
#include "arx/db/Polyline.h"
#include "arx/ge/Bulge.h"
#include "arx/ge/CircArc2d.h"
#include "arx/ge/Intersect2d.h"
#include "arx/ge/LineSeg2d.h"
#include "mfc/CArray.h"

namespace {

// Works out the geometry of a line or arc piece from its two ends and bulge, with no arc data
// stored, so a changed end or bulge takes effect at once. Two helpers carry most of it:
// directionAt turns a parameter into a direction, and paramOf turns a point into a parameter on
// the extended line or circle, which GetPointAtParam turns back into a point. Closest points,
// offsets, trimming and splitting are built on that round trip. Crossings go through crossPieces,
// which hands segments and arcs to the AcGe intersection routines.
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
  // The bulge is tan(theta / 4), so a half circle has bulge 1 and theta = pi: the turn is -90
  // degrees at t = 0 and +90 at t = 1. From (0, 0) to (2, 0) the counter-clockwise half circle
  // thus sets off towards (0, -1).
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

// A null border is never an arc, whatever its bulge, which keeps the centre, radius and angle
// arithmetic away from coincident ends.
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

int CGeBorder::IsSameDirc(const CGeBorder& other) const {
  if (IsNull() || other.IsNull()) return 0;
  // Both vectors have length 1, so this is the cosine of the angle between them; comparing with
  // kOnTol instead of 0 keeps rounding at a right angle from counting as the same way.
  return GetVectorLCent().dotProduct(other.GetVectorLCent()) > kOnTol ? 1 : 0;
}

int CGeBorder::ExtendDist(double dist, int end) {
  if (IsNull()) return 0;
  if (dist == 0) return 1;
  // Shortening by exactly the full length is refused too, since it would leave a null border.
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
  // A counter-clockwise quarter circle of radius 10 lengthened by 5 pi has delta = pi / 2, so the
  // sweep grows from pi / 2 to pi and the bulge from about 0.414 to 1. A clockwise arc has a
  // negative theta and subtracts delta, so a positive dist widens either kind.
  double newTheta = theta + (theta > 0 ? delta : -delta);
  if (std::fabs(newTheta) >= 2 * kPi - 1e-9) return 0;
  // Centre and radius follow from the ends and the bulge, so both are taken before an end moves;
  // read afterwards they would describe another circle.
  AcGePoint3d c = GetPointCenter();
  // The end turns on with the sweep, the begin turns back against it.
  double rot = (theta > 0 ? delta : -delta) * (end ? 1 : -1);
  AcGePoint3d& p = end ? end_ : begin_;
  double a = std::atan2(p.y - c.y, p.x - c.x) + rot;
  p = AcGePoint3d(c.x + r * std::cos(a), c.y + r * std::sin(a), p.z);
  bulge_ = std::tan(newTheta / 4);
  return 1;
}

namespace {

// Plan parameter of p's projection onto the border's extended line or circle (see
// GetParamAtPoint); 0 for a null border.
double paramOf(const CGeBorder& b, const AcGePoint3d& p) {
  if (b.IsNull()) return 0;
  const AcGePoint3d s = b.GetPointBegin(), e = b.GetPointEnd();
  if (!b.IsArc()) {
    double dx = e.x - s.x, dy = e.y - s.y;
    // Dividing by the squared length gives a fraction of the chord: for a piece from (0, 0) to (4,
    // 0), the point (1, 3) gives 4 / 16 = 0.25 and (6, 0) gives 24 / 16 = 1.5.
    return ((p.x - s.x) * dx + (p.y - s.y) * dy) / (dx * dx + dy * dy);
  }
  const AcGePoint3d c = b.GetPointCenter();
  if (std::hypot(p.x - c.x, p.y - c.y) == 0) return 0;
  double theta = 4 * std::atan(b.GetBulge());
  double sweep = std::fabs(theta);
  double phi = std::atan2(p.y - c.y, p.x - c.x) - std::atan2(s.y - c.y, s.x - c.x);
  if (theta < 0) phi = -phi;
  // fmod keeps the sign of its first argument, so a negative remainder needs one more turn to land
  // in [0, 2 pi).
  phi = std::fmod(phi, 2 * kPi);
  if (phi < 0) phi += 2 * kPi;
  // The gap outside the arc is split at its middle: the first half lies past the end, the
  // second half before the begin.
  if (phi > sweep + (2 * kPi - sweep) / 2) phi -= 2 * kPi;
  // For a quarter circle the split lies at 90 + 135 = 225 degrees: a point at 200 gives 200 / 90 =
  // 2.22, past the end, while one at 300 has become -60 and gives -0.67, before the begin.
  return phi / sweep;
}

}  // namespace

AcGePoint3d CGeBorder::GetPointAtParam(double t) const {
  if (IsNull()) return begin_;
  double z = begin_.z + (end_.z - begin_.z) * t;
  if (!IsArc()) return AcGePoint3d(begin_.x + (end_.x - begin_.x) * t, begin_.y + (end_.y - begin_.y) * t, z);
  AcGePoint3d c = GetPointCenter();
  double r = GetRadius();
  // The included angle is signed, so t grows along the direction of travel for clockwise arcs as
  // well.
  double a = std::atan2(begin_.y - c.y, begin_.x - c.x) + 4 * std::atan(bulge_) * t;
  return AcGePoint3d(c.x + r * std::cos(a), c.y + r * std::sin(a), z);
}

int CGeBorder::GetParamAtPoint(const AcGePoint3d& p, double& param, double tol) const {
  param = paramOf(*this, p);
  return GetClosestDist(p, 0) <= tol ? 1 : 0;
}

int CGeBorder::IsPtOn(const AcGePoint3d& p, double tol) const { return GetClosestDist(p, 0) <= tol ? 1 : 0; }

AcGePoint3d CGeBorder::GetClosestPoint(const AcGePoint3d& p, int extend) const {
  if (IsNull()) return begin_;
  double t = paramOf(*this, p);
  if (!extend && (t < 0 || t > 1)) {
    // Off the piece: one of the ends is nearest (for an arc, the gap is split at its middle, so
    // the parameter's side names the nearer end, but the distance decides ties safely).
    return std::hypot(p.x - begin_.x, p.y - begin_.y) <= std::hypot(p.x - end_.x, p.y - end_.y) ? begin_ : end_;
  }
  return GetPointAtParam(t);
}

double CGeBorder::GetClosestDist(const AcGePoint3d& p, int extend) const {
  AcGePoint3d q = GetClosestPoint(p, extend);
  return std::hypot(p.x - q.x, p.y - q.y);
}

double CGeBorder::GetClosestDist(const CGeBorder& other) const {
  if (!IsArc() && !other.IsArc() && !IsNull() && !other.IsNull()) {
    // Straight pieces that cross: the ends of each lie on opposite sides of the other's line.
    auto side = [](const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& p) {
      // Positive when p lies left of the line from a to b, negative when right, 0 when on it.
      return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    };
    const double s1 = side(begin_, end_, other.begin_), s2 = side(begin_, end_, other.end_);
    const double s3 = side(other.begin_, other.end_, begin_), s4 = side(other.begin_, other.end_, end_);
    // Only strict signs count as a crossing. An end lying on the other piece gives 0 here and is
    // left to the end distances below, which then come out as 0.
    if (((s1 < 0 && s2 > 0) || (s1 > 0 && s2 < 0)) && ((s3 < 0 && s4 > 0) || (s3 > 0 && s4 < 0))) return 0;
  }
  return std::min({GetClosestDist(other.begin_), GetClosestDist(other.end_), other.GetClosestDist(begin_),
                   other.GetClosestDist(end_)});
}

AcGeVector3d CGeBorder::GetTanVct(const AcGePoint3d& p) const {
  if (IsNull()) return AcGeVector3d(0, 0, 0);
  // The parameter is not clamped, so beyond an end of an arc the tangent goes on turning with the
  // circle.
  return directionAt(begin_, end_, IsArc() ? bulge_ : 0, paramOf(*this, p));
}

AcGePoint3d CGeBorder::GetPtAtPerpDist(const AcGePoint3d& onBorder, double d) const {
  if (IsNull()) return onBorder;
  AcGePoint3d q = GetClosestPoint(onBorder, 1);
  AcGeVector3d t = GetTanVct(q);
  // (-t.y, t.x) is the tangent turned a quarter to the left. With d = 3 a counter-clockwise arc of
  // radius 10 gives a point at radius 7, a clockwise one a point at radius 13.
  return AcGePoint3d(q.x - t.y * d, q.y + t.x * d, onBorder.z);
}

int CGeBorder::GetPtAtDist(const AcGePoint3d& from, double dist, AcGePoint3d& pt, double& param) const {
  if (IsNull()) {
    pt = begin_;
    param = 0;
    return 0;
  }
  const double len = GetLength();
  // Parameters are proportional to length, so dist / len is the step: from the middle of a piece
  // of length 8, a dist of 2 gives 0.5 + 0.25 = 0.75.
  param = paramOf(*this, from) + dist / len;
  pt = GetPointAtParam(param);
  // kOnTol is a distance; divided by the length it allows the same slack in terms of the
  // parameter.
  const double slack = kOnTol / len;
  return param >= -slack && param <= 1 + slack ? 1 : 0;
}

void CGeBorder::MoveByZoom(const AcGeVector3d& dir, double dist) {
  if (IsNull()) return;
  const double d = dir.dotProduct(GetLeftVector()) >= 0 ? dist : -dist;
  // Both ends are worked out from the unmoved border; storing the first one early would change the
  // line or circle the second is measured from. The bulge stays, because ends moved along their
  // radii keep the included angle.
  const AcGePoint3d b = GetPtAtPerpDist(begin_, d), e = GetPtAtPerpDist(end_, d);
  begin_ = b;
  end_ = e;
}

void CGeBorder::ResignInTrack(const AcGePoint3d& from, const AcGePoint3d& to) {
  if (IsNull()) return;
  // Neither parameter is clamped, so a point beyond an end lengthens the piece instead of cutting
  // it.
  double t1 = paramOf(*this, from), t2 = paramOf(*this, to);
  AcGePoint3d b = GetPointAtParam(t1), e = GetPointAtParam(t2);
  // The included angle scales with the parameter span, so the quarter-angle does too.
  double bulge = IsArc() ? std::tan(std::atan(bulge_) * (t2 - t1)) : 0;
  // A half circle (bulge 1) cut from t = 0.25 to 0.75 gets tan(45 degrees * 0.5), about 0.414,
  // which is a quarter circle; taken from 0.75 to 0.25 it gets -0.414.
  Resign(b, e, bulge);
}

void CGeBorder::Split(const AcArray<AcGePoint3d>& points, CArray<CGeBorder, const CGeBorder&>& pieces) const {
  std::vector<double> params;
  params.reserve(points.length() + 2);
  params.push_back(0);
  for (int i = 0; i < points.length(); ++i) params.push_back(std::clamp(IsNull() ? 0.0 : paramOf(*this, points[i]), 0.0, 1.0));
  // The leading 0 stays in place and the points may come in any order; two equal ones give a piece
  // of length 0 between them.
  std::sort(params.begin() + 1, params.end());
  params.push_back(1);
  pieces.RemoveAll();
  for (size_t i = 0; i + 1 < params.size(); ++i) {
    // Starting from a copy carries the attached object and the tags over, since Resign leaves them
    // alone.
    CGeBorder piece = *this;
    double t1 = params[i], t2 = params[i + 1];
    double bulge = IsArc() ? std::tan(std::atan(bulge_) * (t2 - t1)) : 0;
    piece.Resign(GetPointAtParam(t1), GetPointAtParam(t2), bulge);
    pieces.Add(piece);
  }
}

int CGeBorder::IsBorderOn(const CGeBorder& other, double tol) const {
  // Without the middle, an arc whose two ends lie on a straight piece would pass as lying on it.
  return IsPtOn(other.GetPointBegin(), tol) && IsPtOn(other.GetPointEnd(), tol) && IsPtOn(other.GetPointLCent(), tol) ? 1 : 0;
}

int CGeBorder::Extend(int side, const AcGePoint3d& p) {
  if (IsNull()) return 0;
  AcGePoint3d onCurve;
  double bulge = 0;
  const AcGePoint3d& fixed = side == 0 ? begin_ : end_;
  if (!IsArc()) {
    AcGeVector3d d = chordDir(begin_, end_);
    // Signed distance from the begin along the chord. It may be negative: on a piece from (0, 0)
    // to (4, 0), side 0 with p at (-2, 1) moves the end to (-2, 0), and the piece then runs the
    // other way.
    double s = (p.x - begin_.x) * d.x + (p.y - begin_.y) * d.y;
    onCurve = AcGePoint3d(begin_.x + d.x * s, begin_.y + d.y * s, p.z);
  } else {
    AcGePoint3d c = GetPointCenter();
    double r = GetRadius();
    double a = std::atan2(p.y - c.y, p.x - c.x);
    onCurve = AcGePoint3d(c.x + r * std::cos(a), c.y + r * std::sin(a), p.z);
    // The sweep from begin to end in the arc's own sense, in (0, 2pi).
    const bool ccw = bulge_ > 0;
    const AcGePoint3d& from = side == 0 ? begin_ : onCurve;
    const AcGePoint3d& to = side == 0 ? onCurve : end_;
    double a0 = std::atan2(from.y - c.y, from.x - c.x), a1 = std::atan2(to.y - c.y, to.x - c.x);
    // The raw difference can be off by a full turn: counter-clockwise from 170 to -170 degrees
    // gives -340, which the first loop makes 20. Equal angles finish at 0 and are caught by the
    // distance test below.
    double sweep = ccw ? a1 - a0 : a0 - a1;
    while (sweep <= 0) sweep += 2 * kPi;
    while (sweep >= 2 * kPi) sweep -= 2 * kPi;
    bulge = std::tan(sweep / 4) * (ccw ? 1 : -1);
  }
  // Tested before Resign, so that a refusal leaves the border as it was.
  if (std::hypot(onCurve.x - fixed.x, onCurve.y - fixed.y) <= kOnTol) return 0;
  if (side == 0) Resign(begin_, onCurve, bulge);
  else Resign(onCurve, end_, bulge);
  return 1;
}

int CGeBorder::IsParallelTo(const CGeBorder& other, double angTol, double distTol) const {
  if (IsNull() || other.IsNull() || IsArc() != other.IsArc()) return 0;
  if (IsArc()) {
    const AcGePoint3d ca = GetPointCenter(), cb = other.GetPointCenter();
    // Radii are not compared, so concentric arcs of different sizes count as parallel.
    return std::hypot(ca.x - cb.x, ca.y - cb.y) <= distTol ? 1 : 0;
  }
  const AcGeVector3d da = end_ - begin_, db = other.end_ - other.begin_;
  const double la = std::hypot(da.x, da.y), lb = std::hypot(db.x, db.y);
  if (la == 0 || lb == 0) return 0;
  // The absolute value lets opposite directions count as parallel. Rounding can push the quotient
  // just above 1, where acos has no value, hence the min in the next step.
  const double c = std::fabs(da.x * db.x + da.y * db.y) / (la * lb);
  return std::acos(std::min(1.0, c)) <= angTol ? 1 : 0;
}

int CGeBorder::IsEqual(const CGeBorder& other, double tol) const {
  auto near = [tol](const AcGePoint3d& a, const AcGePoint3d& b) { return std::hypot(a.x - b.x, a.y - b.y) <= tol; };
  const bool same = near(begin_, other.begin_) && near(end_, other.end_);
  const bool turned = near(begin_, other.end_) && near(end_, other.begin_);
  return (same || turned) && near(GetPointLCent(), other.GetPointLCent()) ? 1 : 0;
}

namespace {

// Adds to out the points where the piece s-e with its bulge meets the piece p-q with its bulge;
// points within tol of one another count once.
void crossPieces(const AcGePoint2d& s, const AcGePoint2d& e, double bulge, const AcGePoint2d& p, const AcGePoint2d& q,
                 double qBulge, const AcGeTol& tol, std::vector<AcGePoint2d>& out) {
  std::vector<AcGePoint2d> pts;
  AcGeCircArc2d a1, a2;
  // A piece is treated as an arc only when its bulge reaches the limit and toArc succeeds;
  // otherwise its chord is used.
  const bool arc1 = std::fabs(bulge) >= CGeBorder::kStraightBulge && AcGeBulge::toArc(s, e, bulge, a1);
  const bool arc2 = std::fabs(qBulge) >= CGeBorder::kStraightBulge && AcGeBulge::toArc(p, q, qBulge, a2);
  const AcGeLineSeg2d l1(s, e), l2(p, q);
  if (!arc1 && !arc2) AcGeIntersect2d::lineLine(l1, false, l2, false, pts, tol);
  else if (!arc1) AcGeIntersect2d::lineArc(l1, false, a2, false, pts, tol);
  else if (!arc2) AcGeIntersect2d::lineArc(l2, false, a1, false, pts, tol);
  else AcGeIntersect2d::arcArc(a1, false, a2, false, pts, tol);
  // Checked against what out has gathered from earlier segments, so a crossing at the vertex
  // shared by two outline segments is kept once.
  for (const AcGePoint2d& pt : pts) AcGeIntersect2d::addUnique(out, pt, tol);
}

}  // namespace

int CGeBorder::IntersectWith(const AcDbPolyline& outline, AcArray<AcGePoint3d>& out, double tolerance) const {
  const AcGeTol tol(tolerance, AcGeContext::gTol.equalVector());
  const AcGePoint3d b = GetPointBegin(), e = GetPointEnd();
  const AcGePoint2d s(b.x, b.y), t(e.x, e.y);
  std::vector<AcGePoint2d> pts;
  // Points already in out go in first, so a new crossing within tol of one of them is not added
  // again; only entries from before onwards are copied back.
  for (const AcGePoint3d& o : out) pts.push_back(AcGePoint2d(o.x, o.y));
  const size_t before = pts.size();
  const unsigned n = outline.numVerts();
  for (unsigned i = 0; i < n; ++i) {
    // An open polyline has no segment from its last vertex back to its first.
    if (i + 1 == n && !outline.isClosed() && n > 1) break;
    AcGePoint2d p, q;
    double bulge = 0;
    outline.getPointAt(i, p);
    outline.getPointAt((i + 1) % n, q);
    outline.getBulgeAt(i, bulge);
    crossPieces(s, t, GetBulge(), p, q, bulge, tol, pts);
  }
  for (size_t i = before; i < pts.size(); ++i) out.append(AcGePoint3d(pts[i].x, pts[i].y, 0));
  return out.length();
}

int CGeBorder::IntersectWith(const CGeBorder& other, AcArray<AcGePoint3d>& out, double tolerance) const {
  const AcGeTol tol(tolerance, AcGeContext::gTol.equalVector());
  std::vector<AcGePoint2d> pts;
  for (const AcGePoint3d& o : out) pts.push_back(AcGePoint2d(o.x, o.y));
  const size_t before = pts.size();
  crossPieces(plan(begin_), plan(end_), IsArc() ? bulge_ : 0, plan(other.begin_), plan(other.end_),
              other.IsArc() ? other.bulge_ : 0, tol, pts);
  for (size_t i = before; i < pts.size(); ++i) out.append(AcGePoint3d(pts[i].x, pts[i].y, 0));
  return out.length();
}

int CGeBorder::IsPerpTo(const CGeBorder& other, double angTol) const {
  if (IsNull() || other.IsNull() || IsArc() || other.IsArc()) return 0;
  const AcGeVector3d a = chordDir(begin_, end_), b = chordDir(other.begin_, other.end_);
  // Rounding can take the product of two unit vectors slightly outside [-1, 1], for which acos
  // gives no number.
  const double angle = std::acos(std::clamp(a.x * b.x + a.y * b.y, -1.0, 1.0));
  return std::fabs(angle - kPi / 2) <= angTol ? 1 : 0;
}

int CGeBorder::IsJoinWith(const CGeBorder& other, double tol) const {
  if (IsNull() || other.IsNull()) return 0;
  auto near = [tol](const AcGePoint3d& a, const AcGePoint3d& b) { return std::hypot(a.x - b.x, a.y - b.y) <= tol; };
  return near(begin_, other.begin_) || near(begin_, other.end_) || near(end_, other.begin_) || near(end_, other.end_) ? 1 : 0;
}
