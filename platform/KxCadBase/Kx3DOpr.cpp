// Planar polylines in space.
#include "KxCadBase/Kx3DOpr.h"

#include "arx/db/Polyline.h"
#include "arx/ge/Plane.h"
#include "arx/ge/Point2d.h"

// Unit axes x and y in the plane turn each 3D point into plan coordinates by dot products, so the
// vertices and bulges read counter-clockwise about n. With the normal +Z, the point (3, 4, 5)
// becomes the vertex (3, 4).
AcDbPolyline* Kx3DOpr::CreatePolyline(const AcArray<AcGePoint3d>& pts, const AcArray<double>& bulges, const AcGeVector3d& normal,
                                      int closed) {
  if (pts.isEmpty() || normal.isZeroLength()) return nullptr;
  const AcGeVector3d n = normal.normal();
  const AcGeVector3d x = acgeEntityXAxis(n), y = n.crossProduct(x);
  auto* pl = new AcDbPolyline(static_cast<unsigned int>(pts.length()));
  pl->setNormal(n);
  // The first point alone sets the plane; the offsets of later points along n are dropped.
  pl->setElevation(pts[0].asVector().dotProduct(n));
  for (int i = 0; i < pts.length(); ++i) {
    const AcGeVector3d v = pts[i].asVector();
    pl->addVertexAt(static_cast<unsigned int>(i), AcGePoint2d(v.dotProduct(x), v.dotProduct(y)), i < bulges.length() ? bulges[i] : 0.0);
  }
  pl->setClosed(closed != 0);
  return pl;
}

AcDbPolyline* Kx3DOpr::CreatePolyline(AcGePoint3d s, AcGePoint3d e, double bulge, const AcGeVector3d& normal, int) {
  AcArray<AcGePoint3d> pts;
  pts.append(s);
  pts.append(e);
  AcArray<double> bulges;
  bulges.append(bulge);
  // This bulge belongs to the closing segment, which the open path does not have.
  bulges.append(0.0);
  return CreatePolyline(pts, bulges, normal, 0);
}
