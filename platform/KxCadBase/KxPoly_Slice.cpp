// The parts of one outline that another covers, through GEOS.
#include <geos_c.h>

#include "KxCadBase/KxPoly.h"
#include "arx/db/Polyline.h"

namespace {

// Cuts one outline by another: SlicePoly turns both into GEOS polygons, intersects them and
// appends a new closed polyline for each part that has an area. The GEOS calls share the context
// that geos() creates on first use and then keeps. The polylines are allocated here and not kept,
// so they pass to whoever holds the slices array.
GEOSContextHandle_t geos() {
  static GEOSContextHandle_t ctx = GEOS_init_r();
  return ctx;
}

GEOSGeometry* polygonOf(const AcDbPolyline& pl) {
  AcArray<AcGePoint3d> pts;
  KxPoly::GetPolygon(pl, pts);
  if (pts.length() < 3) return nullptr;
  // A GEOS ring must end on its first point, so the sequence is one longer than the outline: with
  // 4 points, index 4 wraps by 4 % 4 to point 0.
  GEOSCoordSequence* seq = GEOSCoordSeq_create_r(geos(), static_cast<unsigned>(pts.length() + 1), 2);
  for (int i = 0; i <= pts.length(); ++i) {
    GEOSCoordSeq_setX_r(geos(), seq, static_cast<unsigned>(i), pts[i % pts.length()].x);
    GEOSCoordSeq_setY_r(geos(), seq, static_cast<unsigned>(i), pts[i % pts.length()].y);
  }
  // The ring takes over the sequence and the polygon takes over the ring, so only the polygon is
  // destroyed below.
  GEOSGeometry* ring = GEOSGeom_createLinearRing_r(geos(), seq);
  if (!ring) return nullptr;
  GEOSGeometry* poly = GEOSGeom_createPolygon_r(geos(), ring, nullptr, 0);
  if (!poly) return nullptr;
  // An outline drawn clockwise or touching itself is made valid before the overlay.
  GEOSGeometry* valid = GEOSBuffer_r(geos(), poly, 0, 8);
  GEOSGeom_destroy_r(geos(), poly);
  return valid;
}

void appendPolygon(const GEOSGeometry* g, AcArray<AcDbPolyline*>& out) {
  // Outlines that merely touch intersect in points or lines, which are no slices.
  if (GEOSGeomTypeId_r(geos(), g) != GEOS_POLYGON) return;
  double area = 0;
  GEOSArea_r(geos(), g, &area);
  if (area <= 0) return;
  const GEOSGeometry* ring = GEOSGetExteriorRing_r(geos(), g);
  const GEOSCoordSequence* seq = GEOSGeom_getCoordSeq_r(geos(), ring);
  unsigned n = 0;
  GEOSCoordSeq_getSize_r(geos(), seq, &n);
  auto* pl = new AcDbPolyline();
  // The ring repeats its first point at the end; the polyline is closed instead.
  for (unsigned i = 0; i + 1 < n; ++i) {
    double x = 0, y = 0;
    GEOSCoordSeq_getX_r(geos(), seq, i, &x);
    GEOSCoordSeq_getY_r(geos(), seq, i, &y);
    pl->addVertexAt(pl->numVerts(), AcGePoint2d(x, y));
  }
  pl->setClosed(true);
  out.append(pl);
}

}  // namespace

int KxPoly::SlicePoly(const AcDbPolyline& poly, const AcDbPolyline& cutter, int mode, AcArray<AcDbPolyline*>& slices) {
  if (mode != 3) return 0;
  GEOSGeometry* a = polygonOf(poly);
  GEOSGeometry* b = polygonOf(cutter);
  const int before = slices.length();
  if (a && b) {
    if (GEOSGeometry* cut = GEOSIntersection_r(geos(), a, b)) {
      const int parts = GEOSGetNumGeometries_r(geos(), cut);
      // The parts still belong to cut, so it may be destroyed only after this loop.
      for (int i = 0; i < parts; ++i) appendPolygon(GEOSGetGeometryN_r(geos(), cut, i), slices);
      GEOSGeom_destroy_r(geos(), cut);
    }
  }
  if (a) GEOSGeom_destroy_r(geos(), a);
  if (b) GEOSGeom_destroy_r(geos(), b);
  // The array may already hold slices from earlier calls, so only the growth is counted.
  return slices.length() - before;
}
