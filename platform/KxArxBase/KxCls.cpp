// Scope classes of the drawing library.
#include "KxArxBase/KxCls.h"

#include "arx/doc/DocManager.h"

namespace KxCls {
namespace cad {

CDocLock::CDocLock(AcApDocument* doc) : doc_(doc) {
  if (doc_) locked_ = acDocManager->lockDocument(doc_) == Acad::eOk;
}

CDocLock::~CDocLock() {
  if (locked_) acDocManager->unlockDocument(doc_);
}

}  // namespace cad
}  // namespace KxCls
