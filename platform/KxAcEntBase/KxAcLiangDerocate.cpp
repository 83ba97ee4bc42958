// The beam decoration entity: its beam's handle and centre line.
#include "KxAcEntBase/KxAcLiangDerocate.h"

#include "arx/db/Filer.h"

// Files and copies the decoration's two fields on top of those of the one-line entity. The beam's
// centre line is taken apart into begin point, end point and bulge for writing, and put together
// again on reading.
ACRX_DEFINE_CREATABLE(CKxAcLiangDerocate, CKxAcOneLineEnt, L"KXACLIANGDEROCATE")

CKxAcLiangDerocate::CKxAcLiangDerocate() = default;
CKxAcLiangDerocate::~CKxAcLiangDerocate() = default;

Acad::ErrorStatus CKxAcLiangDerocate::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = CKxAcOneLineEnt::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // The handle is filed as its text, so that a decoration whose beam is gone still loads.
  filer->writeString("liang", liang_.text());
  filer->writePoint3d("liangBegin", liangBrd_.GetPointBegin());
  filer->writePoint3d("liangEnd", liangBrd_.GetPointEnd());
  filer->writeDouble("liangBulge", liangBrd_.GetBulge());
  return filer->filerStatus();
}

Acad::ErrorStatus CKxAcLiangDerocate::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = CKxAcOneLineEnt::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  std::wstring h;
  // liang_ changes only when the text could be read; otherwise the handle stays as it was.
  if (filer->readString("liang", h)) liang_ = AcDbHandle(h.c_str());
  AcGePoint3d b, e;
  double bulge = 0;
  filer->readPoint3d("liangBegin", b);
  filer->readPoint3d("liangEnd", e);
  filer->readDouble("liangBulge", bulge);
  // The border is set in one call, after all three of its parts have been read.
  liangBrd_.Resign(b, e, bulge);
  return filer->filerStatus();
}

void CKxAcLiangDerocate::copyFieldsFrom(const AcDbObject& other) {
  CKxAcOneLineEnt::copyFieldsFrom(other);
  // When other is no beam decoration the cast gives null, and the handle and centre line here are
  // kept.
  if (const CKxAcLiangDerocate* o = CKxAcLiangDerocate::cast(&other)) {
    liang_ = o->liang_;
    liangBrd_ = o->liangBrd_;
  }
}
