// A component entity laid along a centre line of vertices with bulges, with a width and a left
// width (the distance from the centre line to its left face; width / 2 when centred). Its outline
// is one band per segment.
#pragma once
#include <vector>

#include "KxAcEntBase/KxAcEntity.h"
#include "KxAcEntBase/WriteOpen.h"

class CKxAcLineEnt : public CKxAcEntity {
  ACRX_DECLARE_MEMBERS(CKxAcLineEnt)
 public:
  CKxAcLineEnt();
  ~CKxAcLineEnt() override;

  double GetWidth() const { return width_; }
  // Keeps the left width in proportion, so a centred entity stays centred.
  void setWidth(double width);
  double GetLeftWidth() const { return leftWidth_; }
  void SetLeftWidth(double leftWidth) { KxAssertWriteOpen(this, "CKxAcLineEnt::SetLeftWidth"); leftWidth_ = leftWidth; }
  double GetRightWidth() const { return width_ - leftWidth_; }

  int numVerts() const { return static_cast<int>(points_.size()); }
  // Vertex i; an index outside [0, numVerts) throws std::out_of_range.
  AcGePoint3d getPointAt(int i) const;
  virtual void setPointAt(int i, const AcGePoint3d& p);
  // The bulge of segment i (from vertex i to i + 1); positive is counter-clockwise.
  double getBulgeAt(int i) const;
  void setBulgeAt(int i, double bulge);
  virtual void setStartPoint(const AcGePoint3d& p) { KxAssertWriteOpen(this, "CKxAcLineEnt::setStartPoint"); setPointAt(0, p); }
  virtual void setEndPoint(const AcGePoint3d& p) { KxAssertWriteOpen(this, "CKxAcLineEnt::setEndPoint"); setPointAt(numVerts() - 1, p); }

  // Plan length of the centre line.
  double GetCenterLength() const;

  // The centre line as an open polyline with its bulges (replacing what it held).
  void GetPolyCent(AcDbPolyline& centre) const;
  // One segment: right face begin to end, end cap, left face back, begin cap, arcs kept exact.
  int GetBound(AcDbPolyline& bound) const override;
  std::vector<std::vector<AcGePoint3d>> GetOutlines() const override;
  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& m) override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  void copyFieldsFrom(const AcDbObject& other) override;

 protected:
  // Replaces the centre line; bulges has one entry per segment (missing ones are 0).
  void setVertices(const std::vector<AcGePoint3d>& points, const std::vector<double>& bulges);

 private:
  void checkVertex(int i) const;
  void checkSegment(int i) const;
  std::vector<AcGePoint3d> points_;
  std::vector<double> bulges_;  // one per segment
  double width_ = 0;
  double leftWidth_ = 0;
};
