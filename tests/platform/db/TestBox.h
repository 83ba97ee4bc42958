// A small entity class of the database tests: a plan box with a reference to another object,
// filed by name, and a switch that makes its filing fail (for failed saves).
#pragma once
#include "arx/db/Entity.h"
#include "arx/db/Filer.h"
#include "arx/db/IdMapping.h"

// A drawing entity that stores two plan corners and one object id, which lets tests follow a
// reference through saving, reading, copying and id translation. Filing writes min, max and link
// under fixed names, and reading asks for the same names in the same order, so the two methods
// must change together. A copy first holds the source's link, and translateIds then maps it to the
// new object.
class TestBox : public AcDbEntity {
  ACRX_DECLARE_MEMBERS(TestBox)
 public:
  TestBox() = default;
  TestBox(double x0, double y0, double x1, double y1) : min_(x0, y0, 0), max_(x1, y1, 0) {}

  void setBox(double x0, double y0, double x1, double y1) {
    min_ = {x0, y0, 0};
    max_ = {x1, y1, 0};
  }
  AcDbObjectId link() const { return link_; }
  void setLink(AcDbObjectId id) { link_ = id; }
  void setFailFiling(bool v) { failFiling_ = v; }

  Acad::ErrorStatus getGeomExtents(AcDbExtents& e) const override {
    e = AcDbExtents(min_, max_);
    return Acad::eOk;
  }
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* f) const override {
    // Returns before the base class writes, so a failing box puts nothing at all into the filer.
    if (failFiling_) return Acad::eFilerError;
    AcDbEntity::dwgOutFields(f);
    f->writePoint3d("min", min_);
    f->writePoint3d("max", max_);
    f->writeObjectId("link", link_);
    return f->filerStatus();
  }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* f) override {
    Acad::ErrorStatus es = AcDbEntity::dwgInFields(f);
    if (es != Acad::eOk) return es;
    if (!f->readPoint3d("min", min_) || !f->readPoint3d("max", max_) || !f->readObjectId("link", link_)) return f->filerStatus();
    return Acad::eOk;
  }
  void copyFieldsFrom(const AcDbObject& other) override {
    AcDbEntity::copyFieldsFrom(other);
    if (auto* b = TestBox::cast(&other)) {
      min_ = b->min_;
      max_ = b->max_;
      link_ = b->link_;
    }
  }
  void translateIds(const AcDbIdMapping& map) override {
    AcDbEntity::translateIds(map);
    link_ = map.translate(link_);
  }

 private:
  AcGePoint3d min_, max_;
  AcDbObjectId link_;
  // Neither filed nor copied, so a box read back or copied into does not take over the failure.
  bool failFiling_ = false;
};

#include "arx/db/BlockTable.h"
#include "arx/db/Database.h"

// Appends a closed box to model space.
inline AcDbObjectId addBox(AcDbDatabase& db, double x0, double y0, double x1, double y1, const ACHAR* layer = nullptr) {
  AcDbBlockTableRecord* ms = nullptr;
  if (acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite) != Acad::eOk) return AcDbObjectId();
  auto* box = new TestBox(x0, y0, x1, y1);
  if (layer) box->setLayer(layer);
  AcDbObjectId id;
  // After a failed append the box still belongs to this function, and the caller gets whatever id
  // holds, null unless the append set it.
  if (ms->appendAcDbEntity(id, box) != Acad::eOk) delete box;
  else box->close();
  ms->close();
  return id;
}
