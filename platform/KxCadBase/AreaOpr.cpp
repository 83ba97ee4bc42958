// Projection of one border onto another; window rectangles as areas.
#include "KxCadBase/AreaOpr.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "arx/db/Polyline.h"

void AreaOpr::ProjectBorder(const CGeBorder& onto, const CGeBorder& b, CGeBorder& out, int) {
  // The result is cleared before the inputs are read, so out must not be the same object as onto
  // or b.
  out = CGeBorder();
  if (onto.IsNull() || b.IsNull()) return;
  double t1 = 0, t2 = 0;
  onto.GetParamAtPoint(b.GetPointBegin(), t1);
  onto.GetParamAtPoint(b.GetPointEnd(), t2);
  // Ordering the parameters makes b's own direction irrelevant; the piece runs the way onto does.
  if (t1 > t2) std::swap(t1, t2);
  // Parameters 0 and 1 are the ends of onto. A b projected to -0.5..0.4 keeps 0..0.4, while one at
  // 1.2..1.5 collapses to 1..1 and leaves no stretch.
  t1 = std::clamp(t1, 0.0, 1.0);
  t2 = std::clamp(t2, 0.0, 1.0);
  CGeBorder piece = onto;
  piece.ResignInTrack(onto.GetPointAtParam(t1), onto.GetPointAtParam(t2));
  if (piece.IsNull()) return;
  out = piece;
}

namespace {

CGeArea areaOf(const AcGePoint2d (&pts)[4]) {
  AcDbPolyline pl;
  for (unsigned i = 0; i < 4; ++i) pl.addVertexAt(i, pts[i]);
  pl.setClosed(true);
  CGeArea a;
  a.ResignFrom(pl);
  return a;
}

}  // namespace

CGeArea AreaOpr::GetRect(const AcGePoint3d& c1, const AcGePoint3d& c2) {
  const double x0 = std::min(c1.x, c2.x), x1 = std::max(c1.x, c2.x), y0 = std::min(c1.y, c2.y), y1 = std::max(c1.y, c2.y);
  const AcGePoint2d pts[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  return areaOf(pts);
}

CGeArea AreaOpr::GetRect(const AcGePoint3d& c, double size, const AcGeVector3d& dir) {
  double ux = dir.x, uy = dir.y;
  const double len = std::hypot(ux, uy);
  // Only x and y of dir count, so a purely vertical direction also falls back to the x axis.
  if (len <= 0) ux = 1, uy = 0;
  else ux /= len, uy /= len;
  const double h = size / 2;
  // Along dir by u, across it by v = u turned a right angle.
  const double vx = -uy, vy = ux;
  // The corners run counterclockwise around c. With size 600 and dir (0, 5), u is (0, 1) and v is
  // (-1, 0), so the first corner lies at (300, -300) from c.
  const AcGePoint2d pts[4] = {{c.x - h * ux - h * vx, c.y - h * uy - h * vy},
                              {c.x + h * ux - h * vx, c.y + h * uy - h * vy},
                              {c.x + h * ux + h * vx, c.y + h * uy + h * vy},
                              {c.x - h * ux + h * vx, c.y - h * uy + h * vy}};
  return areaOf(pts);
}
