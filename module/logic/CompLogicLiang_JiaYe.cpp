// The beam logic's automatic side haunches: one generator over every column of the list.
#include "KxLogicKernel/YvPubFun.h"
#include "arx/db/Database.h"
#include "arx/ed/Editor.h"
#include "generation/SideJiaYeLogic.h"
#include "logic/CompLogicLiang.h"

int CCompLogicLiang::AutoDrawJiaYeSide(const AcArray<AcDbObjectId>& columns, const AcArray<int>& haunchComIds) {
  AcArray<AcDbObjectId> candidates;
  YvPubFun::GetObjsOfComtype(acdbHostApplicationServices()->workingDatabase(), AcArray<int>{104, 107}, candidates);
  for (int i = candidates.length() - 1; i >= 0; --i)
    if (!YvPubFun::IsEntOnLevelShowed(candidates[i])) candidates.removeAt(i);
  CSideJiaYeLogic generator;
  generator.SetAllowedComIds(haunchComIds);
  AcArray<AcDbObjectId> made;
  for (int i = 0; i < columns.length(); ++i) {
    AcDbObjectId id;
    if (generator.CreateJiaYe(columns[i], candidates, id, 1)) made.append(id);
  }
  // A cancelled dialog hands over no column: nothing was asked, so nothing is reported.
  if (columns.length() > 0)
    acutPrintf(L"\n生成侧加腋%d个，%d个柱未生成", made.length(), columns.length() - made.length());
  return 1;
}
