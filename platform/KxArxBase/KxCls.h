// Scope classes of the drawing library.
#pragma once
#include "arx/db/ObjectId.h"

class AcApDocument;

namespace KxCls {
namespace cad {

// Brings the object into view for the scope and puts the view back at its end; there is no
// view here, so it only keeps the object's id.
class CZoom {
 public:
  CZoom(AcDbObjectId id, bool keep) : id_(id), keep_(keep) {}
  CZoom(const CZoom&) = delete;
  CZoom& operator=(const CZoom&) = delete;

 private:
  AcDbObjectId id_;
  bool keep_;
};

// Holds a write lock on the document for the scope (nothing for a null document).
class CDocLock {
 public:
  explicit CDocLock(AcApDocument* doc);
  ~CDocLock();
  CDocLock(const CDocLock&) = delete;
  CDocLock& operator=(const CDocLock&) = delete;

 private:
  AcApDocument* doc_;
  bool locked_ = false;
};
}  // namespace cad
}  // namespace KxCls
