// The fold-point preview: its stretch, the point at a typed distance, and its plan drawing.
#include "KxAcEntBase/KxAcWindowPreview.h"

#include "arx/gi/WorldDraw.h"
#include "KxAcEntBase/WriteOpen.h"

// Holds a begin and an end point and draws the line between them. The position code decides which
// of the two LocateByDist measures from; drawing and extents ignore it.
ACRX_DEFINE_CREATABLE(CKxAcWindowPreview, AcDbEntity, L"KXACWINDOWPREVIEW")

CKxAcWindowPreview::CKxAcWindowPreview() = default;

CKxAcWindowPreview::CKxAcWindowPreview(const AcGePoint3d& begin, const AcGePoint3d& end) : begin_(begin), end_(end) {}

CKxAcWindowPreview::~CKxAcWindowPreview() = default;

void CKxAcWindowPreview::SetDWHPos(int code) {
  KxAssertWriteOpen(this, "CKxAcWindowPreview::SetDWHPos");
  if (code >= kBeforeStart && code <= kBeyondEnd) pos_ = code;
}

// With code 2, begin (0,0) and end (1000,0), the anchor is the end, so a dist of 300 gives
// (700,0); code 1 would give (300,0). A negative dist runs away from the other end.
AcGePoint3d CKxAcWindowPreview::LocateByDist(double dist) const {
  const bool fromBegin = pos_ == kFromStart || pos_ == kBeyondEnd;
  const AcGePoint3d anchor = fromBegin ? begin_ : end_;
  const AcGePoint3d other = fromBegin ? end_ : begin_;
  const AcGeVector3d dir = other - anchor;
  if (dir.isZeroLength()) return anchor;
  return anchor + dir.normal() * dist;
}

Acad::ErrorStatus CKxAcWindowPreview::getGeomExtents(AcDbExtents& extents) const {
  extents = AcDbExtents();
  extents.addPoint(begin_);
  extents.addPoint(end_);
  return Acad::eOk;
}

Acad::ErrorStatus CKxAcWindowPreview::transformBy(const AcGeMatrix3d& m) {
  begin_.transformBy(m);
  end_.transformBy(m);
  return Acad::eOk;
}

bool CKxAcWindowPreview::worldDraw(AcGiWorldDraw* wd) const {
  if (!wd) return false;
  // True tells the graphics system that drawing is complete, here with nothing drawn.
  if (!drawSelf_) return true;
  wd->setStyle("preview");
  wd->line(begin_, end_);
  return true;
}
