// What an entity draws of itself: plan primitives handed to a drawing context. The SVG writer of
// the host is one such context; tests may record the primitives.
#pragma once
#include <string>

#include "arx/Acad.h"
#include "arx/ge/Point3d.h"

class AcGiWorldDraw {
 public:
  virtual ~AcGiWorldDraw() = default;
  // Colour index (1-255; 256 by layer is resolved by the caller before drawing) and layer name
  // of what follows; set by the caller from the entity before worldDraw, changeable inside it.
  virtual void setColor(Adesk::UInt16 colorIndex) = 0;
  virtual void setLayer(const std::wstring& layer) = 0;
  // A class name for styling, such as "beam", "wall", "opening", "column", "axis".
  virtual void setStyle(const std::string& style) = 0;

  virtual void polyline(const AcGePoint3d* points, int count, bool closed = false) = 0;
  void line(const AcGePoint3d& a, const AcGePoint3d& b) {
    AcGePoint3d p[2] = {a, b};
    polyline(p, 2);
  }
  virtual void circle(const AcGePoint3d& centre, double radius) = 0;
  // A counter-clockwise arc from startAngle to endAngle (radians from the x axis).
  virtual void arc(const AcGePoint3d& centre, double radius, double startAngle, double endAngle) = 0;
  // A closed, filled outline (walls, columns).
  virtual void polygon(const AcGePoint3d* points, int count) = 0;
  virtual void text(const AcGePoint3d& position, double height, double rotation, const std::wstring& text) = 0;
};
