// The side-haunch command handlers.
#include "generation/SideJiaYeLogic.h"
#include "logic/CompLogicLiang.h"
#include "shell/CADInterCmnLiang.h"
#include "shell/CmdsLiangCommands.h"

void CCmdsLiangCommands::OnLiangJiaYeSide() {
  while (true) {
    AcArray<AcDbObjectId> beams, columns;
    if (!CCADInterCmnLiang::Instance()->GetJiaYeSide(beams, columns) || beams.isEmpty() || columns.isEmpty()) return;
    for (int i = 0; i < columns.length(); ++i) {
      CSideJiaYeLogic generator;
      AcDbObjectId haunch;
      generator.CreateJiaYe(columns[i], beams, haunch, 0);
    }
  }
}

void CCmdsLiangCommands::OnLiangJiaYeSideAuto() {
  AcArray<AcDbObjectId> columns;
  AcArray<int> haunchComIds;
  CCADInterCmnLiang::Instance()->GetJiaYeSideAuto(columns, haunchComIds);
  CCompLogicLiang::Instance()->AutoDrawJiaYeSide(columns, haunchComIds);
}
