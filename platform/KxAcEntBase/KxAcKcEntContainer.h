// The drawing's openings container: one object in the named-object dictionary under
// kDictKey that lists the drawing's doors, windows and wall openings in the order they were
// added, so that a search over openings does not walk the whole drawing.
#pragma once
#include "arx/AcArray.h"
#include "arx/db/Object.h"

class CKxAcKcEntContainer : public AcDbObject {
  ACRX_DECLARE_MEMBERS(CKxAcKcEntContainer)
 public:
  static constexpr const wchar_t* kDictKey = L"KX_KCENTCONTAINER";

  CKxAcKcEntContainer() = default;
  ~CKxAcKcEntContainer() override = default;

  // The listed entities that still exist and are not erased, in the order they were added.
  void GetAll(AcArray<AcDbObjectId>& out) const;
  // Adds an entity once (a second add of the same id is passed over); the container must be
  // open for write (eNotOpenForWrite otherwise).
  Acad::ErrorStatus Add(AcDbObjectId entity);
  Acad::ErrorStatus Remove(AcDbObjectId entity);

  // The container of db (null id when the drawing has none), and the one made on demand
  // (null id only when db has no named-object dictionary or it cannot be opened for write).
  static AcDbObjectId Find(AcDbDatabase* db);
  static AcDbObjectId FindOrCreate(AcDbDatabase* db);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  void copyFieldsFrom(const AcDbObject& other) override;

 private:
  AcDbObjectIdArray ids_;
};
