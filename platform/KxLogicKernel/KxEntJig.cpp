// The entity-jig base and its updater.
#include "KxLogicKernel/KxEntJig.h"

CKxEntJig::CUpdate* CKxEntJig::CUpdate::Instance() {
  static CUpdate one;
  return &one;
}

void CKxEntJig::CUpdate::SetLeftDist(const CString& text) {
  leftDist_ = text;
  ++revision_;
}

void CKxEntJig::CUpdate::SetDingBG(const CString& text) {
  dingBG_ = text;
  ++revision_;
}

void CKxEntJig::CUpdate::SetBG(double value, int kind) {
  bgValue_ = value;
  bgKind_ = kind;
  ++revision_;
}

void CKxEntJig::CUpdate::Reset() { *this = CUpdate(); }

int CKxEntJig::SetOriginComid(int comId) {
  comId_ = comId;
  return 1;
}

void CKxEntJig::SynInfoGj() { syncedRevision_ = CUpdate::Instance()->Revision(); }

AcEdJig::DragStatus CKxEntJig::doIt() { return drag(); }
