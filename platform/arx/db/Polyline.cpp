// The lightweight polyline entity.
#include "arx/db/Polyline.h"

#include <algorithm>
#include <cmath>

#include "arx/db/Filer.h"
#include "arx/ge/Bulge.h"
#include "arx/ge/Plane.h"
#include "arx/gi/WorldDraw.h"

// Stores a planar outline as 2D vertices and turns it into world geometry on demand. Editing
// methods check for write access and then change the vertex list or the plane. Query methods take
// segments from the same list, work in the polyline's own plane and go through toWorld and toPlane
// at the edges, so the normal and elevation must always describe the plane the vertices were
// stored in. numSegments bounds the segment loops, and the wrap from the last vertex to vertex 0
// is a modulo on the vertex count. Filing writes and reads the same flat list of five numbers per
// vertex.
ACRX_DEFINE_CREATABLE(AcDbPolyline, AcDbCurve, L"LWPOLYLINE")

AcDbPolyline::AcDbPolyline() = default;
AcDbPolyline::AcDbPolyline(unsigned int reserve) { verts_.reserve(reserve); }
AcDbPolyline::~AcDbPolyline() = default;

// The bulge belongs to the segment that leaves a vertex. Inserting in the middle of an arc
// therefore leaves the old bulge on the vertex before, which now bends only as far as the new
// point, while the new vertex's bulge shapes the rest.
Acad::ErrorStatus AcDbPolyline::addVertexAt(unsigned int index, const AcGePoint2d& pt, double bulge, double sw, double ew) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  if (index > verts_.size()) return Acad::eInvalidIndex;
  if (!std::isfinite(pt.x) || !std::isfinite(pt.y) || !std::isfinite(bulge)) return Acad::eInvalidInput;
  // With 0.0 as the first argument, std::max also turns a NaN width into 0, so widths need no
  // check of their own.
  verts_.insert(verts_.begin() + index, Vertex{pt, bulge, std::max(0.0, sw), std::max(0.0, ew)});
  return Acad::eOk;
}

// The removed vertex takes its bulge and widths with it. The vertex before it keeps its own, and
// they now apply to the longer segment up to the next remaining vertex.
Acad::ErrorStatus AcDbPolyline::removeVertexAt(unsigned int index) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  if (index >= verts_.size()) return Acad::eInvalidIndex;
  verts_.erase(verts_.begin() + index);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::reset(bool reuse, unsigned int n) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  if (reuse && n <= verts_.size())
    verts_.resize(n);
  else if (!reuse)
    verts_.clear();
  return Acad::eOk;
}

AcGePoint3d AcDbPolyline::toWorld(const AcGePoint2d& p) const {
  // Both in-plane axes are derived from the normal alone, here and in toPlane, so the two
  // conversions undo each other as long as the normal has unit length and does not change between
  // them.
  AcGeVector3d x = acgeEntityXAxis(normal_), y = normal_.crossProduct(x);
  return AcGePoint3d::kOrigin + normal_ * elevation_ + x * p.x + y * p.y;
}

AcGePoint2d AcDbPolyline::toPlane(const AcGePoint3d& p, double* height) const {
  AcGeVector3d x = acgeEntityXAxis(normal_), y = normal_.crossProduct(x), v = p.asVector();
  // The height is the signed distance from the polyline's plane. The returned 2D point is the
  // projection along the normal, so a caller that cares whether the point lies in the plane must
  // ask for the height.
  if (height) *height = v.dotProduct(normal_) - elevation_;
  return {v.dotProduct(x), v.dotProduct(y)};
}

