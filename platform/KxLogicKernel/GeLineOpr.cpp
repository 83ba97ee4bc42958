// The kernel's border service: centre lines of line-type components.
#include "KxLogicKernel/GeLineOpr.h"

#include "KxAcEntBase/KxAcOneLineEnt.h"
#include "KxArxBase/KxAcDbOpenAcTion.h"

CGeLineOpr* CGeLineOpr::Instance() {
  static CGeLineOpr service;
  return &service;
}

CGeBorder CGeLineOpr::CreateBorder(AcDbObjectId id) {
  TKxAcDbOpenAcTion<CKxAcOneLineEnt> ent(id, AcDb::kForRead, __FILE__, __LINE__);
  if (!ent) return CGeBorder();
  CGeBorder border = ent->GetBorder();
  border.SetAttachObj(id);
  return border;
}
