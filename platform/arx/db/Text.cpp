// The single-line text entity.
#include "arx/db/Text.h"

#include <cmath>

#include "arx/db/Filer.h"
#include "arx/ge/LineSeg2d.h"
#include "arx/gi/WorldDraw.h"

// Keeps a single-line text as five fields and derives its geometry from them. getBoxCorners turns
// the fields into a rectangle, and the extents, pick and crossing tests all start from it, so a
// change there reaches all three. The setters and transformBy need the object open for write.
// Filing reads the fields under the names they were written with.
ACRX_DEFINE_CREATABLE(AcDbText, AcDbEntity, L"TEXT")

namespace {
// Half-width forms (0xFF61 to 0xFFDF) fall between the last ranges and so count as narrow.
bool isWide(wchar_t c) {
  return (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6);
}

// Inside the convex counter-clockwise quad, boundary included.
bool insideQuad(const AcGePoint2d q[4], const AcGePoint2d& p) {
  // A negative cross product puts p to the right of that edge, which for a counter-clockwise quad
  // means outside. Zero is let through, so a point on an edge counts as inside.
  for (int i = 0; i < 4; ++i)
    if ((q[(i + 1) % 4] - q[i]).crossProduct(p - q[i]) < 0) return false;
  return true;
}
}  // namespace

AcDbText::AcDbText() = default;
// The test height > 0 is false for NaN too, so NaN, zero and negative heights all become 2.5. Null
// text becomes an empty string.
AcDbText::AcDbText(const AcGePoint3d& position, const ACHAR* text, double height, double rotation)
    : position_(position), height_(height > 0 ? height : 2.5), rotation_(rotation), text_(text ? text : L"") {}
AcDbText::~AcDbText() = default;

Acad::ErrorStatus AcDbText::setPosition(const AcGePoint3d& p) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es == Acad::eOk) position_ = p;
  return es;
}

Acad::ErrorStatus AcDbText::setHeight(double h) {
  // Written as !(h > 0) because h <= 0 would let NaN through; isfinite then stops infinity. A bad
  // value is reported before write access is checked.
  if (!(h > 0) || !std::isfinite(h)) return Acad::eInvalidInput;
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es == Acad::eOk) height_ = h;
  return es;
}

Acad::ErrorStatus AcDbText::setRotation(double r) {
  if (!std::isfinite(r)) return Acad::eInvalidInput;
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es == Acad::eOk) rotation_ = r;
  return es;
}

Acad::ErrorStatus AcDbText::setWidthFactor(double w) {
  if (!(w > 0) || !std::isfinite(w)) return Acad::eInvalidInput;
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es == Acad::eOk) widthFactor_ = w;
  return es;
}

Acad::ErrorStatus AcDbText::setTextString(const ACHAR* text) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es == Acad::eOk) text_ = text ? text : L"";
  return es;
}

void AcDbText::getBoxCorners(AcGePoint3d corners[4]) const {
  double w = 0;
  // Two Latin letters and one ideograph add up to 0.6 + 0.6 + 1.0 = 2.2; at height 2.5 and width
  // factor 1 the box is 5.5 wide.
  for (wchar_t c : text_) w += isWide(c) ? 1.0 : 0.6;
  w *= height_ * widthFactor_;
  // u runs along the baseline and v is u turned a quarter counter-clockwise. Both have z 0, so the
  // box stays flat at the insertion point's z.
  AcGeVector3d u(std::cos(rotation_), std::sin(rotation_), 0), v(-std::sin(rotation_), std::cos(rotation_), 0);
  corners[0] = position_;
  corners[1] = position_ + u * w;
  corners[2] = position_ + u * w + v * height_;
  corners[3] = position_ + v * height_;
}

