// The beam operations' base: identification, component and the ordinary-beam filter.
#include "kernel/LiangOpBase.h"

#include "KxAcEntBase/KxAcLiang.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "arx/db/Resbuf.h"
#include "logic/CompLogicLiang.h"

// Reads and writes a beam's component id through short-lived open guards, and builds the selection
// filter for ordinary beams. Both component methods test the class after opening, so an id of
// another kind of entity gives 0. A changed component reaches the beam logic's update only after
// the write guard has closed the beam.
int CLiangOpBase::GetComId(const AcDbObjectId& id, int& comId) {
  TKxAcDbOpenAcTion<CKxAcLiang> beam(id, AcDb::kForRead, L"LiangOpBase", __LINE__);
  if (!beam || !beam->isKindOf(CKxAcLiang::desc())) return 0;
  comId = beam->GetComId();
  return 1;
}

int CLiangOpBase::SetComId(const AcDbObjectId& id, int comId) {
  int set = 0;
  {
    TKxAcDbOpenAcTion<CKxAcLiang> beam(id, AcDb::kForWrite, L"LiangOpBase", __LINE__);
    if (!beam || !beam->isKindOf(CKxAcLiang::desc())) return 0;
    set = beam->SetComId(comId);
  }  // closed before the update opens it again
  if (!set) return 0;
  CCompLogicLiang::Instance()->UpdateFromDb(id, CCompLogicLiang::kUpdSize | CCompLogicLiang::kUpdName | CCompLogicLiang::kUpdTextPos, 0);
  return 1;
}

int CLiangOpBase::IsOpEntity(const AcDbObjectId&) { return 0; }
int CLiangOpBase::IsOpComType(int) { return 0; }

int CLiangOpBase::GetSelFilter(resbuf*& filter) {
  // Each "<NOT" encloses one operand, hence three separate pairs. acutBuildList allocates the
  // list, and the caller must free it with acutRelRb.
  filter = acutBuildList(-4, L"<AND", RTDXF0, L"KXACLIANG",
                         -4, L"<NOT", RTDXF0, L"KXACQUANLIANG", -4, L"NOT>",
                         -4, L"<NOT", RTDXF0, L"KXACGUOLIANG", -4, L"NOT>",
                         -4, L"<NOT", RTDXF0, L"KXACANLIANG", -4, L"NOT>",
                         -4, L"AND>", RTNONE);
  return 1;
}
