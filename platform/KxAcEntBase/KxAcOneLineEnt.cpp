// The one-segment line entity: centre line queries and elevations.
#include "KxAcEntBase/KxAcOneLineEnt.h"

#include "arx/db/Polyline.h"

#include <cmath>
#include <stdexcept>

#include "KxAcEntBase/PlanGeom.h"
#include "arx/db/Filer.h"
#include "KxAcEntBase/WriteOpen.h"

// Narrows the line entity to exactly two vertices and answers arc questions from its begin, end
// and bulge. The constructors create both vertices, the point setter refuses other indices, and
// reading reports an error for any other count, so the queries can count on one segment. Arc data
// is worked out anew on each call and not kept, so it follows changes of the points or the bulge
// at once.
ACRX_DEFINE_MEMBERS(CKxAcOneLineEnt, CKxAcLineEnt, L"KXACONELINEENT")

namespace {
constexpr double kTwoPi = 6.28318530717958647692;
double normAngle(double a) {
  // fmod keeps the sign, so -pi/2 stays negative here and becomes 3 pi/2 in the next step.
  a = std::fmod(a, kTwoPi);
  if (a < 0) a += kTwoPi;
  // Just below a full turn is the start of the next one.
  return a >= kTwoPi - 1e-12 ? 0 : a;
}
}  // namespace

CKxAcOneLineEnt::CKxAcOneLineEnt() : CKxAcOneLineEnt(AcGePoint3d::kOrigin, AcGePoint3d::kOrigin, 0) {}

CKxAcOneLineEnt::CKxAcOneLineEnt(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge) {
  setVertices({begin, end}, {bulge});
}

CKxAcOneLineEnt::~CKxAcOneLineEnt() = default;

void CKxAcOneLineEnt::Resign(const AcGePoint3d& begin, const AcGePoint3d& end) {
  // The qualified calls bypass virtual dispatch, so an override of setPointAt in a derived class
  // does not run for either point.
  CKxAcLineEnt::setPointAt(0, begin);
  CKxAcLineEnt::setPointAt(1, end);
}

void CKxAcOneLineEnt::setPointAt(int i, const AcGePoint3d& p) {
  KxAssertWriteOpen(this, "CKxAcOneLineEnt::setPointAt");
  if (i != 0 && i != 1) throw std::out_of_range("CKxAcOneLineEnt: vertex index " + std::to_string(i));
  CKxAcLineEnt::setPointAt(i, p);
}

// The object id ties the border to this entity, unlike a border made from points and bulge alone.
CGeBorder CKxAcOneLineEnt::GetBorder() const { return CGeBorder(GetBeginPoint(), GetEndPoint(), GetBulge(), objectId()); }

void CKxAcOneLineEnt::SetBorder(const CGeBorder& border) {
  KxAssertWriteOpen(this, "CKxAcOneLineEnt::SetBorder");
  Resign(border.GetPointBegin(), border.GetPointEnd());
  SetBulge(border.GetBulge());
}

int CKxAcOneLineEnt::IsArc() const { return std::fabs(GetBulge()) >= kxplan::kStraightBulge ? 1 : 0; }

int CKxAcOneLineEnt::IsLean() const { return bgLine_.IsLean(); }

AcGePoint3d CKxAcOneLineEnt::GetPointCenter() const {
  kxplan::Arc a;
  // An arc yields the centre of its circle, which is off the curve; a straight line yields its
  // midpoint.
  if (kxplan::arcFromBulge(GetBeginPoint(), GetEndPoint(), GetBulge(), a)) return a.centre;
  return kxplan::pointAt(GetBeginPoint(), GetEndPoint(), 0, 0.5);
}

double CKxAcOneLineEnt::GetRadius() const {
  kxplan::Arc a;
  return kxplan::arcFromBulge(GetBeginPoint(), GetEndPoint(), GetBulge(), a) ? a.radius : 0;
}

double CKxAcOneLineEnt::GetStartAngle() const {
  kxplan::Arc a;
  if (!kxplan::arcFromBulge(GetBeginPoint(), GetEndPoint(), GetBulge(), a)) return 0;
  // Angles are reported counter-clockwise whichever way the segment runs. A clockwise arc from
  // pi/2 with a sweep of -pi/2 has start angle 0 and end angle pi/2, so its begin point lies at
  // the end angle.
  return normAngle(a.sweep > 0 ? a.startAngle : a.startAngle + a.sweep);
}

double CKxAcOneLineEnt::GetEndAngle() const {
  kxplan::Arc a;
  if (!kxplan::arcFromBulge(GetBeginPoint(), GetEndPoint(), GetBulge(), a)) return 0;
  return normAngle(a.sweep > 0 ? a.startAngle + a.sweep : a.startAngle);
}

// This is the middle of the curve itself, not the circle centre that GetPointCenter gives for an
// arc.
AcGePoint3d CKxAcOneLineEnt::GetCenterPt() const { return kxplan::pointAt(GetBeginPoint(), GetEndPoint(), GetBulge(), 0.5); }

void CKxAcOneLineEnt::InitTextPosition(double dist) {
  AcGePoint3d mid = GetCenterPt();
  AcGeVector3d n = kxplan::leftNormalAt(GetBeginPoint(), GetEndPoint(), GetBulge(), 0.5);
  // A positive dist puts the text left of the direction of travel, a negative one right of it; the
  // elevation is set to 0.
  SetTextPos(AcGePoint3d(mid.x + n.x * dist, mid.y + n.y * dist, 0));
}

Acad::ErrorStatus CKxAcOneLineEnt::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = CKxAcLineEnt::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  bgLine_.dwgOutFields(filer);
  return filer->filerStatus();
}

Acad::ErrorStatus CKxAcOneLineEnt::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = CKxAcLineEnt::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  // The base class accepts two or more vertices, so the exact count is checked here. An error
  // already set is kept, as it names the earlier cause.
  if (filer->error().empty() && numVerts() != 2) filer->setError("vertices: expected exactly two vertices");
  bgLine_.dwgInFields(filer);
  return filer->filerStatus();
}

void CKxAcOneLineEnt::copyFieldsFrom(const AcDbObject& other) {
  CKxAcLineEnt::copyFieldsFrom(other);
  if (const CKxAcOneLineEnt* o = CKxAcOneLineEnt::cast(&other)) {
    bgLine_ = o->bgLine_;
  }
}

bool CKxAcOneLineEnt::GetPlanCentreLine(AcDbPolyline& out) const {
  const CGeBorder b = GetBorder();
  out.reset(false, 0);
  // The bulge sits on the first vertex because that is where the segment starts; elevations are
  // dropped.
  out.addVertexAt(0, AcGePoint2d(b.GetPointBegin().x, b.GetPointBegin().y), b.GetBulge());
  out.addVertexAt(1, AcGePoint2d(b.GetPointEnd().x, b.GetPointEnd().y));
  return true;
}
