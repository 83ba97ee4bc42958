// AcDbEntity: layer, colour, visibility, highlight, selection tests from the extents, filing.
#include "arx/db/Entity.h"

#include "arx/db/DatabaseImpl.h"
#include "arx/db/Filer.h"
#include "arx/db/LayerTable.h"

// Holds the properties that entities share and gives cautious base answers for geometry. The layer
// is kept by name and looked up in the layer table when an id is wanted, so an entity can carry a
// layer before it belongs to a database. Property setters check write access before they change
// anything. The base has no extents, so its selection tests fail until a derived class supplies
// some.
ACRX_DEFINE_MEMBERS(AcDbEntity, AcDbObject, L"ENTITY")

AcDbEntity::AcDbEntity() = default;
AcDbEntity::~AcDbEntity() = default;

AcDbObjectId AcDbEntity::layerId() const {
  auto* impl = AcDbDatabaseAccess::impl(this);
  if (!impl) return AcDbObjectId();
  auto* table = impl->objectAs<AcDbLayerTable>(impl->layerTable);
  AcDbObjectId id;
  // An entity outside a database, or a database without its layer table, yields a null id.
  if (table) table->getAt(layer_.c_str(), id);
  return id;
}

Acad::ErrorStatus AcDbEntity::setLayer(const ACHAR* name, bool, bool) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  if (!name || !*name) return Acad::eInvalidInput;
  layer_ = name;
  // A resident entity has its layer made at once, so that its name does not point at a missing
  // record.
  if (auto* impl = AcDbDatabaseAccess::impl(this)) impl->ensureLayer(layer_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setLayer(AcDbObjectId layerId, bool doSubents, bool allowHiddenLayer) {
  if (layerId.isNull()) return Acad::eNullObjectId;
  auto* rec = AcDbLayerTableRecord::cast(layerId.stub()->object);
  if (!rec) return Acad::eNotThatKindOfClass;
  // An entity without a database accepts a layer from any database, since just the name is taken
  // over.
  if (database() && layerId.database() != database()) return Acad::eWrongDatabase;
  return setLayer(rec->getName(), doSubents, allowHiddenLayer);
}

Acad::ErrorStatus AcDbEntity::setColorIndex(Adesk::UInt16 color, bool) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  if (color > 256) return Acad::eOutOfRange;
  color_ = color;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setVisibility(AcDb::Visibility v, bool) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  visible_ = v == AcDb::kVisible;
  return Acad::eOk;
}

void AcDbEntity::setDatabaseDefaults(AcDbDatabase* db) {
  if (!db) db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return;
  // When the current layer's object is no layer record, the entity keeps the layer it has.
  if (auto* rec = AcDbLayerTableRecord::cast(db->clayer().stub()->object)) setLayer(rec->getName());
}

void AcDbEntity::setPropertiesFrom(const AcDbEntity* other) {
  if (!other || other == this || assertWriteEnabled() != Acad::eOk) return;
  // The layer goes through setLayer so that it also exists in this entity's database, which may
  // differ from the other's. Colour and visibility need no such step.
  setLayer(other->layer());
  color_ = other->color_;
  visible_ = other->visible_;
}

Acad::ErrorStatus AcDbEntity::getGeomExtents(AcDbExtents&) const { return Acad::eInvalidExtents; }
Acad::ErrorStatus AcDbEntity::transformBy(const AcGeMatrix3d&) { return Acad::eNotApplicable; }

// The box is grown by the aperture on each side, so a pick anywhere inside it counts, even far
// from the drawn geometry.
bool AcDbEntity::hitTest(const AcGePoint3d& point, double aperture) const {
  AcDbExtents e;
  if (getGeomExtents(e) != Acad::eOk) return false;
  e.expandBy(aperture);
  return e.containsInPlan(point);
}

bool AcDbEntity::crossesBox(const AcDbExtents& box) const {
  AcDbExtents e;
  if (getGeomExtents(e) != Acad::eOk) return false;
  return e.intersectsInPlan(box);
}

Acad::ErrorStatus AcDbEntity::intersectWith(const AcDbEntity*, AcDb::Intersect, AcArray<AcGePoint3d>&) const {
  return Acad::eNotApplicable;
}

bool AcDbEntity::worldDraw(AcGiWorldDraw*) const { return true; }

// Highlighting needs no write access, unlike the property setters.
Acad::ErrorStatus AcDbEntity::highlight() {
  highlighted_ = true;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::unhighlight() {
  highlighted_ = false;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::dwgOutFields(AcDbDwgFiler* filer) const {
  AcDbObject::dwgOutFields(filer);
  filer->writeString("layer", layer_);
  filer->writeInt("color", color_);
  filer->writeBool("visible", visible_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbEntity::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  std::wstring layer;
  Adesk::Int64 color = 0;
  bool visible = true;
  if (!filer->readString("layer", layer) || !filer->readInt("color", color) || !filer->readBool("visible", visible))
    return filer->filerStatus();
  // The colour is checked at 64 bits before the cast: 65792 would otherwise wrap to 256 and pass
  // as a valid index. Members are assigned after all checks, so a refused load keeps this class's
  // old values.
  if (layer.empty() || color < 0 || color > 256) {
    filer->setError(layer.empty() ? "field 'layer' expected a layer name" : "field 'color' expected a colour index 0-256");
    return filer->filerStatus();
  }
  layer_ = layer;
  color_ = static_cast<Adesk::UInt16>(color);
  visible_ = visible;
  return Acad::eOk;
}

void AcDbEntity::copyFieldsFrom(const AcDbObject& other) {
  AcDbObject::copyFieldsFrom(other);
  // The highlight state is left out, so a copy does not take on the selection feedback of its
  // source.
  if (auto* e = AcDbEntity::cast(&other); e && e != this) {
    layer_ = e->layer_;
    color_ = e->color_;
    visible_ = e->visible_;
  }
}
