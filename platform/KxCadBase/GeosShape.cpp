// The GEOS adapter: one context for the process (the platform runs on one thread).
#include "KxCadBase/GeosShape.h"

#include <geos_c.h>

#include <cmath>
#include <limits>
#include <utility>

namespace {

// Wraps a GEOS geometry made from plan points and answers area, distance and overlay questions
// about it. build picks a point, a path or a polygon by the number of points and the closed flag.
// The object owns the geometry and the prepared form made from it; release frees both, and the
// moves hand them over together with the cached area and test count. Queries check IsEmpty before
// they use the geometry, so a shape that could not be built answers false, zero, infinity or an
// empty result.
GEOSContextHandle_t ctx() {
  static GEOSContextHandle_t c = GEOS_init_r();
  return c;
}

GEOSCoordSequence* sequence(const AcGePoint3d* pts, int n, bool close) {
  // A GEOS ring must repeat its first point: four corners give five coordinates, and i % n maps
  // index 4 back to point 0.
  const int m = close ? n + 1 : n;
  GEOSCoordSequence* seq = GEOSCoordSeq_create_r(ctx(), static_cast<unsigned>(m), 2);
  for (int i = 0; seq && i < m; ++i) {
    const AcGePoint3d& p = pts[i % n];
    GEOSCoordSeq_setX_r(ctx(), seq, static_cast<unsigned>(i), p.x);
    GEOSCoordSeq_setY_r(ctx(), seq, static_cast<unsigned>(i), p.y);
  }
  return seq;
}

GEOSGeometry* pointGeom(const AcGePoint3d& p) { return GEOSGeom_createPointFromXY_r(ctx(), p.x, p.y); }

// The outer rings of the polygons in g.
std::vector<std::vector<AcGePoint3d>> ringsOf(GEOSGeometry* g) {
  std::vector<std::vector<AcGePoint3d>> out;
  if (!g) return out;
  const int parts = GEOSGetNumGeometries_r(ctx(), g);
  for (int i = 0; i < parts; ++i) {
    const GEOSGeometry* part = GEOSGetGeometryN_r(ctx(), g, i);
    // An overlay can also yield lines or points, for instance where two shapes merely touch; they
    // have no ring to read and are skipped.
    if (GEOSGeomTypeId_r(ctx(), part) != GEOS_POLYGON || GEOSisEmpty_r(ctx(), part) == 1) continue;
    const GEOSCoordSequence* seq = GEOSGeom_getCoordSeq_r(ctx(), GEOSGetExteriorRing_r(ctx(), part));
    unsigned int n = 0;
    GEOSCoordSeq_getSize_r(ctx(), seq, &n);
    std::vector<AcGePoint3d> ring;
    // Stops before the last coordinate, which repeats the first. Written as k + 1 < n because n -
    // 1 would wrap round for an unsigned 0.
    for (unsigned int k = 0; k + 1 < n; ++k) {
      double x = 0, y = 0;
      GEOSCoordSeq_getXY_r(ctx(), seq, k, &x, &y);
      ring.emplace_back(x, y, 0);
    }
    out.push_back(std::move(ring));
  }
  // Ends the ownership taken with the argument. The parts, rings and sequences read above belong
  // to g and must not be destroyed on their own.
  GEOSGeom_destroy_r(ctx(), g);
  return out;
}

}  // namespace

CGeosShape::CGeosShape(const std::vector<AcGePoint3d>& pts, bool closed) { build(pts.data(), static_cast<int>(pts.size()), closed); }

CGeosShape::CGeosShape(const AcArray<AcGePoint3d>& pts, bool closed) {
  std::vector<AcGePoint3d> v(pts.begin(), pts.end());
  build(v.data(), static_cast<int>(v.size()), closed);
}

CGeosShape CGeosShape::Rectangle(const AcGePoint3d& lo, const AcGePoint3d& hi) {
  return CGeosShape(std::vector<AcGePoint3d>{{lo.x, lo.y, 0}, {hi.x, lo.y, 0}, {hi.x, hi.y, 0}, {lo.x, hi.y, 0}}, true);
}

void CGeosShape::build(const AcGePoint3d* pts, int n, bool closed) {
  // A single NaN or infinite coordinate leaves g_ null, and the shape then counts as empty.
  for (int i = 0; i < n; ++i)
    if (!std::isfinite(pts[i].x) || !std::isfinite(pts[i].y)) return;
  if (n <= 0) return;
  if (n == 1) {
    g_ = pointGeom(pts[0]);
  } else if (n == 2 || !closed) {
    // Two points become a path even when closed is set, as they bound no area. GEOS takes over the
    // sequence.
    g_ = GEOSGeom_createLineString_r(ctx(), sequence(pts, n, false));
  } else {
    GEOSGeometry* ring = GEOSGeom_createLinearRing_r(ctx(), sequence(pts, n, true));
    GEOSGeometry* poly = ring ? GEOSGeom_createPolygon_r(ctx(), ring, nullptr, 0) : nullptr;
    if (poly && GEOSisValid_r(ctx(), poly) != 1) {
      // A self-touching or collapsed outline: its valid area (every lobe kept, collapsed parts
      // dropped; possibly empty).
      GEOSMakeValidParams* params = GEOSMakeValidParams_create_r(ctx());
      GEOSMakeValidParams_setMethod_r(ctx(), params, GEOS_MAKE_VALID_STRUCTURE);
      GEOSMakeValidParams_setKeepCollapsed_r(ctx(), params, 0);
      // The repair returns a new geometry, so the old polygon is freed separately; if it fails, g_
      // ends up null and the shape is empty.
      GEOSGeometry* fixed = GEOSMakeValidWithParams_r(ctx(), poly, params);
      GEOSMakeValidParams_destroy_r(ctx(), params);
      GEOSGeom_destroy_r(ctx(), poly);
      poly = fixed;
    }
    g_ = poly;
  }
}

