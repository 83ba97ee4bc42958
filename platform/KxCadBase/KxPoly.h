// Operations on plan outlines held as polylines with bulges: building a closed outline, point
// location, "meets or covers" between two outlines, the segment under a point and the farthest
// point in a direction. Polylines are taken in their own plane coordinates (a plan outline has
// the normal +Z); arcs are followed by chords within 0.5 drawing units where a test needs a polygon.
#pragma once
#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"
#include "arx/ge/Point2d.h"
#include "arx/ge/Point3d.h"
#include "arx/ge/Vector2d.h"

class AcDbPolyline;
class CGeosShape;

class KxPoly {
 public:
  // A closed polyline through pts with the bulge of each segment (a missing bulge is 0); the
  // polyline is replaced. 0, leaving it as it was, for fewer than two points.
  static int AssignPoly(const AcArray<AcGePoint2d>& pts, const AcArray<double>& bulges, AcDbPolyline& out);

  // The outline is taken as closed whether or not it is flagged so. The boundary counts as
  // inside. 0 for an outline of fewer than three vertices without arcs (it holds no area).
  static bool IsPtIn(const AcDbPolyline& outline, const AcGePoint3d& pt);
  // 0 when the point is inside or within tol of the boundary, else 1.
  static int IsPtOut(const AcDbPolyline& outline, const AcGePoint3d& pt, double tol);
  // The shape IsPtIn tests the outline's points against (empty for an outline that holds no
  // area): made once where many points are tested against one outline.
  static CGeosShape AreaShape(const AcDbPolyline& outline);
  // IsPtOut with the outline's AreaShape made beforehand.
  static int IsPtOut(const AcDbPolyline& outline, const CGeosShape& area, const AcGePoint3d& pt, double tol);

  // 1 when the two outlines come within tol of each other (touching and crossing count) or one
  // lies inside the other; 0 otherwise, also when either has no vertex.
  static int IsIntersectOrCover(const AcDbPolyline& a, const AcDbPolyline& b, double tol);

  // The index of the segment (from vertex i to i + 1, the closing one of a closed polyline
  // included) that holds the point: the nearest of those within tol. -1 when no segment comes
  // within tol, and for a polyline without segments.
  static int GetPtIndex(const AcDbPolyline& pl, const AcGePoint3d& pt, double tol = 1.0);

  // The point of the outline (its vertices and arcs) farthest in the plan direction dir; its
  // projection on the unit dir is the far-point distance from the origin. 0, far untouched, for
  // an empty polyline or a zero direction. Of equally far points the first along the outline.
  static int GetFarPoint(const AcDbPolyline& pl, const AcGeVector2d& dir, AcGePoint3d& far);

  // The parts of poly that cutter covers, as closed chord polygons (arcs followed within 0.5)
  // appended to slices, which the caller deletes; an overlap that is only a touch gives none.
  // mode 3 (the covered parts) is the only mode known: any other appends nothing. Answers how
  // many were appended. Through GEOS (KxPoly_Slice.cpp).
  static int SlicePoly(const AcDbPolyline& poly, const AcDbPolyline& cutter, int mode, AcArray<AcDbPolyline*>& slices);
  // Vertex clean-up of an outline taken as closed: mode bit 1 drops a vertex that repeats the one
  // before it (within 1e-6), bit 2 drops a vertex between two straight segments that run on in
  // one line (the middle vertex lies within 1e-6 of the chord of its neighbours and between
  // them). Bulges stay with the segments they start. 0, pl unchanged, when fewer than two
  // vertices would remain; 1 otherwise.
  static int RemoveVertexNotNeed(AcDbPolyline& pl, int mode);
  // 1 when the two outlines are the same shape within tol: every vertex of each lies within tol
  // of the other's boundary (arcs followed within 0.5); 0 otherwise, also when either is empty.
  static bool IsSame(const AcDbPolyline& a, const AcDbPolyline& b, double tol);

  // The outline as a closed chord polygon (arcs followed within 0.5), z = 0, replacing pts.
  static void GetPolygon(const AcDbPolyline& pl, AcArray<AcGePoint3d>& pts);

  // The vertices (z = the elevation) and bulges, replacing the arrays' contents.
  static void GetPlPtAndBugle(const AcDbPolyline& pl, AcArray<AcGePoint3d>& pts, AcArray<double>& bulges);
  // Replaces the vertices of pl, keeping whether it is closed; a missing bulge is 0.
  static void ResetPlPtAndBugle(AcDbPolyline& pl, const AcArray<AcGePoint3d>& pts, const AcArray<double>& bulges);

  // One new line or arc per segment of the polyline (the closing one of a closed polyline
  // included), appended to its database's model space on the current layer, their ids appended
  // to out in segment order; the polyline stays. Segments of no length give nothing; an arc runs
  // counter-clockwise about +Z, from the segment's end for a clockwise segment. keepOption is
  // taken and not used. 1 whenever the entity is a polyline, 0 otherwise (it cannot be opened or
  // is no polyline).
  static int BreakPlToLineAndArc(AcDbObjectId pl, AcArray<AcDbObjectId>& out, int keepOption = 0);
};
