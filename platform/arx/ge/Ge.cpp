// Points, vectors, matrices and planes of the geometry library.
#include <cmath>

#include "arx/ge/Matrix3d.h"
#include "arx/ge/Plane.h"
#include "arx/ge/Point2d.h"

// Supplies the shared constants and the arithmetic of vectors, points, planes and 4x4 matrices.
// Matrices act on column vectors, so in a product the right-hand factor is applied first, and
// rotation, scaling and mirroring use this to move their fixed point to the origin and back.
// Points take the translation column while vectors skip it. Degenerate input mostly gets a
// fallback value instead of an error, so callers have to know those fallbacks.
AcGeTol AcGeContext::gTol;

const AcGeVector3d AcGeVector3d::kIdentity(0, 0, 0);
const AcGeVector3d AcGeVector3d::kXAxis(1, 0, 0);
const AcGeVector3d AcGeVector3d::kYAxis(0, 1, 0);
const AcGeVector3d AcGeVector3d::kZAxis(0, 0, 1);
const AcGePoint3d AcGePoint3d::kOrigin(0, 0, 0);
// A default-built matrix is the identity; translation, scaling and mirroring depend on that and
// fill in only the entries that differ.
const AcGeMatrix3d AcGeMatrix3d::kIdentity;
const AcGePlane AcGePlane::kXYPlane;

// A vector no longer than the tolerance comes back unchanged, so the result is not always of unit
// length.
AcGeVector3d AcGeVector3d::normal(const AcGeTol& tol) const {
  double l = length();
  if (l <= tol.equalVector() || l == 0) return *this;
  return {x / l, y / l, z / l};
}

AcGeVector3d& AcGeVector3d::rotateBy(double angle, const AcGeVector3d& axis) {
  return *this = AcGeMatrix3d::rotation(angle, axis).apply(*this);
}

AcGeVector3d& AcGeVector3d::transformBy(const AcGeMatrix3d& m) { return *this = m.apply(*this); }

double AcGeVector3d::angleTo(const AcGeVector3d& v) const {
  double a = length(), b = v.length();
  if (a == 0 || b == 0) return 0;
  // atan2 of |cross| and dot keeps precision near 0 and pi, where acos loses it.
  return std::atan2(crossProduct(v).length(), dotProduct(v));
}

// Measures the turn from this vector to v, counterclockwise about ref, in [0, 2pi). From x to -y
// about z, the cross product points along -z, so pi/2 becomes 3pi/2.
double AcGeVector3d::angleTo(const AcGeVector3d& v, const AcGeVector3d& ref) const {
  double a = angleTo(v);
  if (crossProduct(v).dotProduct(ref) < 0) a = 2 * M_PI - a;
  // Subtracting a tiny angle from 2pi can round to 2pi itself, which has to read as 0.
  if (a >= 2 * M_PI) a -= 2 * M_PI;
  return a;
}

bool AcGeVector3d::isEqualTo(const AcGeVector3d& v, const AcGeTol& tol) const {
  return (*this - v).length() <= tol.equalVector();
}

// Compares unit vectors, so lengths do not matter, and opposite directions count as parallel. A
// vector within the tolerance of zero is parallel to nothing.
bool AcGeVector3d::isParallelTo(const AcGeVector3d& v, const AcGeTol& tol) const {
  double a = length(), b = v.length();
  if (a <= tol.equalVector() || b <= tol.equalVector()) return false;
  AcGeVector3d u = *this / a, w = v / b;
  return (u - w).length() <= tol.equalVector() || (u + w).length() <= tol.equalVector();
}

bool AcGeVector3d::isCodirectionalTo(const AcGeVector3d& v, const AcGeTol& tol) const {
  double a = length(), b = v.length();
  if (a <= tol.equalVector() || b <= tol.equalVector()) return false;
  return (*this / a - v / b).length() <= tol.equalVector();
}

bool AcGeVector3d::isPerpendicularTo(const AcGeVector3d& v, const AcGeTol& tol) const {
  double a = length(), b = v.length();
  if (a <= tol.equalVector() || b <= tol.equalVector()) return false;
  return std::fabs(dotProduct(v) / (a * b)) <= tol.equalVector();
}

// The result is not of unit length: (3,4,5) gives (-4,3,0), of length 5.
AcGeVector3d AcGeVector3d::perpVector() const {
  // Any vector perpendicular to this one; in plan, the left normal.
  if (std::fabs(x) < 1e-12 && std::fabs(y) < 1e-12) return {1, 0, 0};
  return {-y, x, 0};
}

