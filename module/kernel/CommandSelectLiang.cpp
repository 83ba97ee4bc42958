// The pick-beam generic command.
#include "kernel/CommandSelectLiang.h"

#include "KxAcEntBase/KxAcLineEnt.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxBaseClass/KxCommon.h"
#include "kernel/GenCommandLiang.h"

// Hands the beam tests to the shared CGenCommandLiang rules and, when run, copies two values of
// the picked entity into the command's context.
IMPLEMENT_DYNCREATE(CCommandSelectLiang, CGenCommandSelect)

int CCommandSelectLiang::IsValidGJ(AcDbObjectId id) { return CGenCommandLiang::Instance()->IsValidGJ(id); }

int CCommandSelectLiang::IsSameCom(AcDbObjectId id) { return CGenCommandLiang::Instance()->IsSameCom(m_idCommand, id); }

int CCommandSelectLiang::ExecuteOP() {
  int comId = -1;
  double width = 0;
  {
    TKxAcDbOpenAcTion<CKxAcEntity> ent(m_idCommand, AcDb::kForRead, __FILE__, __LINE__);
    if (!ent) return 0;
    comId = ent->GetComId();
    // An entity that is no line entity keeps width 0, and that 0 is still written to the context.
    if (const CKxAcLineEnt* line = CKxAcLineEnt::cast(ent.get())) width = line->GetWidth();
  }
  m_context.SetValue(CMD_PARAM::Liang::PARAM_COMID, kxcommon::CStr(comId));
  m_context.SetValue(CMD_PARAM::Liang::WIDTH, width);
  return 1;
}