Acad::ErrorStatus AcDbText::getGeomExtents(AcDbExtents& extents) const {
  AcGePoint3d c[4];
  getBoxCorners(c);
  // Starts from fresh extents, so whatever the caller's variable held is not merged in.
  extents = AcDbExtents();
  for (const AcGePoint3d& p : c) extents.addPoint(p);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbText::transformBy(const AcGeMatrix3d& m) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  // One height and one rotation cannot express a shear or unequal scales, so such a matrix is
  // refused before a field changes.
  if (!m.isUniScaledOrtho()) return Acad::eInvalidInput;
  // The direction is taken from the old rotation, before that is overwritten. A quarter turn maps
  // (1, 0) to (0, 1), and atan2(1, 0) gives pi/2; the vector's length does not matter there, so
  // scale goes into the height alone.
  AcGeVector3d u = m.apply(AcGeVector3d(std::cos(rotation_), std::sin(rotation_), 0));
  position_ = m.apply(position_);
  rotation_ = std::atan2(u.y, u.x);
  height_ *= m.scale();
  return Acad::eOk;
}

bool AcDbText::hitTest(const AcGePoint3d& point, double aperture) const {
  AcGePoint3d c[4];
  getBoxCorners(c);
  AcGePoint2d q[4], p(point.x, point.y);
  for (int i = 0; i < 4; ++i) q[i] = AcGePoint2d(c[i].x, c[i].y);
  // Picks work in plan, with z dropped. A point inside hits whatever the aperture; the aperture
  // only widens the box outward from its edges.
  if (insideQuad(q, p)) return true;
  for (int i = 0; i < 4; ++i)
    if (AcGeLineSeg2d(q[i], q[(i + 1) % 4]).distanceTo(p) <= aperture) return true;
  return false;
}

bool AcDbText::crossesBox(const AcDbExtents& box) const {
  if (box.isEmpty()) return false;
  AcGePoint3d c[4];
  getBoxCorners(c);
  AcGePoint2d q[4], lo(box.minPoint().x, box.minPoint().y), hi(box.maxPoint().x, box.maxPoint().y);
  for (int i = 0; i < 4; ++i) q[i] = AcGePoint2d(c[i].x, c[i].y);
  for (int i = 0; i < 4; ++i)
    if (AcGeLineSeg2d(q[i], q[(i + 1) % 4]).crossesBox(lo, hi)) return true;
  // When no edge meets the box, testing one corner is enough: if lo is inside the quad, the rest
  // of the box is too.
  return insideQuad(q, lo);  // the box lies wholly inside the text's box
}

bool AcDbText::worldDraw(AcGiWorldDraw* wd) const {
  if (!wd) return false;
  wd->text(position_, height_, rotation_, text_);
  return true;
}

Acad::ErrorStatus AcDbText::dwgOutFields(AcDbDwgFiler* filer) const {
  AcDbEntity::dwgOutFields(filer);
  filer->writePoint3d("position", position_);
  filer->writeDouble("height", height_);
  filer->writeDouble("rotation", rotation_);
  filer->writeDouble("widthFactor", widthFactor_);
  filer->writeString("text", text_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbText::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  AcGePoint3d p;
  // Fields are read into locals and assigned only after every read and check has passed, so a
  // failure leaves this class's members as they were. The base class has already read its own by
  // then.
  double h = 0, r = 0, w = 0;
  std::wstring t;
  if (!filer->readPoint3d("position", p) || !filer->readDouble("height", h) || !filer->readDouble("rotation", r) ||
      !filer->readDouble("widthFactor", w) || !filer->readString("text", t))
    return filer->filerStatus();
  if (!(h > 0) || !(w > 0)) {
    filer->setError(!(h > 0) ? "field 'height' expected a number above 0" : "field 'widthFactor' expected a number above 0");
    return filer->filerStatus();
  }
  position_ = p;
  height_ = h;
  rotation_ = r;
  widthFactor_ = w;
  text_ = t;
  return Acad::eOk;
}

void AcDbText::copyFieldsFrom(const AcDbObject& other) {
  AcDbEntity::copyFieldsFrom(other);
  // An object of another class gives a null cast, and only the base fields are copied.
  if (auto* o = AcDbText::cast(&other); o && o != this) {
    position_ = o->position_;
    height_ = o->height_;
    rotation_ = o->rotation_;
    widthFactor_ = o->widthFactor_;
    text_ = o->text_;
  }
}
