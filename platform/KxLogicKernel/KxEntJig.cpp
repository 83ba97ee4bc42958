// The entity-jig base and its updater.
#include "KxLogicKernel/KxEntJig.h"

#include "KxBaseClass/KxCommon.h"
#include "KxProjectDb/YvComponentManager.h"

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
  // The top-elevation text follows, so that it always tells the last top elevation given,
  // whichever way it came; a bottom elevation has no text form and leaves it.
  if (kind == 0) dingBG_ = L"随属性";
  else if (kind == 2) dingBG_ = kxcommon::SimpleStr(value);
  ++revision_;
}

void CKxEntJig::CUpdate::Reset() { *this = CUpdate(); }

int CKxEntJig::SetOriginComid(int comId) {
  // A component the project does not hold cannot give the entities their data.
  if (CYvComponentManager::Instance()->GetComType(comId) == 0) return 0;
  comId_ = comId;
  return 1;
}

void CKxEntJig::SynInfoGj() { syncedRevision_ = CUpdate::Instance()->Revision(); }

AcEdJig::DragStatus CKxEntJig::doIt() { return drag(); }
