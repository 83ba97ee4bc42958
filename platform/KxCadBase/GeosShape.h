// The one adapter over GEOS (its reentrant C API) for the polygon tests of the platform and of
// the generation: point location, distance and overlap, area, buffers and the cutting of one
// polygon by another. A shape is made from plan points (z ignored) that already follow any arcs
// (KxPoly::GetPolygon, kxplan::bandOutline): a closed list of three or more points is a polygon
// (a self-touching one is made valid, each of its lobes kept), an open list or two points a path, one point a point,
// none (or a non-finite coordinate) the empty shape.
//
// Boundaries: a point on a polygon's boundary, within kOnBoundary, is covered; shapes that touch
// are at distance 0 and meet; the distance to the empty shape is infinite and nothing meets it.
//
// A shape tested many times (points against one outline, outlines against one area) is best
// made once: it keeps its area and, from its second point or overlap test on, a prepared form
// that answers the next tests without walking every edge again.
#pragma once
#include <vector>

#include "arx/AcArray.h"
#include "arx/ge/Point3d.h"

typedef struct GEOSGeom_t GEOSGeometry;
typedef struct GEOSPrepGeom_t GEOSPreparedGeometry;

class CGeosShape {
 public:
  static constexpr double kOnBoundary = 1e-9;

  CGeosShape() = default;
  CGeosShape(const std::vector<AcGePoint3d>& pts, bool closed = true);
  CGeosShape(const AcArray<AcGePoint3d>& pts, bool closed = true);
  // The axis-aligned rectangle between two corners.
  static CGeosShape Rectangle(const AcGePoint3d& lo, const AcGePoint3d& hi);
  ~CGeosShape();
  CGeosShape(CGeosShape&& other) noexcept;
  CGeosShape& operator=(CGeosShape&& other) noexcept;
  CGeosShape(const CGeosShape&) = delete;
  CGeosShape& operator=(const CGeosShape&) = delete;

  bool IsEmpty() const;
  // The area (0 for paths and points).
  double Area() const;
  // The point lies inside or on the boundary (always false for paths and points).
  bool Covers(const AcGePoint3d& p) const;
  double Distance(const AcGePoint3d& p) const;
  double Distance(const CGeosShape& other) const;
  // The shapes share at least a point (touching counts).
  bool Intersects(const CGeosShape& other) const;
  // Grown by d (shrunk for a negative d, possibly to the empty shape); arcs of the grown corners
  // in 8 segments a quarter.
  CGeosShape Buffer(double d) const;
  // Cutting: the outer rings of the parts of this shape inside, or outside, the other; each ring
  // closed implicitly (its last point is not the first again).
  std::vector<std::vector<AcGePoint3d>> Intersection(const CGeosShape& other) const;
  std::vector<std::vector<AcGePoint3d>> Difference(const CGeosShape& other) const;

 private:
  explicit CGeosShape(GEOSGeometry* g) : g_(g) {}
  void build(const AcGePoint3d* pts, int n, bool closed);
  const GEOSPreparedGeometry* prepared() const;
  void release();
  GEOSGeometry* g_ = nullptr;
  mutable const GEOSPreparedGeometry* prep_ = nullptr;
  mutable double area_ = -1;  // below 0 until first asked
  mutable int tests_ = 0;     // point and overlap tests so far; a single one goes unprepared
};
