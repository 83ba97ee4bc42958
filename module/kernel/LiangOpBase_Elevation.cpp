// Elevations of beams as the kernel reads and sets them, and their default height.
#include "KxAcEntBase/KxAcLiang.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxBaseClass/KxCommon.h"
#include "kernel/LiangOpBase.h"
#include "logic/CompLogicLiang.h"

// Passes elevation requests to the beam logic and turns its start and end values into the kernel's
// kind-and-array form. Only the default height is read from the beam itself.
int CLiangOpBase::SetUseDefaultBG(const AcDbObjectId& id) { return CCompLogicLiang::Instance()->SetLevelBG(id, 1, 0.0); }

double CLiangOpBase::GetDefaultHeight(const AcDbObjectId& id) {
  bool bjm = false;
  double height = 0.0;
  {
    TKxAcDbOpenAcTion<CKxAcLiang> beam(id, AcDb::kForRead, L"LiangOpBase", __LINE__);
    if (!beam) return 0.0;
    bjm = beam->IsBJM() != 0;
    height = beam->GetHeight();
  }
  // The guard's scope has ended, so the base class gets the id with the beam already closed.
  return bjm ? height : CGjOp::GetDefaultHeight(id);
}

int CLiangOpBase::GetBG(const AcDbObjectId& id, int& kind, AcArray<double>& values) {
  double start = 0, end = 0;
  const int result = CCompLogicLiang::Instance()->GetBG(id, start, end);
  // Equal ends such as 3.0 and 3.0 give kind 0; 3.0 and 3.2 give 1.
  kind = kxcommon::CompareDbl(start, end) == 0 ? 0 : 1;
  values.append(start);
  values.append(end);
  return result;
}

int CLiangOpBase::SetBG(const AcDbObjectId& id, int, const AcArray<double>& values) {
  if (values.length() != 2) return 0;
  double start = values[0], end = values[1];
  return CCompLogicLiang::Instance()->SetBG(id, start, end);
}
