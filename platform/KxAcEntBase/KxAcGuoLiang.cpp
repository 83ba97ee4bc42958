// The lintel: its opening, its bearing lengths and the centre line with them.
#include "KxAcEntBase/KxAcGuoLiang.h"

#include "arx/db/Filer.h"
#include "arx/db/IdMapping.h"

// Adds to the beam an opening id and bearing lengths chosen by the bits of gzType_. The two
// GetActualGZ methods turn bits and stored lengths into the length that applies, and
// GetBorderWithGZ lengthens the centre line by these without changing the lintel itself.
ACRX_DEFINE_CREATABLE(CKxAcGuoLiang, CKxAcLiang, L"KXACGUOLIANG")

CKxAcGuoLiang::CKxAcGuoLiang() = default;
CKxAcGuoLiang::CKxAcGuoLiang(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge) : CKxAcLiang(begin, end, bulge) {}
CKxAcGuoLiang::~CKxAcGuoLiang() = default;

// The start bit decides first, then the default bit picks the length: type 7 gives gzDefault_,
// type 3 gives gzStart_, and type 5 gives 0 because the start does not bear.
double CKxAcGuoLiang::GetActualGZ_Start() const {
  if (!(gzType_ & GZ_START)) return 0;
  return (gzType_ & GZ_DEFAULT) ? gzDefault_ : gzStart_;
}

double CKxAcGuoLiang::GetActualGZ_End() const {
  if (!(gzType_ & GZ_END)) return 0;
  return (gzType_ & GZ_DEFAULT) ? gzDefault_ : gzEnd_;
}

CGeBorder CKxAcGuoLiang::GetBorderWithGZ() const {
  CGeBorder border = GetBorder();
  CGeBorder extended = border;
  // Works on a copy, so a failure at either end returns the line with neither end lengthened. A
  // straight line of 1000 with 240 at both ends becomes 1480 long.
  if (!extended.ExtendDist(GetActualGZ_Start(), 0) || !extended.ExtendDist(GetActualGZ_End(), 1)) return border;
  return extended;
}

// The name must match the one registered with the class above.
int CKxAcGuoLiang::GetFilterForGuoLiang(resbuf*& filter) { return TypeFilter(L"KXACGUOLIANG", filter); }

Acad::ErrorStatus CKxAcGuoLiang::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = CKxAcLiang::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeObjectId("dwh", dwh_);
  filer->writeInt("gzType", gzType_);
  // Default, start, end.
  filer->writeDoubles("gz", {gzDefault_, gzStart_, gzEnd_});
  return filer->filerStatus();
}

Acad::ErrorStatus CKxAcGuoLiang::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = CKxAcLiang::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  filer->readObjectId("dwh", dwh_);
  filer->readInt("gzType", gzType_);
  std::vector<double> gz;
  if (filer->readDoubles("gz", gz)) {
    // The lengths are told apart only by position, so any other count is an error and the present
    // values stay.
    if (gz.size() != 3) {
      filer->setError("gz: expected the default, start and end bearing lengths");
    } else {
      gzDefault_ = gz[0];
      gzStart_ = gz[1];
      gzEnd_ = gz[2];
    }
  }
  return filer->filerStatus();
}

void CKxAcGuoLiang::copyFieldsFrom(const AcDbObject& other) {
  CKxAcLiang::copyFieldsFrom(other);
  if (const CKxAcGuoLiang* o = CKxAcGuoLiang::cast(&other)) {
    dwh_ = o->dwh_;
    gzType_ = o->gzType_;
    gzDefault_ = o->gzDefault_;
    gzStart_ = o->gzStart_;
    gzEnd_ = o->gzEnd_;
  }
}

void CKxAcGuoLiang::translateIds(const AcDbIdMapping& map) {
  CKxAcLiang::translateIds(map);
  // The copied id still names the source's opening until it is translated here.
  dwh_ = map.translate(dwh_);
}