CGeosShape::~CGeosShape() { release(); }

void CGeosShape::release() {
  // The prepared form refers to g_, so it has to go first.
  if (prep_) GEOSPreparedGeom_destroy_r(ctx(), prep_);
  if (g_) GEOSGeom_destroy_r(ctx(), g_);
  prep_ = nullptr;
  g_ = nullptr;
  // A negative area means not yet computed; Area fills it in on its first call.
  area_ = -1;
  tests_ = 0;
}

CGeosShape::CGeosShape(CGeosShape&& other) noexcept
    : g_(std::exchange(other.g_, nullptr)), prep_(std::exchange(other.prep_, nullptr)), area_(std::exchange(other.area_, -1)), tests_(std::exchange(other.tests_, 0)) {}

CGeosShape& CGeosShape::operator=(CGeosShape&& other) noexcept {
  if (this != &other) {
    release();
    g_ = std::exchange(other.g_, nullptr);
    prep_ = std::exchange(other.prep_, nullptr);
    area_ = std::exchange(other.area_, -1);
    tests_ = std::exchange(other.tests_, 0);
  }
  return *this;
}

// Null on the first call and for a shape without a geometry, so callers need an unprepared route
// as well.
const GEOSPreparedGeometry* CGeosShape::prepared() const {
  // Preparing pays only from the second test on.
  if (!prep_ && g_ && ++tests_ > 1) prep_ = GEOSPrepare_r(ctx(), g_);
  return prep_;
}

bool CGeosShape::IsEmpty() const { return !g_ || GEOSisEmpty_r(ctx(), g_) == 1; }

double CGeosShape::Area() const {
  if (area_ >= 0) return area_;
  double a = 0;
  if (IsEmpty() || GEOSArea_r(ctx(), g_, &a) != 1) a = 0;
  area_ = a;
  return a;
}

bool CGeosShape::Covers(const AcGePoint3d& p) const {
  if (IsEmpty()) return false;
  if (Area() <= 0) return false;  // paths and points hold no area
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  const GEOSPreparedGeometry* prep = prepared();
  // The distance is 0 inside a polygon, so one comparison covers inside, on the boundary and just
  // outside it.
  if (!prep) return Distance(p) <= kOnBoundary;
  // Inside or on the boundary, else within kOnBoundary of it.
  GEOSGeometry* pt = pointGeom(p);
  if (!pt) return false;
  const bool in = GEOSPreparedIntersects_r(ctx(), prep, pt) == 1 || GEOSPreparedDistanceWithin_r(ctx(), prep, pt, kOnBoundary) == 1;
  GEOSGeom_destroy_r(ctx(), pt);
  return in;
}

double CGeosShape::Distance(const AcGePoint3d& p) const {
  if (IsEmpty() || !std::isfinite(p.x) || !std::isfinite(p.y)) return std::numeric_limits<double>::infinity();
  GEOSGeometry* pt = pointGeom(p);
  double d = std::numeric_limits<double>::infinity();
  if (pt && GEOSDistance_r(ctx(), g_, pt, &d) != 1) d = std::numeric_limits<double>::infinity();
  if (pt) GEOSGeom_destroy_r(ctx(), pt);
  return d;
}

double CGeosShape::Distance(const CGeosShape& other) const {
  double d = std::numeric_limits<double>::infinity();
  if (IsEmpty() || other.IsEmpty() || GEOSDistance_r(ctx(), g_, other.g_, &d) != 1) return std::numeric_limits<double>::infinity();
  return d;
}

bool CGeosShape::Intersects(const CGeosShape& other) const {
  if (IsEmpty() || other.IsEmpty()) return false;
  const GEOSPreparedGeometry* prep = prepared();
  // Only this shape is ever prepared here, so when one shape is tested against many, it should be
  // the one the method is called on.
  return prep ? GEOSPreparedIntersects_r(ctx(), prep, other.g_) == 1 : GEOSIntersects_r(ctx(), g_, other.g_) == 1;
}

CGeosShape CGeosShape::Buffer(double d) const {
  if (IsEmpty()) return CGeosShape();
  // The 8 is the number of segments GEOS uses for a quarter circle, so round corners come out as
  // short chords.
  return CGeosShape(GEOSBuffer_r(ctx(), g_, d, 8));
}

std::vector<std::vector<AcGePoint3d>> CGeosShape::Intersection(const CGeosShape& other) const {
  if (IsEmpty() || other.IsEmpty()) return {};
  return ringsOf(GEOSIntersection_r(ctx(), g_, other.g_));
}

std::vector<std::vector<AcGePoint3d>> CGeosShape::Difference(const CGeosShape& other) const {
  if (IsEmpty()) return {};
  // ringsOf destroys its argument, so it gets a clone; given g_ itself it would leave this shape
  // holding a freed geometry.
  if (other.IsEmpty()) return ringsOf(GEOSGeom_clone_r(ctx(), g_));
  return ringsOf(GEOSDifference_r(ctx(), g_, other.g_));
}