AcGePoint3d& AcGePoint3d::transformBy(const AcGeMatrix3d& m) { return *this = m.apply(*this); }

// Slides the point along dir until it meets the plane; the length of dir cancels out. At height 6
// over the XY plane with dir (0,0,-2), t is -6 / -2 = 3. A dir almost parallel to the plane leaves
// the point where it is.
AcGePoint3d AcGePoint3d::project(const AcGePlane& plane, const AcGeVector3d& dir) const {
  double denom = dir.dotProduct(plane.normal());
  if (std::fabs(denom) < 1e-12) return *this;
  double t = -plane.signedDistanceTo(*this) / denom;
  return *this + dir * t;
}

AcGePoint3d AcGePoint3d::orthoProject(const AcGePlane& plane) const {
  return *this - plane.normal() * plane.signedDistanceTo(*this);
}

// Points on one line span no plane, so the normal falls back to z.
AcGePlane::AcGePlane(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3) : origin_(p1) {
  AcGeVector3d n = (p2 - p1).crossProduct(p3 - p1);
  normal_ = n.length() < 1e-12 ? AcGeVector3d(0, 0, 1) : n.normal();
}

AcGeMatrix3d AcGeMatrix3d::translation(const AcGeVector3d& v) {
  AcGeMatrix3d m;
  m.entry[0][3] = v.x;
  m.entry[1][3] = v.y;
  m.entry[2][3] = v.z;
  return m;
}

// Turns by the right-hand rule about the axis through c. The terms assume a unit u, so the axis
// must be long enough for normal() to scale it. A quarter turn about z sets entry[1][0] to 1,
// taking x to y.
AcGeMatrix3d AcGeMatrix3d::rotation(double angle, const AcGeVector3d& axis, const AcGePoint3d& c) {
  AcGeVector3d u = axis.normal();
  double co = std::cos(angle), si = std::sin(angle), t = 1 - co;
  AcGeMatrix3d r;
  r.entry[0][0] = t * u.x * u.x + co;
  r.entry[0][1] = t * u.x * u.y - si * u.z;
  r.entry[0][2] = t * u.x * u.z + si * u.y;
  r.entry[1][0] = t * u.x * u.y + si * u.z;
  r.entry[1][1] = t * u.y * u.y + co;
  r.entry[1][2] = t * u.y * u.z - si * u.x;
  r.entry[2][0] = t * u.x * u.z - si * u.y;
  r.entry[2][1] = t * u.y * u.z + si * u.x;
  r.entry[2][2] = t * u.z * u.z + co;
  return translation(c.asVector()) * r * translation(-c.asVector());
}

AcGeMatrix3d AcGeMatrix3d::scaling(double s, const AcGePoint3d& c) {
  AcGeMatrix3d m;
  for (int i = 0; i < 3; ++i) m.entry[i][i] = s;
  return translation(c.asVector()) * m * translation(-c.asVector());
}

// Mirrors across the plan line through p1 and p2; z passes through unchanged, whatever the heights
// of the two points.
AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGePoint3d& p1, const AcGePoint3d& p2) {
  AcGeVector3d d(p2.x - p1.x, p2.y - p1.y, 0);
  d = d.normal();
  AcGeMatrix3d m;
  // Reflection of plan vectors about the direction d: 2 d d^T - I in the plan.
  m.entry[0][0] = 2 * d.x * d.x - 1;
  m.entry[0][1] = 2 * d.x * d.y;
  m.entry[1][0] = 2 * d.x * d.y;
  m.entry[1][1] = 2 * d.y * d.y - 1;
  return translation(p1.asVector()) * m * translation(-p1.asVector());
}

AcGeMatrix3d AcGeMatrix3d::operator*(const AcGeMatrix3d& o) const {
  AcGeMatrix3d r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      double s = 0;
      for (int k = 0; k < 4; ++k) s += entry[i][k] * o.entry[k][j];
      r.entry[i][j] = s;
    }
  return r;
}

