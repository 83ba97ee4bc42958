// The lightweight polyline: plan vertices with bulges in the coordinate system of its normal, at
// an elevation, open or closed. Usable as a plain value outside any database, and cloneable.
// Segment i runs from vertex i to vertex i+1 (the last of a closed polyline back to vertex 0)
// with the bulge of vertex i; the bulge of the last vertex of an open polyline is kept but
// draws nothing. The parameter of vertex i is i; along a segment it grows in proportion to the
// length, so the end parameter is numVerts() - 1, or numVerts() when closed.
#pragma once
#include <vector>

#include "arx/db/Curve.h"
#include "arx/ge/CircArc2d.h"
#include "arx/ge/CircArc3d.h"
#include "arx/ge/LineSeg2d.h"
#include "arx/ge/LineSeg3d.h"

class AcDbPolyline : public AcDbCurve {
  ACRX_DECLARE_MEMBERS(AcDbPolyline)
 public:
  enum SegType { kLine = 0, kArc = 1, kCoincident = 2, kPoint = 3, kEmpty = 4 };

  AcDbPolyline();
  explicit AcDbPolyline(unsigned int reserve);
  ~AcDbPolyline() override;

  unsigned int numVerts() const { return static_cast<unsigned int>(verts_.size()); }
  // Inserts before index (numVerts() appends); widths below 0 mean 0. eInvalidIndex beyond the end.
  Acad::ErrorStatus addVertexAt(unsigned int index, const AcGePoint2d& pt, double bulge = 0, double startWidth = -1,
                                double endWidth = -1);
  Acad::ErrorStatus removeVertexAt(unsigned int index);
  // Keeps the first n vertices (all of them when reuse is true and n is not smaller), else
  // empties the polyline.
  Acad::ErrorStatus reset(bool reuse, unsigned int numVerts);
  // The vertex in world coordinates (3D) or in the polyline's own plane (2D).
  Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint3d& pt) const;
  Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint2d& pt) const;
  Acad::ErrorStatus setPointAt(unsigned int index, const AcGePoint2d& pt);
  Acad::ErrorStatus getBulgeAt(unsigned int index, double& bulge) const;
  Acad::ErrorStatus setBulgeAt(unsigned int index, double bulge);
  Acad::ErrorStatus getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const;
  Acad::ErrorStatus setWidthsAt(unsigned int index, double startWidth, double endWidth);
  // kEmpty for an index past the last segment, kPoint for a polyline of one vertex.
  SegType segType(unsigned int index) const;
  Acad::ErrorStatus getLineSegAt(unsigned int index, AcGeLineSeg2d& seg) const;
  Acad::ErrorStatus getLineSegAt(unsigned int index, AcGeLineSeg3d& seg) const;
  Acad::ErrorStatus getArcSegAt(unsigned int index, AcGeCircArc2d& arc) const;
  Acad::ErrorStatus getArcSegAt(unsigned int index, AcGeCircArc3d& arc) const;

  void setClosed(bool closed);
  bool isClosed() const override { return closed_; }
  double elevation() const { return elevation_; }
  void setElevation(double e);
  AcGeVector3d normal() const { return normal_; }
  Acad::ErrorStatus setNormal(const AcGeVector3d& n);
  // Reverses the order of the vertices; bulges follow their segments, negated.
  Acad::ErrorStatus reverseCurve();
  // The number of segments: numVerts() - 1, or numVerts() when closed (0 for no vertex).
  unsigned int numSegments() const;

  Acad::ErrorStatus getStartParam(double& param) const override;
  Acad::ErrorStatus getEndParam(double& param) const override;
  Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
  // The parameter on the first segment that holds the point (so a vertex gives its index).
  Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;
  Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
  Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& given, AcGePoint3d& closest, bool extend = false) const override;
  // The area enclosed by the vertices and bulges, as if closed; always positive.
  Acad::ErrorStatus getArea(double& area) const override;
  Acad::ErrorStatus getPlanPath(AcGePlanPath& path) const override;

  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
  // eInvalidInput for a transform that would not keep the arcs circular; a mirror negates the bulges.
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& m) override;
  bool worldDraw(AcGiWorldDraw* wd) const override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  void copyFieldsFrom(const AcDbObject& other) override;

 protected:
  bool extendsWhole() const override { return false; }

 private:
  struct Vertex {
    AcGePoint2d pt;
    double bulge = 0, startWidth = 0, endWidth = 0;
  };
  AcGePoint3d toWorld(const AcGePoint2d& p) const;
  AcGePoint2d toPlane(const AcGePoint3d& p, double* height = nullptr) const;
  // The plane segment i as a plan path piece, in the polyline's own plane.
  AcGePlanPath segmentInPlane(unsigned int i) const;
  double segmentLength(unsigned int i) const;
  bool flat() const;

  std::vector<Vertex> verts_;
  bool closed_ = false;
  double elevation_ = 0;
  AcGeVector3d normal_{0, 0, 1};
};
