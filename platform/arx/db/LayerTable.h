// The layer table and its records: a layer has a name, a colour index (7 by default) and the
// off and frozen flags. Entities name their layer; a missing layer is added on first use.
#pragma once
#include "arx/db/SymbolTable.h"

class AcDbLayerTableRecord : public AcDbSymbolTableRecord {
  ACRX_DECLARE_MEMBERS(AcDbLayerTableRecord)
 public:
  Adesk::UInt16 colorIndex() const { return color_; }
  // 1-255 (eOutOfRange otherwise).
  Acad::ErrorStatus setColorIndex(Adesk::UInt16 color);
  bool isOff() const { return off_; }
  Acad::ErrorStatus setIsOff(bool off);
  bool isFrozen() const { return frozen_; }
  Acad::ErrorStatus setIsFrozen(bool frozen);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  void copyFieldsFrom(const AcDbObject& other) override;

 private:
  Adesk::UInt16 color_ = 7;
  bool off_ = false;
  bool frozen_ = false;
};

class AcDbLayerTable : public AcDbSymbolTable {
  ACRX_DECLARE_MEMBERS(AcDbLayerTable)
 public:
  using AcDbSymbolTable::getAt;
  Acad::ErrorStatus getAt(const ACHAR* name, AcDbLayerTableRecord*& record, AcDb::OpenMode mode, bool openErased = false) const;

 protected:
  AcRxClass* recordClass() const override { return AcDbLayerTableRecord::desc(); }
};
