// Layers: colour index and the off and frozen flags.
#include "arx/db/LayerTable.h"

#include "arx/db/Filer.h"

// Layer records guard their colour index, 1 to 255, both in the setter and when read from a file,
// so the two checks must stay in step. The table's getAt turns a name into an id and then into an
// opened record.
ACRX_DEFINE_CREATABLE(AcDbLayerTableRecord, AcDbSymbolTableRecord, L"LAYER")
ACRX_DEFINE_CREATABLE(AcDbLayerTable, AcDbSymbolTable, L"LAYER_TABLE")

Acad::ErrorStatus AcDbLayerTable::getAt(const ACHAR* name, AcDbLayerTableRecord*& record, AcDb::OpenMode mode, bool openErased) const {
  // Cleared first, so a failed name lookup leaves the caller with null and not an old pointer.
  record = nullptr;
  AcDbObjectId id;
  Acad::ErrorStatus es = AcDbSymbolTable::getAt(name, id, openErased);
  if (es != Acad::eOk) return es;
  // openErased goes to both steps, since an erased record has to be found and then opened.
  return acdbOpenObject(record, id, mode, openErased);
}

Acad::ErrorStatus AcDbLayerTableRecord::setColorIndex(Adesk::UInt16 color) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  if (color < 1 || color > 255) return Acad::eOutOfRange;
  color_ = color;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLayerTableRecord::setIsOff(bool off) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es == Acad::eOk) off_ = off;
  return es;
}

Acad::ErrorStatus AcDbLayerTableRecord::setIsFrozen(bool frozen) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es == Acad::eOk) frozen_ = frozen;
  return es;
}

Acad::ErrorStatus AcDbLayerTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
  AcDbSymbolTableRecord::dwgOutFields(filer);
  filer->writeInt("color", color_);
  filer->writeBool("off", off_);
  filer->writeBool("frozen", frozen_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLayerTableRecord::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  // Values are read into locals, so a missing or mistyped field leaves the layer's own fields
  // unchanged.
  Adesk::Int64 color = 0;
  bool off = false, frozen = false;
  if (!filer->readInt("color", color) || !filer->readBool("off", off) || !filer->readBool("frozen", frozen)) return filer->filerStatus();
  // The range is tested on the 64-bit value, before narrowing: 65537 cast to 16 bits would become
  // 1 and pass.
  if (color < 1 || color > 255) {
    filer->setError("field 'color' expected a colour index 1-255");
    return filer->filerStatus();
  }
  color_ = static_cast<Adesk::UInt16>(color);
  off_ = off;
  frozen_ = frozen;
  return Acad::eOk;
}

void AcDbLayerTableRecord::copyFieldsFrom(const AcDbObject& other) {
  AcDbSymbolTableRecord::copyFieldsFrom(other);
  if (auto* l = AcDbLayerTableRecord::cast(&other); l && l != this) {
    color_ = l->color_;
    off_ = l->off_;
    frozen_ = l->frozen_;
  }
}
