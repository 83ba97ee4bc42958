// A flat snapshot of one existing beam for the ring-beam matching: its plan centre line (z 0),
// width, mean top and bottom elevations and plan outline. Made and deleted inside one input step.
#pragma once
#include "KxCadBase/GeBorder.h"
#include "arx/db/Polyline.h"
#include "arx/ge/Point3d.h"

class CLiangDrawInfo {
 public:
  CLiangDrawInfo() = default;
  virtual ~CLiangDrawInfo() = default;

  // The beam's centre line as a border.
  CGeBorder Border() const { return CGeBorder(ptBegin, ptEnd, bulge); }
  // The part of the wall border the beam covers: 1 when the beam runs parallel to the wall
  // (0.085 rad, concentric within 1.0), its projection onto the wall is not empty and it lies
  // within half its width of the wall; else 0.
  int ProjectOnWall(const CGeBorder& wall, CGeBorder& covered) const;
  // Narrows the wall's range [bottom, top] by this beam's range: a beam over the wall top brings
  // the top down to its bottom, one under the wall bottom brings the bottom up to its top, one
  // inside leaves it; one that covers the whole range leaves nothing (top := bottom).
  void ClipWallRange(double& top, double& bottom) const;
  // 1 when the beam runs along the wall: parallel, within half its width, and the wall's middle
  // projects onto the beam's centre line (both ends included).
  int IsAlongWall(const CGeBorder& wall) const;

  AcGePoint3d ptBegin;
  AcGePoint3d ptEnd;
  double bulge = 0;
  double width = 0;
  double dingBG = 0;
  double diBG = 0;
  // The plan outline: nothing of the matching reads it; it is kept for what the snapshot shows.
  AcDbPolyline outline;
};
