// The kernel's elevation reader of beams.
#include "KxLogicKernel/BGDataReader.h"

#include "KxAcEntBase/KxAcLiang.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxFunBG.h"

// Works out a beam's bottoms and tops at both ends from the pair its mode names, else from its
// component's default. Read copies the beam's values out, picks the case and passes bottoms to
// Set, which adds the height to get the tops.
void CBGLineForCal::Set(double startDi, double endDi, double height) {
  startDi_ = startDi;
  endDi_ = endDi;
  startDing_ = startDi + height;
  endDing_ = endDi + height;
}

int CBGDataReader::Read(AcDbObjectId beam) {
  int mode = 0, comId = -1;
  double h = 0, startDi = 0, endDi = 0, startDing = 0, endDing = 0;
  {
    TKxAcDbOpenAcTion<CKxAcLiang> ent(beam, AcDb::kForRead, __FILE__, __LINE__);
    if (!ent) return 0;
    mode = ent->GetBGMode();
    comId = ent->GetComId();
    h = ent->GetHeight();
    startDi = ent->GetStartDibg();
    endDi = ent->GetEndDibg();
    startDing = ent->GetStartDingbg();
    endDing = ent->GetEndDingbg();
  }
  if (mode == 1) {
    line_.Set(startDi, endDi, h);
    return 1;
  }
  if (mode == 2) {
    // Set expects bottoms, so tops are lowered first: top 3000 with height 500 passes 2500, and
    // Set arrives back at 3000.
    line_.Set(startDing - h, endDing - h, h);
    return 1;
  }
  int defMode = 0;
  double bottom = 0, top = 0;
  if (!KxFun::GetBGDefault(comId, defMode, bottom, top)) return 0;
  if (defMode == 1) line_.Set(bottom, bottom, h);
  else if (defMode == 2) line_.Set(top - h, top - h, h);
  else return 0;
  return 1;
}
