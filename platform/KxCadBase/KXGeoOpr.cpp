// Crossings of two entities; centre lines stand for line-type component entities.
#include "KxCadBase/KXGeoOpr.h"

#include <memory>

#include "KxAcEntBase/KxAcLineEnt.h"
#include "arx/db/Entity.h"
#include "arx/db/Polyline.h"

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
