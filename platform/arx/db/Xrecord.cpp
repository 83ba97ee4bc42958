// Xrecords: a chain of typed values, filed as it is.
#include "arx/db/Xrecord.h"

#include "arx/db/Filer.h"
#include "arx/db/IdMapping.h"
#include "arx/db/Resbuf.h"

// Owns one chain of typed values and frees it on destruction. Chains are duplicated on the way in
// from callers and on the way out through rbChain, so neither side frees the other's nodes; data()
// lends the chain itself.
ACRX_DEFINE_CREATABLE(AcDbXrecord, AcDbObject, L"XRECORD")

AcDbXrecord::~AcDbXrecord() { acutRelRb(data_); }

Acad::ErrorStatus AcDbXrecord::rbChain(resbuf** chain, AcDbDatabase*) const {
  if (!chain) return Acad::eNullObjectPointer;
  Acad::ErrorStatus es = assertReadEnabled();
  if (es != Acad::eOk) return es;
  *chain = acutDupRbChain(data_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbXrecord::setFromRbChain(const resbuf& chain, AcDbDatabase*) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  // Copies before freeing, because the argument may be this object's own chain, obtained from
  // data().
  resbuf* copy = acutDupRbChain(&chain);
  acutRelRb(data_);
  data_ = copy;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbXrecord::clear() {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  acutRelRb(data_);
  data_ = nullptr;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbXrecord::dwgOutFields(AcDbDwgFiler* filer) const {
  AcDbObject::dwgOutFields(filer);
  filer->writeResbuf("data", data_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbXrecord::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  resbuf* chain = nullptr;
  // A failed read returns before the old chain is freed; after a good one data_ owns the new
  // chain.
  if (!filer->readResbuf("data", chain)) return filer->filerStatus();
  acutRelRb(data_);
  data_ = chain;
  return Acad::eOk;
}

void AcDbXrecord::copyFieldsFrom(const AcDbObject& other) {
  AcDbObject::copyFieldsFrom(other);
  // Without the check against this, the chain would be freed and then duplicated.
  if (auto* x = AcDbXrecord::cast(&other); x && x != this) {
    acutRelRb(data_);
    data_ = acutDupRbChain(x->data_);
  }
}

void AcDbXrecord::translateIds(const AcDbIdMapping& map) {
  AcDbObject::translateIds(map);
  for (resbuf* rb = data_; rb; rb = rb->rbnext) {
    // Only Name items carry an object id, held as a stub pointer in rlname[0]; other kinds keep
    // their values.
    if (acutValueKind(rb->restype) != ResbufValueKind::Name) continue;
    AcDbObjectId id(reinterpret_cast<AcDbStub*>(rb->resval.rlname[0]));
    rb->resval.rlname[0] = map.translate(id).asOldId();
  }
}
