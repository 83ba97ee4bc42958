// The base of every drawable object: layer, colour, visibility, extents, transformation,
// crossings with other entities, and what it draws of itself in plan.
#pragma once
#include <string>

#include "arx/db/Extents.h"
#include "arx/db/Object.h"
#include "arx/ge/Matrix3d.h"

class AcGiWorldDraw;

class AcDbEntity : public AcDbObject {
  ACRX_DECLARE_MEMBERS(AcDbEntity)
 public:
  AcDbEntity();
  ~AcDbEntity() override;

  // The layer by name; a layer that the entity's database does not have is added to its layer
  // table when the entity is appended (a resident entity gets it at once). Default "0".
  const ACHAR* layer() const { return layer_.c_str(); }
  AcDbObjectId layerId() const;
  Acad::ErrorStatus setLayer(const ACHAR* name, bool doSubents = true, bool allowHiddenLayer = false);
  Acad::ErrorStatus setLayer(AcDbObjectId layerId, bool doSubents = true, bool allowHiddenLayer = false);
  // Colour index: 0 by block, 1-255, 256 by layer (the default).
  Adesk::UInt16 colorIndex() const { return color_; }
  Acad::ErrorStatus setColorIndex(Adesk::UInt16 color, bool doSubents = true);
  AcDb::Visibility visibility() const { return visible_ ? AcDb::kVisible : AcDb::kInvisible; }
  Acad::ErrorStatus setVisibility(AcDb::Visibility v, bool doSubents = true);
  // Copies layer, colour and visibility from another entity.
  void setPropertiesFrom(const AcDbEntity* other);
  // The database's current layer for a new entity (db null: the working database).
  void setDatabaseDefaults(AcDbDatabase* db = nullptr);

  // The plan box of the entity; eInvalidExtents when it has none. The spatial index keeps this.
  virtual Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const;
  virtual Acad::ErrorStatus transformBy(const AcGeMatrix3d& m);
  // Selection tests of the editor. A pick hits the entity when the point lies within the
  // aperture of its geometry; a crossing box selects it when the box meets its geometry. The
  // base answers from the extents; curves and outlines answer exactly.
  virtual bool hitTest(const AcGePoint3d& point, double aperture) const;
  virtual bool crossesBox(const AcDbExtents& box) const;
  // Crossing points with another entity in plan; the base knows none.
  virtual Acad::ErrorStatus intersectWith(const AcDbEntity* other, AcDb::Intersect type, AcArray<AcGePoint3d>& points) const;
  // Draws the entity; the caller has set colour and layer from it. Answers true when done.
  virtual bool worldDraw(AcGiWorldDraw* wd) const;
  // Marks the graphics as changed; headless there is nothing to redraw.
  void recordGraphicsModified(bool setModified = true) { (void)setModified; }

  // Highlight state of the editor (selection feedback); not filed.
  Acad::ErrorStatus highlight();
  Acad::ErrorStatus unhighlight();
  bool isHighlighted() const { return highlighted_; }

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  void copyFieldsFrom(const AcDbObject& other) override;

 private:
  std::wstring layer_ = L"0";
  Adesk::UInt16 color_ = 256;
  bool visible_ = true;
  bool highlighted_ = false;
};
