// The axis-grid line entity.
#include "KxAxisArx/KxAxisLine.h"

#include <cmath>

#include "KxAcEntBase/PlanGeom.h"
#include "arx/db/Filer.h"
#include "arx/ge/Matrix3d.h"
#include "arx/gi/WorldDraw.h"

// Implements an axis line with an optional label bubble at either end. Extents, hit test, box test
// and drawing each check the labelEnds_ bits and take the bubble position from BubbleCentre, so
// what is drawn and what can be picked stay in step. The same five fields are written, read and
// copied in dwgOutFields, dwgInFields and copyFieldsFrom; a new stored field has to go into all
// three.
ACRX_DEFINE_CREATABLE(CKxAxisLine, AcDbEntity, L"KXAXISLINE")

CKxAxisLine::CKxAxisLine() = default;
CKxAxisLine::CKxAxisLine(const AcGePoint3d& begin, const AcGePoint3d& end, const std::wstring& label)
    : begin_(begin), end_(end), label_(label) {}
CKxAxisLine::~CKxAxisLine() = default;

// The centre lies one radius beyond the line's end, so the circle touches the end point. With
// begin (0,0), end (10,0) and radius 2 the centres are (-2,0) and (12,0). A line without length in
// plan uses the x direction, which avoids dividing by zero.
AcGePoint3d CKxAxisLine::BubbleCentre(bool atEnd) const {
  AcGeVector3d d(end_.x - begin_.x, end_.y - begin_.y, 0);
  double len = d.length();
  d = len > 0 ? d / len : AcGeVector3d(1, 0, 0);
  const AcGePoint3d& from = atEnd ? end_ : begin_;
  double s = atEnd ? bubbleRadius_ : -bubbleRadius_;
  return AcGePoint3d(from.x + d.x * s, from.y + d.y * s, 0);
}

Acad::ErrorStatus CKxAxisLine::getGeomExtents(AcDbExtents& extents) const {
  AcDbExtents ext;
  ext.addPoint(AcGePoint3d(begin_.x, begin_.y, 0));
  ext.addPoint(AcGePoint3d(end_.x, end_.y, 0));
  for (bool atEnd : {false, true}) {
    if (!(labelEnds_ & (atEnd ? kLabelAtEnd : kLabelAtStart))) continue;
    AcGePoint3d c = BubbleCentre(atEnd);
    // Two opposite corners of the square around the circle are enough: centre (12,0) with radius 2
    // adds (10,-2) and (14,2).
    ext.addPoint(AcGePoint3d(c.x - bubbleRadius_, c.y - bubbleRadius_, 0));
    ext.addPoint(AcGePoint3d(c.x + bubbleRadius_, c.y + bubbleRadius_, 0));
  }
  extents = ext;
  return Acad::eOk;
}

Acad::ErrorStatus CKxAxisLine::transformBy(const AcGeMatrix3d& m) {
  AcGeVector3d x(1, 0, 0), y(0, 1, 0);
  x.transformBy(m);
  y.transformBy(m);
  begin_.transformBy(m);
  end_.transformBy(m);
  // The radius grows by the square root of the plan area factor. A uniform scale of 3 gives 9 and
  // so a factor of 3; scales of 4 and 1 give 2, which keeps the bubble a circle. Mirroring makes
  // the determinant negative, hence fabs before the root.
  bubbleRadius_ *= std::sqrt(std::fabs(x.x * y.y - x.y * y.x));
  return Acad::eOk;
}

bool CKxAxisLine::hitTest(const AcGePoint3d& point, double aperture) const {
  if (kxplan::distanceToSegment(point, begin_, end_) <= aperture) return true;
  for (bool atEnd : {false, true}) {
    if (!(labelEnds_ & (atEnd ? kLabelAtEnd : kLabelAtStart))) continue;
    AcGePoint3d c = BubbleCentre(atEnd);
    // The whole disc counts as a hit, not just its rim.
    if (std::hypot(point.x - c.x, point.y - c.y) <= bubbleRadius_ + aperture) return true;
  }
  return false;
}

bool CKxAxisLine::crossesBox(const AcDbExtents& box) const {
  if (kxplan::outlineMeetsBox({begin_, end_}, box, false)) return true;
  for (bool atEnd : {false, true}) {
    if (!(labelEnds_ & (atEnd ? kLabelAtEnd : kLabelAtStart))) continue;
    // The bubble meets the box when the box's nearest point to its centre lies within the radius.
    AcGePoint3d c = BubbleCentre(atEnd);
    // Clamping the centre to the box gives the nearest point. For a box from (0,0) to (10,10),
    // centre (13,4) and radius 3 it is (10,4), at distance 3, which still meets.
    double nx = std::fmax(box.minPoint().x, std::fmin(c.x, box.maxPoint().x));
    double ny = std::fmax(box.minPoint().y, std::fmin(c.y, box.maxPoint().y));
    if (std::hypot(nx - c.x, ny - c.y) <= bubbleRadius_) return true;
  }
  return false;
}

bool CKxAxisLine::worldDraw(AcGiWorldDraw* wd) const {
  if (!wd) return false;
  wd->setStyle("axis");
  wd->line(begin_, end_);
  for (bool atEnd : {false, true}) {
    if (!(labelEnds_ & (atEnd ? kLabelAtEnd : kLabelAtStart))) continue;
    AcGePoint3d c = BubbleCentre(atEnd);
    wd->setStyle("axis-bubble");
    wd->circle(c, bubbleRadius_);
    // An unlabelled line keeps its empty bubble.
    if (!label_.empty()) {
      wd->setStyle("axis-label");
      wd->text(c, bubbleRadius_, 0, label_);
    }
  }
  return true;
}

Acad::ErrorStatus CKxAxisLine::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writePoint3d("begin", begin_);
  filer->writePoint3d("end", end_);
  filer->writeString("label", label_);
  filer->writeInt("labelEnds", labelEnds_);
  filer->writeDouble("bubbleRadius", bubbleRadius_);
  return filer->filerStatus();
}

Acad::ErrorStatus CKxAxisLine::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  filer->readPoint3d("begin", begin_);
  filer->readPoint3d("end", end_);
  filer->readString("label", label_);
  // Starts from the current value and goes through SetLabelEnds only when the read succeeds;
  // otherwise the ends stay as they were.
  int ends = labelEnds_;
  if (filer->readInt("labelEnds", ends)) SetLabelEnds(ends);
  filer->readDouble("bubbleRadius", bubbleRadius_);
  return filer->filerStatus();
}

void CKxAxisLine::copyFieldsFrom(const AcDbObject& other) {
  AcDbEntity::copyFieldsFrom(other);
  // The cast is null for an object of another class; then only the base fields are copied.
  if (const CKxAxisLine* o = CKxAxisLine::cast(&other)) {
    begin_ = o->begin_;
    end_ = o->end_;
    label_ = o->label_;
    labelEnds_ = o->labelEnds_;
    bubbleRadius_ = o->bubbleRadius_;
  }
}