// Also true for a normal pointing straight down, which is why getPlanPath still has to look at the
// sign of z.
bool AcDbPolyline::flat() const { return normal_.isParallelTo(AcGeVector3d::kZAxis, AcGeTol(1e-10, 1e-9)); }

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint3d& pt) const {
  if (index >= verts_.size()) return Acad::eInvalidIndex;
  pt = toWorld(verts_[index].pt);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint2d& pt) const {
  if (index >= verts_.size()) return Acad::eInvalidIndex;
  pt = verts_[index].pt;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setPointAt(unsigned int index, const AcGePoint2d& pt) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  if (index >= verts_.size()) return Acad::eInvalidIndex;
  verts_[index].pt = pt;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getBulgeAt(unsigned int index, double& bulge) const {
  if (index >= verts_.size()) return Acad::eInvalidIndex;
  bulge = verts_[index].bulge;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setBulgeAt(unsigned int index, double bulge) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  if (index >= verts_.size()) return Acad::eInvalidIndex;
  if (!std::isfinite(bulge)) return Acad::eInvalidInput;
  verts_[index].bulge = bulge;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getWidthsAt(unsigned int index, double& sw, double& ew) const {
  if (index >= verts_.size()) return Acad::eInvalidIndex;
  sw = verts_[index].startWidth;
  ew = verts_[index].endWidth;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setWidthsAt(unsigned int index, double sw, double ew) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  if (index >= verts_.size()) return Acad::eInvalidIndex;
  verts_[index].startWidth = std::max(0.0, sw);
  verts_[index].endWidth = std::max(0.0, ew);
  return Acad::eOk;
}

unsigned int AcDbPolyline::numSegments() const {
  unsigned int n = numVerts();
  if (n < 2) return 0;
  // A closed polyline of two vertices has two segments, out and back. One vertex gives none even
  // when closed.
  return closed_ ? n : n - 1;
}

AcDbPolyline::SegType AcDbPolyline::segType(unsigned int index) const {
  // Tested before the segment count, because a single vertex has no segments and would otherwise
  // come out as kEmpty.
  if (verts_.size() == 1 && index == 0) return kPoint;
  if (index >= numSegments()) return kEmpty;
  const Vertex& a = verts_[index];
  const Vertex& b = verts_[(index + 1) % verts_.size()];
  // Coincident ends win over the bulge, since no arc can be built on a chord of zero length.
  // getArcSegAt thus refuses such a segment even when its bulge is not 0.
  if (a.pt.isEqualTo(b.pt)) return kCoincident;
  return a.bulge != 0 ? kArc : kLine;
}

Acad::ErrorStatus AcDbPolyline::getLineSegAt(unsigned int index, AcGeLineSeg2d& seg) const {
  // Only the index is checked, not the kind of segment: for an arc the result is its chord.
  if (index >= numSegments()) return Acad::eInvalidIndex;
  seg.set(verts_[index].pt, verts_[(index + 1) % verts_.size()].pt);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getLineSegAt(unsigned int index, AcGeLineSeg3d& seg) const {
  if (index >= numSegments()) return Acad::eInvalidIndex;
  seg.set(toWorld(verts_[index].pt), toWorld(verts_[(index + 1) % verts_.size()].pt));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getArcSegAt(unsigned int index, AcGeCircArc2d& arc) const {
  if (segType(index) != kArc) return Acad::eInvalidIndex;
  const Vertex& a = verts_[index];
  return arc.set(a.pt, verts_[(index + 1) % verts_.size()].pt, a.bulge, false) ? Acad::eOk : Acad::eInvalidInput;
}

Acad::ErrorStatus AcDbPolyline::getArcSegAt(unsigned int index, AcGeCircArc3d& arc) const {
  AcGeCircArc2d a;
  Acad::ErrorStatus es = getArcSegAt(index, a);
  if (es != Acad::eOk) return es;
  // Counter-clockwise in the polyline's plane is about its normal; clockwise about the reverse.
  AcGePoint3d c = toWorld(a.center()), s = toWorld(a.startPoint());
  // The reference vector points from the center to the start, so the arc begins at angle 0 and
  // runs to the included angle in the direction of travel, whichever way the normal was turned.
  AcGeCircArc3d r(c, a.isClockWise() ? -normal_ : normal_, s - c, a.radius(), 0, a.includedAngle());
  r.anchorStart(s);
  arc = r;
  return Acad::eOk;
}

void AcDbPolyline::setClosed(bool closed) {
  if (assertWriteEnabled() == Acad::eOk) closed_ = closed;
}

void AcDbPolyline::setElevation(double e) {
  // With no status to return, a refused write or a value that is not finite leaves the elevation
  // as it was.
  if (assertWriteEnabled() == Acad::eOk && std::isfinite(e)) elevation_ = e;
}

Acad::ErrorStatus AcDbPolyline::setNormal(const AcGeVector3d& n) {
  // A zero vector has no direction to normalize. The stored normal has to be of unit length
  // because toWorld scales it by the elevation and toPlane takes dot products with it.
  if (n.isZeroLength()) return Acad::eInvalidInput;
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es == Acad::eOk) normal_ = std::fabs(n.length() - 1) <= 1e-12 ? n : n.normal();  // keeps a filed unit normal bit for bit
  return es;
}

Acad::ErrorStatus AcDbPolyline::reverseCurve() {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk || verts_.size() < 2) return es;
  size_t n = verts_.size();
  std::vector<Vertex> r(n);
  // Segment i (vertex i to i+1) becomes the segment from the image of i+1 to that of i.
  if (closed_) {
    // Vertex 0 stays the start of a closed polyline. With four vertices the new order is 0, 3, 2,
    // 1, and the segments below are taken from old vertices 3, 2, 1, 0: new segment 0 runs from 0
    // to 3, which is old segment 3 backwards.
    for (size_t k = 0; k < n; ++k) r[k].pt = verts_[(n - k) % n].pt;
    for (size_t k = 0; k < n; ++k) {
      const Vertex& seg = verts_[(2 * n - k - 1) % n];
      r[k].bulge = -seg.bulge;
      r[k].startWidth = seg.endWidth;
      r[k].endWidth = seg.startWidth;
    }
  } else {
    for (size_t k = 0; k < n; ++k) r[k].pt = verts_[n - 1 - k].pt;
    // Stops one short, because the new last vertex starts no segment; its bulge and widths stay 0.
    // With four vertices the points come from 3, 2, 1, 0 and the segments from 2, 1, 0.
    for (size_t k = 0; k + 1 < n; ++k) {
      const Vertex& seg = verts_[n - 2 - k];
      r[k].bulge = -seg.bulge;
      r[k].startWidth = seg.endWidth;
      r[k].endWidth = seg.startWidth;
    }
  }
  verts_ = std::move(r);
  return Acad::eOk;
}

// The caller must pass an index below numSegments(). The path holds this one segment, which
// callers read back as piece(0).
AcGePlanPath AcDbPolyline::segmentInPlane(unsigned int i) const {
  AcGePlanPath p;
  const Vertex& a = verts_[i];
  p.addBulged(a.pt, verts_[(i + 1) % verts_.size()].pt, a.bulge);
  return p;
}

double AcDbPolyline::segmentLength(unsigned int i) const {
  const Vertex& a = verts_[i];
  return AcGeBulge::length(a.pt, verts_[(i + 1) % verts_.size()].pt, a.bulge);
}

Acad::ErrorStatus AcDbPolyline::getStartParam(double& param) const {
  if (verts_.empty()) return Acad::eDegenerateGeometry;
  param = 0;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getEndParam(double& param) const {
  if (verts_.empty()) return Acad::eDegenerateGeometry;
  param = numSegments();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAtParam(double param, AcGePoint3d& point) const {
  unsigned int n = numSegments();
  if (verts_.empty() || !std::isfinite(param)) return Acad::eInvalidInput;
  constexpr double kSlack = 1e-12;
  // The slack absorbs rounding in a parameter computed by the caller; the clamps below bring such
  // a value back onto the curve.
  if (param < -kSlack || param > n + kSlack) return Acad::eInvalidInput;
  if (n == 0) {
    point = toWorld(verts_[0].pt);
    return Acad::eOk;
  }
  // The end parameter belongs to the last segment rather than to one past it. With four segments,
  // 2.5 gives segment 2 at fraction 0.5, and 4 gives segment 3 at fraction 1.
  unsigned int i = std::min(n - 1, static_cast<unsigned int>(std::max(0.0, std::floor(param))));
  double f = std::clamp(param - i, 0.0, 1.0);
  const AcGePlanPath seg = segmentInPlane(i);
  const AcGePlanPath::Piece& piece = seg.piece(0);
  // An arc is evaluated by angle from its start and a line by fraction, so the fraction is scaled
  // by the included angle for arcs only. getParamAtPoint divides by the same angle on the way
  // back.
  AcGePoint2d q = piece.isArc ? piece.arc.evalPoint(f * piece.arc.includedAngle()) : piece.line.evalPoint(f);
  point = toWorld(q);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  if (verts_.empty()) return Acad::eInvalidInput;
  AcDbExtents ext;
  getGeomExtents(ext);
  AcGeVector3d diag = ext.maxPoint() - ext.minPoint();
  // The tolerance is taken from the size of the outline or a thousandth of the point's distance
  // from the origin, whichever is larger, so that a small polyline far from the origin is not held
  // to a tolerance fit only for its size.
  double tol = onCurveTol(std::max(diag.length(), point.asVector().length() * 1e-3));
  double h = 0;
  AcGePoint2d q = toPlane(point, &h);
  // toPlane drops the height, so without this test a point straight above the curve would be
  // accepted.
  if (std::fabs(h) > tol) return Acad::eInvalidInput;
  unsigned int n = numSegments();
  if (n == 0) {
    if (q.distanceTo(verts_[0].pt) > tol) return Acad::eInvalidInput;
    param = 0;
    return Acad::eOk;
  }
  for (unsigned int i = 0; i < n; ++i) {
    const AcGePlanPath seg = segmentInPlane(i);
  const AcGePlanPath::Piece& piece = seg.piece(0);
    const AcGeCurve2d& c = piece.curve();
    double t = c.paramOf(q);
    // The first segment that fits wins. The vertex between segments 0 and 1 is found at the end of
    // segment 0, as 0 + 1 = 1, and the start of a closed polyline gives 0, not the end parameter.
    if (c.evalPoint(t).distanceTo(q) > tol) continue;
    double f = piece.isArc ? t / piece.arc.includedAngle() : t;
    param = i + f;
    return Acad::eOk;
  }
  return Acad::eInvalidInput;
}

Acad::ErrorStatus AcDbPolyline::getDistAtParam(double param, double& dist) const {
  unsigned int n = numSegments();
  if (verts_.empty() || !std::isfinite(param) || param < -1e-12 || param > n + 1e-12) return Acad::eInvalidInput;
  double d = 0;
  // Whole segments count in full and the last one by its fraction. With lengths 3 and 4, parameter
  // 1.5 gives 3 + 4 * 0.5 = 5. Scaling by the fraction holds for arcs too, as their parameter is
  // proportional to length.
  for (unsigned int i = 0; i < n && param > i; ++i) d += segmentLength(i) * std::min(1.0, param - i);
  dist = d;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getClosestPointTo(const AcGePoint3d& given, AcGePoint3d& closest, bool) const {
  if (verts_.empty()) return Acad::eDegenerateGeometry;
  AcGePlanPath path;
  unsigned int n = numSegments();
  if (n == 0) {
    closest = toWorld(verts_[0].pt);
    return Acad::eOk;
  }
  for (unsigned int i = 0; i < n; ++i) {
    const AcGePlanPath seg = segmentInPlane(i);
    const AcGePlanPath::Piece& p = seg.piece(0);
    if (p.isArc)
      path.addArc(p.arc);
    else
      path.addLine(p.line.startPoint(), p.line.endPoint());
  }
  // The curve lies in one plane, so the point nearest to the projection of the given point is also
  // the nearest in space. The search can therefore run in 2D.
  closest = toWorld(path.closestPointTo(toPlane(given)));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getArea(double& area) const {
  size_t n = verts_.size();
  if (n < 2) {
    area = 0;
    return Acad::eOk;
  }
  double a = 0;
  for (size_t i = 0; i < n; ++i) {
    const AcGePoint2d& p = verts_[i].pt;
    const AcGePoint2d& q = verts_[(i + 1) % n].pt;
    // Shoelace sum over the chords, with the closing chord included even for an open polyline. The
    // unit square from (0, 0) counter-clockwise adds 0, 0.5, 0.5 and 0, giving 1.
    a += (p.x * q.y - q.x * p.y) / 2;
    // Adds the area between chord and arc. The last vertex of an open polyline is left out,
    // because its bulge belongs to no segment.
    if (i + 1 < n || closed_) a += AcGeBulge::segmentArea(p, q, verts_[i].bulge);
  }
  area = std::fabs(a);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPlanPath(AcGePlanPath& path) const {
  path.clear();
  if (verts_.empty()) return Acad::eDegenerateGeometry;
  unsigned int n = numSegments();
  if (n == 0) {
    AcGePoint3d p = toWorld(verts_[0].pt);
    // A single vertex becomes a line of zero length, so the path still holds its position.
    path.addLine(AcGePoint2d(p.x, p.y), AcGePoint2d(p.x, p.y));
    return Acad::eOk;
  }
  if (flat()) {
    // Seen from below the plane's own counter-clockwise is clockwise in plan.
    double sense = normal_.z > 0 ? 1 : -1;
    for (unsigned int i = 0; i < n; ++i) {
      AcGePoint3d a = toWorld(verts_[i].pt), b = toWorld(verts_[(i + 1) % verts_.size()].pt);
      path.addBulged(AcGePoint2d(a.x, a.y), AcGePoint2d(b.x, b.y), verts_[i].bulge * sense);
    }
    return Acad::eOk;
  }
  for (unsigned int i = 0; i < n; ++i) {
    AcGeCircArc3d arc;
    // In a tilted plane a circular arc does not project to a circle, so arcs are built in 3D first
    // and handed to addPlanArc. Straight and coincident segments fail this call and go in as
    // lines.
    if (getArcSegAt(i, arc) == Acad::eOk) {
      addPlanArc(path, arc);
    } else {
      AcGePoint3d a = toWorld(verts_[i].pt), b = toWorld(verts_[(i + 1) % verts_.size()].pt);
      path.addLine(AcGePoint2d(a.x, a.y), AcGePoint2d(b.x, b.y));
    }
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getGeomExtents(AcDbExtents& extents) const {
  extents = AcDbExtents();
  if (verts_.empty()) return Acad::eInvalidExtents;
  for (const Vertex& v : verts_) extents.addPoint(toWorld(v.pt));
  for (unsigned int i = 0; i < numSegments(); ++i) {
    AcGeCircArc3d arc;
    if (getArcSegAt(i, arc) != Acad::eOk) continue;
    AcGePoint3d lo, hi;
    // An arc can reach beyond both of its end points, so the vertices alone would give extents
    // that are too small.
    arc.boundingBox(lo, hi);
    extents.addPoint(lo);
    extents.addPoint(hi);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::transformBy(const AcGeMatrix3d& m) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  if (!m.isUniScaledOrtho()) return Acad::eInvalidInput;
  AcGeVector3d x = acgeEntityXAxis(normal_), y = normal_.crossProduct(x);
  AcGeVector3d n = m.apply(normal_).normal();
  // A mirror turns the plane's sense over: keep the normal's image and negate the bulges.
  bool mirrored = m.apply(x).crossProduct(m.apply(y)).dotProduct(n) < 0;
  std::vector<AcGePoint3d> world;
  // World positions are taken while the old normal and elevation are still in place, since toWorld
  // reads both. The later toPlane calls need the new normal, so the order of these steps matters.
  for (const Vertex& v : verts_) world.push_back(m.apply(toWorld(v.pt)));
  AcGePoint3d onPlane = m.apply(toWorld(AcGePoint2d(0, 0)));
  normal_ = n;
  // The elevation is the new plane's distance from the origin along its normal. It is taken from a
  // point of the plane, not from a vertex, so an empty polyline is moved correctly too.
  elevation_ = onPlane.asVector().dotProduct(n);
  for (size_t i = 0; i < verts_.size(); ++i) {
    verts_[i].pt = toPlane(world[i]);
    if (mirrored) verts_[i].bulge = -verts_[i].bulge;
    verts_[i].startWidth *= m.scale();
    verts_[i].endWidth *= m.scale();
  }
  return Acad::eOk;
}

bool AcDbPolyline::worldDraw(AcGiWorldDraw* wd) const {
  if (!wd) return false;
  if (verts_.empty()) return true;
  // Arcs are drawn as chords of at most 2 degrees, so the whole outline is one chain.
  std::vector<AcGePoint3d> pts;
  unsigned int n = numSegments();
  pts.push_back(toWorld(verts_[0].pt));
  for (unsigned int i = 0; i < n; ++i) {
    AcGeCircArc2d a;
    if (getArcSegAt(i, a) == Acad::eOk) {
      // An arc of 1 radian gives 28.6 steps, rounded up to 29, and so 28 inner points; its ends
      // come from the vertices. The minimum of 2 keeps a midpoint on even the smallest arc.
      int steps = std::max(2, static_cast<int>(std::ceil(a.includedAngle() / (M_PI / 90))));
      for (int k = 1; k < steps; ++k) pts.push_back(toWorld(a.evalPoint(a.includedAngle() * k / steps)));
    }
    if (closed_ && i + 1 == n) break;  // the closing vertex is vertex 0 again
    pts.push_back(toWorld(verts_[(i + 1) % verts_.size()].pt));
  }
  wd->polyline(pts.data(), static_cast<int>(pts.size()), closed_);
  return true;
}

Acad::ErrorStatus AcDbPolyline::dwgOutFields(AcDbDwgFiler* filer) const {
  AcDbCurve::dwgOutFields(filer);
  std::vector<double> v;
  v.reserve(verts_.size() * 5);
  // The order x, y, bulge, start width, end width is the filed layout, and dwgInFields takes the
  // list apart by position. Three vertices make 15 numbers.
  for (const Vertex& x : verts_) {
    v.push_back(x.pt.x);
    v.push_back(x.pt.y);
    v.push_back(x.bulge);
    v.push_back(x.startWidth);
    v.push_back(x.endWidth);
  }
  filer->writeDoubles("vertices", v);
  filer->writeBool("closed", closed_);
  filer->writeDouble("elevation", elevation_);
  filer->writeVector3d("normal", normal_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolyline::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  std::vector<double> v;
  bool closed = false;
  double elev = 0;
  AcGeVector3d n;
  // Everything is read into locals and checked before a member changes, so a failed read leaves
  // the vertices, closed flag and plane as they were.
  if (!filer->readDoubles("vertices", v) || !filer->readBool("closed", closed) || !filer->readDouble("elevation", elev) ||
      !filer->readVector3d("normal", n))
    return filer->filerStatus();
  if (v.size() % 5 != 0 || n.isZeroLength()) {
    filer->setError(n.isZeroLength() ? "field 'normal' expected a non-zero vector"
                                     : "field 'vertices' expected x, y, bulge, start width, end width per vertex");
    return filer->filerStatus();
  }
  verts_.clear();
  for (size_t i = 0; i < v.size(); i += 5) verts_.push_back(Vertex{{v[i], v[i + 1]}, v[i + 2], v[i + 3], v[i + 4]});
  closed_ = closed;
  elevation_ = elev;
  normal_ = std::fabs(n.length() - 1) <= 1e-12 ? n : n.normal();  // keeps a filed unit normal bit for bit
  return Acad::eOk;
}

void AcDbPolyline::copyFieldsFrom(const AcDbObject& other) {
  AcDbCurve::copyFieldsFrom(other);
  // An object of another class casts to null, and then only the base class part is copied.
  if (auto* o = AcDbPolyline::cast(&other); o && o != this) {
    verts_ = o->verts_;
    closed_ = o->closed_;
    elevation_ = o->elevation_;
    normal_ = o->normal_;
  }
}