// Reduces the left half of a to the identity while the same row steps turn the right half into the
// inverse. A singular matrix answers kIdentity, which the caller cannot tell from a true inverse.
AcGeMatrix3d AcGeMatrix3d::inverse() const {
  // Gauss-Jordan on the 4x4; an affine matrix of a non-degenerate transform always inverts.
  double a[4][8];
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      a[i][j] = entry[i][j];
      a[i][j + 4] = i == j ? 1 : 0;
    }
  for (int c = 0; c < 4; ++c) {
    // The largest entry left in the column becomes the pivot, which avoids dividing by zero and
    // limits rounding error.
    int p = c;
    for (int r = c + 1; r < 4; ++r)
      if (std::fabs(a[r][c]) > std::fabs(a[p][c])) p = r;
    if (std::fabs(a[p][c]) < 1e-300) return kIdentity;
    if (p != c)
      for (int j = 0; j < 8; ++j) std::swap(a[p][j], a[c][j]);
    // Held in a copy, because the loop overwrites a[c][c] while the row is still being divided.
    double d = a[c][c];
    for (int j = 0; j < 8; ++j) a[c][j] /= d;
    for (int r = 0; r < 4; ++r)
      if (r != c) {
        double f = a[r][c];
        for (int j = 0; j < 8; ++j) a[r][j] -= f * a[c][j];
      }
  }
  AcGeMatrix3d m;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) m.entry[i][j] = a[i][j + 4];
  return m;
}

bool AcGeMatrix3d::isIdentity() const {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      if (std::fabs(entry[i][j] - (i == j ? 1.0 : 0.0)) > 1e-12) return false;
  return true;
}

// Reads the x column alone, so it speaks for all directions only when isUniScaledOrtho() holds.
double AcGeMatrix3d::scale() const { return apply(AcGeVector3d(1, 0, 0)).length(); }

AcGePoint3d AcGeMatrix3d::apply(const AcGePoint3d& p) const {
  return {entry[0][0] * p.x + entry[0][1] * p.y + entry[0][2] * p.z + entry[0][3],
          entry[1][0] * p.x + entry[1][1] * p.y + entry[1][2] * p.z + entry[1][3],
          entry[2][0] * p.x + entry[2][1] * p.y + entry[2][2] * p.z + entry[2][3]};
}

AcGeVector3d AcGeMatrix3d::apply(const AcGeVector3d& v) const {
  return {entry[0][0] * v.x + entry[0][1] * v.y + entry[0][2] * v.z,
          entry[1][0] * v.x + entry[1][1] * v.y + entry[1][2] * v.z,
          entry[2][0] * v.x + entry[2][1] * v.y + entry[2][2] * v.z};
}

// The images of the axes must be equally long and mutually perpendicular, within bounds relative
// to the scale. Mirrors pass too; the sign of det() tells them apart.
bool AcGeMatrix3d::isUniScaledOrtho() const {
  AcGeVector3d c[3] = {apply(AcGeVector3d(1, 0, 0)), apply(AcGeVector3d(0, 1, 0)), apply(AcGeVector3d(0, 0, 1))};
  double s = c[0].length();
  if (s == 0) return false;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(c[i].length() - s) > 1e-9 * s) return false;
    for (int j = i + 1; j < 3; ++j)
      if (std::fabs(c[i].dotProduct(c[j])) > 1e-9 * s * s) return false;
  }
  return true;
}

// Covers the upper 3x3 block only: scaling by 2 gives 8, a mirror gives -1.
double AcGeMatrix3d::det() const {
  const auto& e = entry;
  return e[0][0] * (e[1][1] * e[2][2] - e[1][2] * e[2][1]) - e[0][1] * (e[1][0] * e[2][2] - e[1][2] * e[2][0]) +
         e[0][2] * (e[1][0] * e[2][1] - e[1][1] * e[2][0]);
}

// Derives a repeatable x axis from the normal alone. Crossing z with a normal close to z would be
// unstable, so y is used there: (0,0,1) gives (1,0,0), while (1,0,0) gives (0,1,0). Arcs built
// without a refVec count their angles from this axis, so changing the threshold would turn them.
AcGeVector3d acgeEntityXAxis(const AcGeVector3d& normal) {
  AcGeVector3d n = normal.normal();
  constexpr double kNearZ = 1.0 / 64.0;
  AcGeVector3d x = (std::fabs(n.x) < kNearZ && std::fabs(n.y) < kNearZ) ? AcGeVector3d::kYAxis.crossProduct(n)
                                                                        : AcGeVector3d::kZAxis.crossProduct(n);
  return x.normal();
}

AcGeVector3d AcGePlane::xAxis() const { return acgeEntityXAxis(normal_); }

const AcGeVector2d AcGeVector2d::kIdentity(0, 0);
const AcGeVector2d AcGeVector2d::kXAxis(1, 0);
const AcGeVector2d AcGeVector2d::kYAxis(0, 1);
const AcGePoint2d AcGePoint2d::kOrigin(0, 0);
