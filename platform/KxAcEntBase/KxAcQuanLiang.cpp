// The ring beam.
#include "KxAcEntBase/KxAcQuanLiang.h"

#include "arx/db/Filer.h"

// A beam that adds a single flag, whether it serves as a lintel, and takes its geometry from the
// base class. Filing writes and reads the base fields first and the flag last, so the two methods
// must keep the same order.
ACRX_DEFINE_CREATABLE(CKxAcQuanLiang, CKxAcLiang, L"KXACQUANLIANG")

CKxAcQuanLiang::CKxAcQuanLiang() = default;
CKxAcQuanLiang::CKxAcQuanLiang(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge) : CKxAcLiang(begin, end, bulge) {}
CKxAcQuanLiang::~CKxAcQuanLiang() = default;

int CKxAcQuanLiang::GetFilterForQuanLiang(resbuf*& filter) { return TypeFilter(L"KXACQUANLIANG", filter); }

Acad::ErrorStatus CKxAcQuanLiang::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = CKxAcLiang::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeBool("asGL", asGL_);
  return filer->filerStatus();
}

Acad::ErrorStatus CKxAcQuanLiang::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = CKxAcLiang::dwgInFields(filer);
  // If the base fields fail to read, the flag keeps its value.
  if (es != Acad::eOk) return es;
  filer->readBool("asGL", asGL_);
  return filer->filerStatus();
}

void CKxAcQuanLiang::copyFieldsFrom(const AcDbObject& other) {
  CKxAcLiang::copyFieldsFrom(other);
  if (const CKxAcQuanLiang* o = CKxAcQuanLiang::cast(&other)) asGL_ = o->asGL_;
}
