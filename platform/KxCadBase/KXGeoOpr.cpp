// Crossings of two entities; centre lines stand for line-type component entities.
#include "KxCadBase/KXGeoOpr.h"

#include <memory>

#include "KxAcEntBase/KxAcLineEnt.h"
#include "KxCadBase/CurvePieces.h"
#include "arx/db/Arc.h"
#include "arx/db/Ellipse.h"
#include "arx/db/Entity.h"
#include "arx/db/Line.h"
#include "arx/db/Polyline.h"
#include "arx/ge/CircArc3d.h"

namespace {

// The entity to intersect: the centre line of a line-type entity, else a copy of the entity.
std::unique_ptr<AcDbEntity> curveOf(AcDbObjectId id) {
  AcDbEntity* ent = nullptr;
  if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk || !ent) return nullptr;
  std::unique_ptr<AcDbEntity> out;
  if (const CKxAcLineEnt* line = CKxAcLineEnt::cast(ent)) {
    auto centre = std::make_unique<AcDbPolyline>();
    line->GetPolyCent(*centre);
    out = std::move(centre);
  } else {
    out.reset(AcDbEntity::cast(ent->clone()));
  }
  ent->close();
  return out;
}

}  // namespace

int CKXGeoOpr::GetIntersectPoints(AcDbObjectId a, AcDbObjectId b, AcArray<AcGePoint3d>& points) {
  std::unique_ptr<AcDbEntity> ca = curveOf(a), cb = curveOf(b);
  if (!ca || !cb) return 0;
  AcArray<AcGePoint3d> found;
  if (ca->intersectWith(cb.get(), AcDb::kOnBothOperands, found) != Acad::eOk) return 0;
  points.append(found);
  return 1;
}

int CKXGeoOpr::ExplodeEllipse(AcDbObjectId id, AcArray<AcDbObjectId>& out, int pieces) {
  if (pieces < 1) return 0;
  AcDbEllipse* ellipse = nullptr;
  if (acdbOpenObject(ellipse, id, AcDb::kForRead) != Acad::eOk || !ellipse) return 0;
  AcDbDatabase* db = ellipse->database();
  AcArray<AcGePoint3d> pts;
  // Two points per piece plus the end; a whole ellipse does not repeat its start.
  const bool closed = ellipse->isClosed();
  ellipse->getPointsAlong(2 * pieces + (closed ? 0 : 1), pts);
  ellipse->close();
  const int n = pts.length();
  if (n < 2 * pieces) return 0;
  const int before = out.length();
  for (int piece = 0; piece < pieces; ++piece) {
    const AcGePoint3d& a = pts[2 * piece];
    const AcGePoint3d& m = pts[2 * piece + 1];
    const AcGePoint3d& b = pts[(2 * piece + 2) % n];
    AcGeCircArc3d arc;
    if (arc.set(a, m, b)) {
      auto* part = new AcDbArc;
      if (part->setFromGeArc(arc) == Acad::eOk) {
        kxpieces::Append(db, part, out);
        continue;
      }
      delete part;
    }
    if (a.distanceTo(b) > 0) kxpieces::Append(db, new AcDbLine(a, b), out);
  }
  return out.length() > before ? 1 : 0;
}
