// Xrecords: a chain of typed values stored under a key of a dictionary (an extension
// dictionary's "VERSION", for example).
#pragma once
#include "arx/db/Object.h"

class AcDbXrecord : public AcDbObject {
  ACRX_DECLARE_MEMBERS(AcDbXrecord)
 public:
  AcDbXrecord() = default;
  ~AcDbXrecord() override;

  // A copy of the chain in *chain (null when empty); the caller frees it with acutRelRb.
  Acad::ErrorStatus rbChain(resbuf** chain, AcDbDatabase* auxDb = nullptr) const;
  // Replaces the chain by a copy of the one that starts at chain.
  Acad::ErrorStatus setFromRbChain(const resbuf& chain, AcDbDatabase* auxDb = nullptr);
  // Empties the chain.
  Acad::ErrorStatus clear();
  const resbuf* data() const { return data_; }

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  void copyFieldsFrom(const AcDbObject& other) override;
  // Translates the object-id items (330-369) of the chain.
  void translateIds(const AcDbIdMapping& map) override;

 private:
  resbuf* data_ = nullptr;
};
