// The base of every component entity of a floor: the component it belongs to, its name and
// annotation text with their position, the mirror flag, and the plan outline from which its
// extents, picks, crossings and drawing follow. Invalidate marks the entity for regeneration.
#pragma once
#include <string>
#include <vector>

#include "arx/db/Entity.h"
#include "mfc/CString.h"
#include "KxAcEntBase/WriteOpen.h"

class AcDbPolyline;

class CKxAcEntity : public AcDbEntity {
  ACRX_DECLARE_MEMBERS(CKxAcEntity)
 public:
  CKxAcEntity();
  ~CKxAcEntity() override;

  int GetComId() const { return comId_; }
  // Nonzero when accepted. A class refuses a component whose project type is foreign to it
  // (AcceptsComType); an id the project does not know is accepted, so that floors can be built
  // and read before a project is loaded. -1 (no component) is always accepted.
  virtual int SetComId(int comId);
  // The component types this class can stand for; the base takes any.
  virtual bool AcceptsComType(int type) const;
  // The component entities in memory that have the component now (not -1), in any database or
  // none, in no particular order: a pass over the entities of a few components asks only them.
  static void EntitiesOfComponent(int comId, std::vector<CKxAcEntity*>& out);

  const std::wstring& GetName() const { return name_; }
  void SetName(const ACHAR* name) { KxAssertWriteOpen(this, "CKxAcEntity::SetName"); name_ = name ? name : L""; }
  void SetName(const CString& name) { KxAssertWriteOpen(this, "CKxAcEntity::SetName"); name_ = name.GetString(); }
  // The annotation text.
  const std::wstring& GetJZBZ() const { return jzbz_; }
  void SetJZBZ(const ACHAR* text) { KxAssertWriteOpen(this, "CKxAcEntity::SetJZBZ"); jzbz_ = text ? text : L""; }
  void SetJZBZ(const CString& text) { KxAssertWriteOpen(this, "CKxAcEntity::SetJZBZ"); jzbz_ = text.GetString(); }
  // The text position; the origin means "unset".
  AcGePoint3d GetTextPos() const { return textPos_; }
  void SetTextPos(const AcGePoint3d& p) { KxAssertWriteOpen(this, "CKxAcEntity::SetTextPos"); textPos_ = p; }
  // Places the text dist to the left of the entity's middle (the base: its extents' centre).
  virtual void InitTextPosition(double dist);
  int IsMirror() const { return mirror_ ? 1 : 0; }
  void SetMirror(int mirror) { KxAssertWriteOpen(this, "CKxAcEntity::SetMirror"); mirror_ = mirror != 0; }
  // Recomputes derived data after the geometry was set; the base keeps none.
  virtual void InitOtherValue() {}

  // Dirty flag: set by Invalidate after a change that must regenerate the entity, cleared by
  // whoever regenerates it. Not filed and not copied.
  void Invalidate() { invalid_ = true; }
  bool IsInvalidated() const { return invalid_; }
  void ClearInvalidated() { invalid_ = false; }

  // Closed plan outlines (z = 0), one per piece, arcs followed within kxplan::kChordError.
  virtual std::vector<std::vector<AcGePoint3d>> GetOutlines() const = 0;
  // The closed plan outline as a polyline (replacing what it held); nonzero when the entity has
  // exactly one outline. The base gives the outline's points; line entities keep their arcs.
  virtual int GetBound(AcDbPolyline& bound) const;
  // The style name of the outlines in a plan ("wall-concrete", "column", "opening", ...).
  virtual std::string DrawStyle() const = 0;
  // The rotation of the drawn texts in radians; the base draws them level.
  virtual double TextRotation() const { return 0; }

  // From the outlines; subclasses with arcs give exact extents.
  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
  bool hitTest(const AcGePoint3d& point, double aperture) const override;
  bool crossesBox(const AcDbExtents& box) const override;
  // Crossings in plan with a curve or another component entity: a component entity takes part
  // with its outlines and, when it has one, its centre line (GetPlanCentreLine), so that an
  // outline lying wholly inside a wall still meets the wall. Extending is not known: only
  // kOnBothOperands gives points.
  Acad::ErrorStatus intersectWith(const AcDbEntity* other, AcDb::Intersect type, AcArray<AcGePoint3d>& points) const override;
  // The centre line as a two-vertex polyline; false for entities without one.
  virtual bool GetPlanCentreLine(AcDbPolyline& out) const;
  // Outline polygons with the class's style, then the name and annotation at the text position.
  bool worldDraw(AcGiWorldDraw* wd) const override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  void copyFieldsFrom(const AcDbObject& other) override;

  // Height of the texts the entity draws.
  static constexpr double kTextHeight = 250;

 private:
  // Gives the entity the component, moving it in the lists of EntitiesOfComponent.
  void takeComId(int comId);
  void unlist();

  int comId_ = -1;
  // The entity's neighbours in its component's list.
  CKxAcEntity* comPrev_ = nullptr;
  CKxAcEntity* comNext_ = nullptr;
  std::wstring name_, jzbz_;
  AcGePoint3d textPos_;
  bool mirror_ = false;
  bool invalid_ = false;
};
